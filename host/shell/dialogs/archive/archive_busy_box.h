// The wait for an archive that another program holds: a box with Cancel while the operation is tried again.
#pragma once

#include "host/data/archive_store.h"
#include "platform/ui/dialog.h"

#include <memory>

namespace host {

class ArchiveBusyBox final : public ArchiveBusyWait {
public:
    explicit ArchiveBusyBox(const platform::ui::Window* owner);
    ~ArchiveBusyBox() override;

    // Shows the box (from the first call of an operation on), serves events for a moment and says whether to try
    // again: false once the user pressed Cancel (or Escape, or closed the box).
    bool waitAgain() override;
    // Closes the box.
    void finished() override;

private:
    class Procedure;
    const platform::ui::Window* owner_;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
};

} // namespace host
