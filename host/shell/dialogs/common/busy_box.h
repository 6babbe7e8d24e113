// A wait with Cancel while something that another program holds is tried again: the box of a named template that
// has a Cancel button, shown from the first wait on.
#pragma once

#include "platform/ui/dialog.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {

class BusyBox {
public:
    enum class Answer {
        TryAgain,  // the box served events for a moment; try again
        Cancelled, // the user pressed Cancel (or Escape, or closed the box)
        Unable,    // the box cannot be made
    };
    // The box of template `name` over `owner`; when `textId` is given, that control shows `text`.
    BusyBox(const platform::ui::Window* owner, std::string name, std::optional<int> textId = std::nullopt,
            std::string text = {});
    ~BusyBox();
    BusyBox(const BusyBox&) = delete;
    BusyBox& operator=(const BusyBox&) = delete;

    // Shows the box (on the first call), serves events for a moment and says whether to try again.
    Answer waitAgain();
    // Closes the box; the next waitAgain shows it again.
    void finished();

private:
    class Procedure;
    const platform::ui::Window* owner_;
    std::string name_;
    std::optional<int> textId_;
    std::string text_;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<platform::ui::Dialog> dialog_;
};

// The wait for the file `path` that another program holds: the box FILE_BUSY naming it, shown at the first call;
// each call pauses and answers false once the user cancelled (or the box cannot be made). The box goes with the
// function.
std::function<bool()> busyFileWait(const platform::ui::Window* owner, const std::string& path);

} // namespace host
