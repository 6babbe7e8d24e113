// The V-belt assistant: five pages of drive data written into the exchange, then the design engine. The drive,
// speed and centre-distance pages are the assistants' shared ones, in hp and lbf ft.
#pragma once

#include "dialogs/plain/common/assistant.h"
#include "dialogs/plain/common/factor_grid.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/launcher.h"

namespace vwizard {

using dialogs::plain::ExchangeSlots;
namespace control = dialogs::plain::assistant_control;
using enum dialogs::plain::PowerUnit;
using dialogs::plain::kAngular;
using dialogs::plain::kKwPerHp;
using dialogs::plain::kKwPerPs;
using dialogs::plain::kNmPerLbfFt;

using dialogs::plain::findWizardSlots;
using dialogs::plain::offersMetricUnits;
using dialogs::plain::WizardSlots;

// The assistant's state, on the V-belt row.
struct AssistantState : dialogs::plain::AssistantState {
    AssistantState() : dialogs::plain::AssistantState(dialogs::plain::vBeltAssistant()) {}
};

using dialogs::plain::AchsabstandDlgProc;
using dialogs::plain::AntriebDlgProc;
using dialogs::plain::DrehzahlDlgProc;

const platform::ui::ProgramDialogs& wizardDialogs();

int run(const platform::ui::ProgramArguments& arguments);

} // namespace vwizard
