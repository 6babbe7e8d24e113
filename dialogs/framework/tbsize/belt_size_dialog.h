// TBSIZE's dialog and its start.
#pragma once

#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/common/framework_program.h"
#include "dialogs/framework/tbsize/belt_size.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/template_file.h"

#include <vector>

namespace tbsize {

class BeltSizeDlg : public platform::ui::DialogClass {
public:
    BeltSizeDlg(int templateId, Mode mode, dialogs::framework::FormData& form);

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id, platform::ui::Notification code) override;
    void doDataExchange(platform::ui::DataExchange& exchange) override;

private:
    void FillWidthOrLengthList();
    void selectionChanged();
    void ReadOptionButtons();
    int checkedKind();

    dialogs::framework::FormData& form_;
    int sprachIndex_;
    Mode mode_;
    BeltSizeData data_;
    double value_ = 0.0;
    std::vector<Row> rows_;
};

const platform::ui::ProgramDialogs& beltSizeDialogs();

inline constexpr dialogs::framework::FrameworkProgram kProgram{
    "TBSIZE", dialogs::framework::CommandLineRule::ModeWordAndLanguage};

// Nothing for an empty command line; a command line without a mode word is refused with a message.
int run(dialogs::framework::FrameworkRun& run);

} // namespace tbsize
