// SHAFTPOS's dialog and its two modes.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/shaftpos/shaft_position.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

namespace shaftpos {

class ShaftPosDlg : public platform::ui::DialogClass {
public:
    explicit ShaftPosDlg(dialogs::framework::FormData& form);

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id, platform::ui::Notification code) override;

private:
    void chooseArrangement(int arrangement);

    dialogs::framework::FormData& form_;
    ShaftPosData data_;
};

const platform::ui::ProgramDialogs& shaftPosDialogs();

bool isSilent(const platform::ui::ProgramArguments& arguments);
int runSilent();
int runDialog(const platform::ui::ProgramArguments& arguments);

} // namespace shaftpos
