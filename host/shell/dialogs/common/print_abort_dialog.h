// The abort dialog of a running print (`DLG_DRUCKEN`): it names the form being printed and offers Cancel.
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

#include <memory>

namespace host {

// `DruckAbbruchDialogProc` over a modeless `DLG_DRUCKEN`, open for the object's life. Cancel (id 2) sets
// `DruckAbbruch` and closes the dialog.
class PrintAbortDialog {
public:
    // Opens the dialog over `owner` for the `Formular` record `formular` (its title, or message 318 "(not
    // named)").
    PrintAbortDialog(const platform::ui::Window* owner, ObjNr formular);
    ~PrintAbortDialog();
    PrintAbortDialog(const PrintAbortDialog&) = delete;
    PrintAbortDialog& operator=(const PrintAbortDialog&) = delete;

    // False when the dialog could not be made.
    bool isOpen() const { return open_; }
    // `DruckAbbruchProc`: serves the waiting events (the dialog's among them); false after Cancel.
    bool continuePrinting();

private:
    class Procedure;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
    bool open_ = false;
    bool aborted_ = false;
};

} // namespace host
