// Marks drawn over a view's page without touching it: focus rectangles, rubber lines, ellipses and arcs, a
// text preview and a caret. Outlines and the caret invert what lies under them, as an inverting pen would;
// the preview text is drawn in its colour.
#pragma once

#include "platform/canvas/types.h"

#include <string>
#include <vector>

class QPainter;

namespace platform::ui {

struct OverlayMark {
    enum class Kind { FocusRect, Line, Ellipse, Arc, Text, Caret };
    Kind kind = Kind::FocusRect;
    // FocusRect, Ellipse and Caret: the rectangle; Arc: the ellipse's bounding box.
    canvas::Rect box;
    // Line: its two ends. Arc: points on the rays from the centre where the counter-clockwise arc starts and
    // ends. Text: `from` is the text's top-left corner.
    canvas::Point from, to;
    std::string text; // Windows-1252
    canvas::LogFont font;
    canvas::Rgb colour;

    friend bool operator==(const OverlayMark&, const OverlayMark&) = default;
};

// Paints the marks in client pixels.
void paintOverlay(QPainter& painter, const std::vector<OverlayMark>& marks);

// The start and span of the arc, in sixteenths of a degree counter-clockwise from three o'clock, of the ellipse
// in `box` from the ray through `from` to the ray through `to` (a full turn when the rays are the same).
struct ArcAngles {
    int start = 0;
    int span = 0;
};
ArcAngles arcAngles(const canvas::Rect& box, canvas::Point from, canvas::Point to);

} // namespace platform::ui
