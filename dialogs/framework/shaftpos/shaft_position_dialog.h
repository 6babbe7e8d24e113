// SHAFTPOS's dialog and its two modes.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/common/framework_program.h"
#include "dialogs/framework/shaftpos/shaft_position.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/template_file.h"

namespace shaftpos {

// The form is read once in onInitDialog and written only by a valid OK; Cancel leaves it
// untouched.
class ShaftPosDlg : public platform::ui::DialogClass {
public:
    explicit ShaftPosDlg(dialogs::framework::FormData& form);

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id, platform::ui::Notification code) override;

private:
    void chooseArrangement(int arrangement);

    // Held by reference, so the form must outlive the dialog.
    dialogs::framework::FormData& form_;
    // Filled by onInitDialog; after that, onOK uses only its languageCode.
    ShaftPosData data_;
};

const platform::ui::ProgramDialogs& shaftPosDialogs();

// With AnyTextSilent, any command-line text selects the silent mode in run.
inline constexpr dialogs::framework::FrameworkProgram kProgram{"SHAFTPOS",
                                                               dialogs::framework::CommandLineRule::AnyTextSilent};

// The dialog, or with any command-line text the silent rewrite.
int run(dialogs::framework::FrameworkRun& run);

} // namespace shaftpos
