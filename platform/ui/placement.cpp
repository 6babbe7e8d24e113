// Placing a window over a reference rectangle.
#include "platform/ui/placement.h"

namespace platform::ui {

Point centredPosition(const Rect& window, const Rect& referenceClient, int offset) {
    const int centreX = referenceClient.left + referenceClient.width() / 2;
    const int centreY = referenceClient.top + referenceClient.height() / 2;
    Point topLeft{centreX - window.width() / 2, centreY - window.height() / 2};
    if (offset != 0) {
        topLeft.y += offset;
        if (topLeft.y < 20)
            topLeft.y = 20;
    }
    return topLeft;
}

} // namespace platform::ui
