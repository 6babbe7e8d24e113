// The abort dialog of a running print (`DLG_DRUCKEN`): it names the form being printed and offers Cancel.
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

#include <memory>

namespace host {

// `DruckAbbruchDialogProc` over a modeless `DLG_DRUCKEN`, open for the object's life. Cancel (id 2) sets
// `DruckAbbruch` and closes the dialog.
class DruckAbbruchDialog {
public:
    // Opens the dialog over `owner` for the `Formular` record `formular` (its title, or message 318 "(not
    // named)").
    DruckAbbruchDialog(const platform::ui::Window* owner, ObjNr formular);
    ~DruckAbbruchDialog();
    DruckAbbruchDialog(const DruckAbbruchDialog&) = delete;
    DruckAbbruchDialog& operator=(const DruckAbbruchDialog&) = delete;

    // False when the dialog could not be made.
    bool offen() const { return offen_; }
    // `DruckAbbruchProc`: serves the waiting events (the dialog's among them); false after Cancel.
    bool weiter();
    bool DruckAbbruch() const { return abbruch_; }

private:
    class Procedure;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
    bool offen_ = false;
    bool abbruch_ = false;
};

} // namespace host
