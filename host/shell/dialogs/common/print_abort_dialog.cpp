// The abort dialog of a running print.
#include "host/shell/dialogs/common/print_abort_dialog.h"

#include "dialog_ids/DLG_DRUCKEN.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/event_loop.h"

namespace host {

// Serves the modeless DLG_DRUCKEN. It writes Cancel into the flag that PrintAbortDialog polls.
class PrintAbortDialog::Procedure final : public platform::ui::DialogProcedure {
public:
    Procedure(ObjNr formular, bool& aborted) : formular_(formular), aborted_(aborted) {}

    void init(platform::ui::Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // Clears the flag each time the dialog is set up, so a print starts as not cancelled.
        aborted_ = false;
        std::string titel;
        recordStore().getText(formTables().Formular, formular_, "Titel", titel);
        // A form with an empty title is shown with text 318 instead.
        if (titel.empty())
            titel = programText(318, "(not named)");
        dialog.setText(dialog_ids::dlg_drucken::kTitle, titel).logIfFailed();
    }
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification) override {
        if (id != platform::ui::IDCANCEL)
            return;
        // Setting the flag before ending the dialog is what continuePrinting reads after its next
        // event pass.
        aborted_ = true;
        dialog.end(platform::ui::IDCANCEL);
    }

private:
    ObjNr formular_;
    bool& aborted_;
};

// procedure_ is declared, and so built, before dialog_, which is handed its raw pointer. The
// procedure must outlive the dialog.
PrintAbortDialog::PrintAbortDialog(const platform::ui::Window* owner, ObjNr formular)
    : procedure_(std::make_unique<Procedure>(formular, aborted_)),
      dialog_(std::make_unique<platform::ui::Dialog>("DLG_DRUCKEN", procedure_.get())) {
    // A failed creation leaves open_ false; isOpen reports this to the caller.
    open_ = dialog_->createModeless(owner).ok();
}

PrintAbortDialog::~PrintAbortDialog() {
    // The dialog is destroyed only while it is still open.
    if (dialog_->isOpen())
        dialog_->destroy();
}

bool PrintAbortDialog::continuePrinting() {
    // Lets the Cancel click be handled between print steps. The print loop must call this often,
    // or Cancel stays unseen.
    platform::ui::processPendingEvents();
    return !aborted_;
}

} // namespace host
