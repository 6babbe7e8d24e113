// hubtype's dialog and its two modes.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/common/framework_program.h"
#include "dialogs/framework/hubtype/hub_type.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/template_file.h"

namespace hubtype {

class HubTypeDlg : public platform::ui::DialogClass {
public:
    explicit HubTypeDlg(dialogs::framework::FormData& form);

protected:
    void onInitDialog() override;
    void onOK() override;

private:
    dialogs::framework::FormData& form_;
    HubTypeData data_;
};

const platform::ui::ProgramDialogs& hubTypeDialogs();

inline constexpr dialogs::framework::FrameworkProgram kProgram{"hubtype",
                                                               dialogs::framework::CommandLineRule::AnyTextSilent};

// The dialog, or with any command-line text the silent rewrite.
int run(dialogs::framework::FrameworkRun& run);

} // namespace hubtype
