// Painting the overlay marks of a view with an inverting composition.
#include "platform/ui/view_overlay.h"

#include "platform/canvas/font_mapping.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {
namespace {

// Orders the corners so that left ≤ right and top ≤ bottom. The right and bottom edges are treated
// as exclusive, because QRect's corner point is inclusive. Example: {10, 5, 2, 20} becomes the
// QRect from (2, 5) to (9, 19), which is 8 wide and 15 high.
QRect normalised(const canvas::Rect& r) {
    const int left = std::min(r.left, r.right), right = std::max(r.left, r.right);
    const int top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The parametric angle (degrees, counter-clockwise, y up) of the ray from the centre through `p`.
double parametricAngle(const canvas::Rect& box, canvas::Point p) {
    // y is flipped because screen y grows downward. Dividing by the semi-axes gives the ellipse's
    // parameter rather than the geometric angle. Example: box 0,0–200,100 and the point (200, 0)
    // give atan2(50/50, 100/100) = 45°.
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    // The semi-axes are at least 0.5, so a flat box never divides by zero. A point at the centre
    // gives 0.
    const double a = std::max(0.5, std::abs(box.right - box.left) / 2.0);
    const double b = std::max(0.5, std::abs(box.bottom - box.top) / 2.0);
    const double dx = p.x - cx, dy = cy - p.y;
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy / b, dx / a) * 180.0 / std::numbers::pi;
}

} // namespace

ArcAngles arcAngles(const canvas::Rect& box, canvas::Point from, canvas::Point to) {
    double start = parametricAngle(box, from);
    // start falls in [0, 360) and span in (0, 360]. Equal rays therefore give a span of 360, a
    // full turn. From 90° to 45°, the span is -45 + 360 = 315.
    if (start < 0)
        start += 360;
    double span = parametricAngle(box, to) - start;
    while (span <= 0)
        span += 360;
    // Qt counts arc angles in sixteenths of a degree, so 45° becomes 720.
    return {static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16))};
}

void paintOverlay(QPainter& painter, const std::vector<OverlayMark>& marks) {
    if (marks.empty())
        return;
    painter.save();
    // Without antialiasing each pixel is covered once at full strength, so painting a mark twice
    // inverts it back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const OverlayMark& mark : marks) {
        // White under Difference inverts the pixels beneath. The mode is set again on every mark
        // because Text switches it to SourceOver.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setBrush(Qt::NoBrush);
        QPen pen(Qt::white, 1, Qt::SolidLine);
        switch (mark.kind) {
        case OverlayMark::Kind::FocusRect:
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            // A 1-pixel outline of drawRect covers one extra pixel to the right and below, so the
            // shrink keeps the dotted frame inside the box.
            painter.drawRect(normalised(mark.box).adjusted(0, 0, -1, -1));
            break;
        case OverlayMark::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(mark.from.x, mark.from.y, mark.to.x, mark.to.y);
            break;
        case OverlayMark::Kind::Ellipse:
            painter.setPen(pen);
            painter.drawEllipse(normalised(mark.box));
            break;
        case OverlayMark::Kind::Arc: {
            painter.setPen(pen);
            const ArcAngles angles = arcAngles(mark.box, mark.from, mark.to);
            painter.drawArc(normalised(mark.box), angles.start, angles.span);
            break;
        }
        case OverlayMark::Kind::Caret:
            painter.fillRect(normalised(mark.box), Qt::white);
            break;
        case OverlayMark::Kind::Text: {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            const QFont font = canvas::toQFont(mark.font, 1.0, 1.0);
            painter.setFont(font);
            painter.setPen(QColor(mark.colour.red, mark.colour.green, mark.colour.blue));
            const QFontMetrics metrics(font);
            // drawText takes a baseline point, so the ascent is added to make `from` the text's
            // top-left corner.
            painter.drawText(mark.from.x, mark.from.y + metrics.ascent(), canvas::decodeText(mark.font, mark.text));
            break;
        }
        }
    }
    painter.restore();
}

} // namespace platform::ui
