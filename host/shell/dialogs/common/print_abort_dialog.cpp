// The abort dialog of a running print.
#include "host/shell/dialogs/common/print_abort_dialog.h"

#include "dialog_ids/DLG_DRUCKEN.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/event_loop.h"

namespace host {

class DruckAbbruchDialog::Procedure final : public platform::ui::DialogProcedure {
public:
    Procedure(ObjNr formular, bool& abbruch) : formular_(formular), abbruch_(abbruch) {}

    void init(platform::ui::Dialog& dialog) override {
        CentreDialog(dialog, 0);
        abbruch_ = false;
        std::string titel;
        recordStore().getText(formTables().Formular, formular_, "Titel", titel);
        if (titel.empty())
            titel = programText(318, "(not named)");
        dialog.setText(dialog_ids::dlg_drucken::kTitel, titel).logIfFailed();
    }
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification) override {
        if (id != platform::ui::IDCANCEL)
            return;
        abbruch_ = true;
        dialog.end(platform::ui::IDCANCEL);
    }

private:
    ObjNr formular_;
    bool& abbruch_;
};

DruckAbbruchDialog::DruckAbbruchDialog(const platform::ui::Window* owner, ObjNr formular)
    : procedure_(std::make_unique<Procedure>(formular, abbruch_)),
      dialog_(std::make_unique<platform::ui::Dialog>("DLG_DRUCKEN", procedure_.get())) {
    offen_ = dialog_->createModeless(owner).ok();
}

DruckAbbruchDialog::~DruckAbbruchDialog() {
    if (dialog_->isOpen())
        dialog_->destroy();
}

bool DruckAbbruchDialog::weiter() {
    platform::ui::processPendingEvents();
    return !abbruch_;
}

} // namespace host
