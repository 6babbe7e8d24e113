// Rectangles and points in pixels, as the dialog layer hands them to programs.
#pragma once

namespace platform::ui {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

} // namespace platform::ui
