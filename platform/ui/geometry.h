// Rectangles and points in pixels, as the dialog layer hands them to programs: the drawing layer's types.
#pragma once

#include "platform/canvas/types.h"

namespace platform::ui {

using canvas::Point;
using canvas::Rect;

enum class Orientation { Horizontal, Vertical };

} // namespace platform::ui
