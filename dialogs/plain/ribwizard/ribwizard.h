// The ribbed-belt assistant: five pages of drive data written into the exchange, then the ribbed-belt engine. The
// drive, speed and centre-distance pages are the assistants' shared ones, in kW and Nm.
#pragma once

#include "dialog_ids/RIPPENBAND_EINGABE.h"
#include "dialogs/plain/common/assistant.h"
#include "dialogs/plain/common/factor_grid.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/launcher.h"

#include <array>

namespace ribwizard {

using dialogs::plain::ExchangeSlots;

namespace control {
using namespace dialogs::plain::assistant_control;
using dialog_ids::rippenband_eingabe::kAllSections;
using dialog_ids::rippenband_eingabe::kFirstSection; // PH to PM
using dialog_ids::rippenband_eingabe::kNoSections;
} // namespace control

using dialogs::plain::kAngular;
using dialogs::plain::kKwPerHp;
using dialogs::plain::kKwPerPs;
using dialogs::plain::kNmPerLbfFt;

using dialogs::plain::findWizardSlots;
using dialogs::plain::WizardSlots;

// The assistant's state, on the ribbed-belt row.
struct AssistantState : dialogs::plain::AssistantState {
    AssistantState() : dialogs::plain::AssistantState(dialogs::plain::ribbedAssistant()) {}
};

// The section flags: the five slots from RTG1 on, in place, and the chosen names into TypRN ("PJ,PL").
std::array<int, 5> LoadProfileFlags(const ExchangeSlots& vars, const WizardSlots& wizard);
void WriteProfileSelection(ExchangeSlots& vars, const WizardSlots& wizard, const std::array<int, 5>& flags);

// The grid of the assistant's C2 page: rows 1 to 4 from 5000, rows 5 and 6 as 1051 and 1061.
dialogs::plain::GridMember ribGridMember();

using dialogs::plain::AchsabstandDlgProc;
using dialogs::plain::AntriebDlgProc;
using dialogs::plain::DrehzahlDlgProc;

class RippenbandProfilDlgProc : public platform::ui::DialogProcedure {
public:
    RippenbandProfilDlgProc(dialogs::plain::AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard)
        : state_(state), vars_(vars), wizard_(wizard) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    dialogs::plain::AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
};

const platform::ui::ProgramDialogs& wizardDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace ribwizard
