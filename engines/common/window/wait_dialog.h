// The modeless wait dialog WARTEN shown during a design pass, with its status text and Escape.
#pragma once

#include "common/message_file.h"
#include "engines/common/shell/engine_profile.h"
#include "platform/ui/dialog.h"
#include "platform/ui/event_loop.h"

#include <optional>
#include <string>
#include <string_view>

namespace engines {

class WaitDialog {
public:
    // The dialog of the run's language (WARTEN or a variant, see waitDialogName). The timing engine's dialog
    // shows message 0 of `messages` instead of its template text (when the message is not empty) and is not kept on
    // top.
    WaitDialog(EngineKind kind, const common::MessageFile& messages, int languageCode);
    ~WaitDialog();
    WaitDialog(const WaitDialog&) = delete;
    WaitDialog& operator=(const WaitDialog&) = delete;

    // Opens the dialog without an owner, showing the current status text, and sets the wait cursor.
    void show();
    // Takes the status text, shows it and serves the dialog's pending events. Returns true when the user
    // pressed Escape in the dialog: the dialog is then closed.
    bool reportProgress(std::string_view status);
    // Serves the pending events; true once Escape was pressed.
    bool escapePressed();
    // Closes the dialog (when open) and restores the cursor.
    void close();

    bool isOpen() const { return dialog_.isOpen(); }
    void clearStatus() { status_.clear(); }
    const std::string& status() const { return status_; }

private:
    class Procedure : public platform::ui::DialogProcedure {
    public:
        explicit Procedure(WaitDialog& owner) : owner_(owner) {}
        void init(platform::ui::Dialog& dialog) override;
        void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
        void close(platform::ui::Dialog&) override {}

    private:
        WaitDialog& owner_;
    };

    EngineKind kind_;
    const common::MessageFile& messages_;
    std::string status_;
    bool escaped_ = false;
    Procedure procedure_;
    platform::ui::Dialog dialog_;
    std::optional<platform::ui::WaitCursor> cursor_;
};

} // namespace engines
