// hubtype's dialog and its two modes.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/hubtype/hub_type.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/launcher.h"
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

// Any command-line text: the silent rewrite, without a display.
bool isSilent(const platform::ui::ProgramArguments& arguments);
int runSilent();
int runDialog(const platform::ui::ProgramArguments& arguments);

} // namespace hubtype
