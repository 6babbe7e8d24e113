// Centring dialogs on the desktop.
#pragma once

#include "platform/ui/dialog.h"

namespace common {

// Centres the window on the desktop's work area (a nonzero offset moves it down, the top kept at 20 or
// below), then makes it topmost.
void CenterOnDesktop(platform::ui::Dialog& window, int verticalOffset);

// The same place, without the topmost state (the timing engine's dialogs).
void CenterOnDesktopNoRedraw(platform::ui::Dialog& window, int verticalOffset);

} // namespace common
