// Rectangles and points in pixels, as the dialog layer hands them to programs: the drawing layer's types.
#pragma once

#include "platform/canvas/types.h"

#include <algorithm>

namespace platform::ui {

using canvas::Point;
using canvas::Rect;

enum class Orientation { Horizontal, Vertical };

// The point held inside the rectangle (left and top inclusive, right and bottom exclusive; an empty rectangle
// gives its top-left corner). The window systems here cannot confine the mouse itself, so a drag that must stay
// within an area clamps the points it is given.
inline Point clampPoint(Point p, const Rect& r) {
    return {std::clamp(p.x, r.left, std::max(r.left, r.right - 1)),
            std::clamp(p.y, r.top, std::max(r.top, r.bottom - 1))};
}

} // namespace platform::ui
