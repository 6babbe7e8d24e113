// UMWELT's dialog and its two modes.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/common/framework_program.h"
#include "dialogs/framework/umwelt/operating_conditions.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/template_file.h"

#include <optional>

namespace umwelt {

// Keeps a reference to the form, so the FormData passed in must outlive the dialog.
class UmweltDlg : public platform::ui::DialogClass {
public:
    UmweltDlg(int templateId, dialogs::framework::FormData& form);

    // The choices as they stand, updated by clicks and by the exchange on OK.
    const DialogState& state() const { return state_; }

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id, platform::ui::Notification code) override;
    void doDataExchange(platform::ui::DataExchange& exchange) override;

private:
    void chooseClimate(int climate);
    void showChecks();

    dialogs::framework::FormData& form_;
    // Slot indices read in onInitDialog; onOK writes through these same indices.
    UmweltData data_;
    DialogState state_;
    // True only while onInitDialog fills the controls.
    bool starting_ = false;
};

const platform::ui::ProgramDialogs& umweltDialogs();

inline constexpr dialogs::framework::FrameworkProgram kProgram{"UMWELT",
                                                               dialogs::framework::CommandLineRule::LanguageOrSilent};

// The dialog in the language of the command line, or the silent rebuild.
int run(dialogs::framework::FrameworkRun& run);

} // namespace umwelt
