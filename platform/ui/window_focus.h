// Handing the keyboard focus to a window of the program.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog.h"

namespace platform::ui {

// Activates the window's top-level window and gives the window the keyboard focus; fails while it has no widget.
Status focusWindow(const Window& window);

} // namespace platform::ui
