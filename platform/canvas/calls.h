// Every call of the drawing interface as a value: what the recording canvas keeps, the metafile writer
// encodes and the player replays. Each call has a readable one-line text form for tests.
#pragma once

#include "platform/canvas/types.h"

#include <string>
#include <variant>
#include <vector>

namespace platform::canvas::calls {

struct SetMapMode {
    MapMode mode;
};
struct SetWindowExt {
    Size extent;
};
struct SetViewportExt {
    Size extent;
};
struct SetWindowOrg {
    Point origin;
};
struct SetViewportOrg {
    Point origin;
};
struct SelectPen {
    Pen pen;
};
struct SelectBrush {
    Brush brush;
};
struct SelectFont {
    LogFont font;
};
struct SetBkMode {
    BkMode mode;
};
struct SetBkColor {
    Rgb color;
};
struct SetTextColor {
    Rgb color;
};
struct SaveDc {};
// level < 0: relative to the current level (-1 = the last saved state); > 0: the state of that SaveDc number.
struct RestoreDc {
    int level = -1;
};
struct IntersectClipRect {
    Rect rect;
};
struct MoveTo {
    Point point;
};
struct LineTo {
    Point point;
};
struct Rectangle {
    Rect rect;
};
struct Ellipse {
    Rect rect;
};
// The arc of the ellipse in `box` from the radial through `start` to the radial through `end`,
// counter-clockwise as seen on the device; start == end draws the whole ellipse.
struct Arc {
    Rect box;
    Point start;
    Point end;
};
struct Polygon {
    std::vector<Point> points;
};
struct Polyline {
    std::vector<Point> points;
};
struct FillRect {
    Rect rect;
    Brush brush;
};
struct FrameRect {
    Rect rect;
    Brush brush;
};
// Text in Windows-1252 bytes with its top-left corner at `point`.
struct TextOut {
    Point point;
    std::string text;
};
// Tab stops are positions from `tabOrigin`; none: every 8 average character widths; one: repeated.
struct TabbedTextOut {
    Point point;
    std::string text;
    std::vector<int> tabStops;
    int tabOrigin = 0;
};
// The whole bitmap stretched onto `dest`.
struct StretchBitmap {
    Rect dest;
    Bitmap bitmap;
    RasterOp op = RasterOp::Copy;
};

} // namespace platform::canvas::calls

namespace platform::canvas {

using Call = std::variant<calls::SetMapMode, calls::SetWindowExt, calls::SetViewportExt, calls::SetWindowOrg,
                          calls::SetViewportOrg, calls::SelectPen, calls::SelectBrush, calls::SelectFont,
                          calls::SetBkMode, calls::SetBkColor, calls::SetTextColor, calls::SaveDc, calls::RestoreDc,
                          calls::IntersectClipRect, calls::MoveTo, calls::LineTo, calls::Rectangle, calls::Ellipse,
                          calls::Arc, calls::Polygon, calls::Polyline, calls::FillRect, calls::FrameRect,
                          calls::TextOut, calls::TabbedTextOut, calls::StretchBitmap>;

// One line such as `LineTo(10,20)`, `SelectPen(DASH,1,#ff0000)` or `TextOut(5,5,"a\tb")`.
// Texts show as UTF-8 of their Windows-1252 bytes, with tabs and other controls escaped.
std::string describe(const Call& call);

std::string describe(const Pen& pen);
std::string describe(const Brush& brush);
std::string describe(const LogFont& font);
std::string describe(Rgb color);

} // namespace platform::canvas
