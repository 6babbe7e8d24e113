// The wait box for a busy archive.
#include "host/shell/dialogs/archive/archive_busy_box.h"

#include "host/shell/dialogs/archive/archive_dialogs.h"

namespace host {

ArchiveBusyBox::ArchiveBusyBox(const platform::ui::Window* owner) : box_(owner, "ARCHIVE_BUSY") {}

ArchiveBusyBox::~ArchiveBusyBox() = default;

ArchiveBusyWait::Answer ArchiveBusyBox::waitAgain() {
    // The first wait may come before any archive dialog ran (a store, the form of the command line).
    if (const platform::Status loaded = registerArchiveDialogs(); !loaded) {
        loaded.logIfFailed();
        return Answer::Unable;
    }
    switch (box_.waitAgain()) {
    case BusyBox::Answer::TryAgain:
        return Answer::TryAgain;
    case BusyBox::Answer::Cancelled:
        return Answer::Cancelled;
    case BusyBox::Answer::Unable:
        break;
    }
    return Answer::Unable;
}

void ArchiveBusyBox::finished() { box_.finished(); }

} // namespace host
