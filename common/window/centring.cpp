// Centring dialogs on the desktop.
#include "common/window/centring.h"

#include "platform/ui/event_loop.h"
#include "platform/ui/placement.h"

namespace common {
namespace {

// Both entry points share this step. It computes the top-left corner from the window's rectangle,
// the desktop's rectangle and the offset, then moves the window there.
void moveToDesktopCentre(platform::ui::Dialog& window, int verticalOffset) {
    const platform::ui::Point topLeft =
        platform::ui::centredPosition(window.windowRect(), platform::ui::desktopRect(), verticalOffset);
    window.moveTo(topLeft.x, topLeft.y);
}

} // namespace

void CenterOnDesktop(platform::ui::Dialog& window, int verticalOffset) {
    moveToDesktopCentre(window, verticalOffset);
    window.setTopmost(true);
}

void CenterOnDesktopNoRedraw(platform::ui::Dialog& window, int verticalOffset) {
    moveToDesktopCentre(window, verticalOffset);
    // Topmost is cleared outright, not left as it was, so a window made topmost earlier loses that
    // state.
    window.setTopmost(false);
}

} // namespace common
