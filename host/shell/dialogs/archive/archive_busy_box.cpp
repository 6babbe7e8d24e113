// The wait box for a busy archive.
#include "host/shell/dialogs/archive/archive_busy_box.h"

#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/event_loop.h"

namespace host {
namespace {

// How long the box serves events between two attempts.
constexpr int kPauseMs = 500;

} // namespace

class ArchiveBusyBox::Procedure final : public platform::ui::DialogProcedure {
public:
    void init(platform::ui::Dialog& dialog) override { CentreDialog(dialog, 0); }
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification) override {
        if (id != platform::ui::IDCANCEL)
            return;
        cancelled = true;
        dialog.end(platform::ui::IDCANCEL);
    }
    bool cancelled = false;
};

ArchiveBusyBox::ArchiveBusyBox(const platform::ui::Window* owner) : owner_(owner) {}

ArchiveBusyBox::~ArchiveBusyBox() { finished(); }

bool ArchiveBusyBox::waitAgain() {
    if (!dialog_) {
        procedure_ = std::make_unique<Procedure>();
        dialog_ = std::make_unique<platform::ui::Dialog>("ARCHIVE_BUSY", procedure_.get());
        if (const platform::Status shown = dialog_->createModeless(owner_); !shown) {
            shown.logIfFailed();
            finished();
            return false;
        }
    }
    platform::ui::waitUntil([this] { return procedure_->cancelled; }, 50, kPauseMs);
    return !procedure_->cancelled;
}

void ArchiveBusyBox::finished() {
    if (dialog_ && dialog_->isOpen())
        dialog_->destroy();
    dialog_.reset();
    procedure_.reset();
}

} // namespace host
