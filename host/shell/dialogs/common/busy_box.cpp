// The wait box with Cancel.
#include "host/shell/dialogs/common/busy_box.h"

#include "dialog_ids/FILE_BUSY.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/event_loop.h"

namespace host {
namespace {

// How long the box serves events between two attempts.
constexpr int kPauseMs = 500;

} // namespace

// Any command with IDCANCEL, whatever its notification, sets cancelled and ends the box; waitAgain
// reads that flag.
class BusyBox::Procedure final : public platform::ui::DialogProcedure {
public:
    Procedure(std::optional<int> textId, const std::string& text) : textId_(textId), text_(text) {}
    void init(platform::ui::Dialog& dialog) override {
        CentreDialog(dialog, 0);
        if (textId_)
            dialog.setText(*textId_, text_).logIfFailed();
    }
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification) override {
        if (id != platform::ui::IDCANCEL)
            return;
        cancelled = true;
        dialog.end(platform::ui::IDCANCEL);
    }
    bool cancelled = false;

private:
    std::optional<int> textId_;
    std::string text_;
};

// Only stores the arguments; the box is first created by waitAgain.
BusyBox::BusyBox(const platform::ui::Window* owner, std::string name, std::optional<int> textId, std::string text)
    : owner_(owner), name_(std::move(name)), textId_(textId), text_(std::move(text)) {}

BusyBox::~BusyBox() { finished(); }

// On the first call it creates the procedure and the modeless box. If creation fails, the failure
// is logged, everything is cleared and Unable is returned, so a later call tries to create the box
// again. Otherwise it serves events until Cancel or the pause ends, then reports Cancelled or
// TryAgain.
BusyBox::Answer BusyBox::waitAgain() {
    if (!dialog_) {
        procedure_ = std::make_unique<Procedure>(textId_, text_);
        dialog_ = std::make_unique<platform::ui::Dialog>(name_, procedure_.get());
        if (const platform::Status shown = dialog_->createModeless(owner_); !shown) {
            shown.logIfFailed();
            finished();
            return Answer::Unable;
        }
    }
    platform::ui::waitUntil([this] { return procedure_->cancelled; }, 50, kPauseMs);
    return procedure_->cancelled ? Answer::Cancelled : Answer::TryAgain;
}

// Destroys the box only when it is open. The dialog is reset before the procedure it points to,
// and a second call does nothing more.
void BusyBox::finished() {
    if (dialog_ && dialog_->isOpen())
        dialog_->destroy();
    dialog_.reset();
    procedure_.reset();
}

// The shared box lives inside the returned function. The function returns true to try again and
// false once the user has cancelled or the box could not be shown.
std::function<bool()> busyFileWait(const platform::ui::Window* owner, const std::string& path) {
    auto box = std::make_shared<BusyBox>(owner, "FILE_BUSY", dialog_ids::file_busy::kFile, path);
    return [box] { return box->waitAgain() == BusyBox::Answer::TryAgain; };
}

} // namespace host
