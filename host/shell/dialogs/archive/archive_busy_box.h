// The wait for an archive that another program holds: a box with Cancel while the operation is tried again.
#pragma once

#include "host/data/archive_store.h"
#include "host/shell/dialogs/common/busy_box.h"
#include "platform/ui/dialog.h"

namespace host {

class ArchiveBusyBox final : public ArchiveBusyWait {
public:
    explicit ArchiveBusyBox(const platform::ui::Window* owner);
    ~ArchiveBusyBox() override;

    // Shows the box (from the first call of an operation on), serves events for a moment and says whether to try
    // again: Cancelled once the user pressed Cancel (or Escape, or closed the box), Unable when the box cannot be
    // made.
    Answer waitAgain() override;
    // Closes the box.
    void finished() override;

private:
    BusyBox box_;
};

} // namespace host
