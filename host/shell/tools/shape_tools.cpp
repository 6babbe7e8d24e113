// Dragging shapes onto the form.
#include "host/shell/tools/shape_tools.h"

#include "host/draw/form_elements.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"

#include <algorithm>

namespace host {

using platform::canvas::Point;
using platform::canvas::Rect;

namespace {

// Orders the corners whichever way the drag went: (360,330) and (300,300) give 300,300,360,330.
Rect normalised(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A range check, so any command id from `kLine` to `kFilledEllipse` counts as a shape tool.
bool isShapeTool(int werkzeug) { return werkzeug >= command::kLine && werkzeug <= command::kFilledEllipse; }

} // namespace

// Mirrors `s` across the line x = p.x and `p` across the line y = s.y, so the box is centred on
// (p.x, s.y) and `s` and `p` lie on it. The branch by quadrant picks which end the arc starts
// from. Example: s (100,100), p (160,130) gives box 100,70,220,130, running from s to p.
ArcFeedback arcFeedback(Point s, Point p) {
    if (p.x >= s.x && p.y >= s.y)
        return {{s.x, 2 * s.y - p.y, 2 * p.x - s.x, p.y}, s, p};
    // Here p is right of s and above it. With p (160,70) the box is again 100,70,220,130, but the
    // arc runs from p to s.
    if (p.x >= s.x)
        return {{s.x, p.y, 2 * p.x - s.x, 2 * s.y - p.y}, p, s};
    // Here p is left of s and below it. With p (40,130) the box is -20,70,100,130, running from p
    // to s.
    if (p.y >= s.y)
        return {{2 * p.x - s.x, 2 * s.y - p.y, s.x, p.y}, p, s};
    // Here p is left of s and above it, and the arc runs from s to p. Example: s (360,330), p
    // (300,300) gives 240,300,360,360.
    return {{2 * p.x - s.x, p.y, s.x, 2 * s.y - p.y}, s, p};
}

ShapeTools::ShapeTools(HostProgram& program) : program_(program) {}

bool ShapeTools::handles(int werkzeug) const { return isShapeTool(werkzeug); }

void ShapeTools::press(int werkzeug, const ToolPointer& pointer) {
    // Both ends start at the snapped press point, so the first feedback is a shape of a single
    // point.
    ZugStart = ZugPunkt = pointer.snapped;
    FormZugAktiv = true;
    if (werkzeug == command::kArc)
        Bogen = {};
    showFeedback(werkzeug);
}

std::string_view ShapeTools::move(int werkzeug, const ToolPointer& pointer) {
    if (FormZugAktiv) {
        // A drag that sees the left button up has missed its release, and it is ended as a cancel
        // that makes no element.
        if (!pointer.leftDown) {
            cancel();
        } else if (pointer.snapped != ZugPunkt) {
            ZugPunkt = pointer.snapped;
            showFeedback(werkzeug);
        }
    }
    return "PCursor";
}

void ShapeTools::release(int werkzeug, const ToolPointer& pointer) {
    if (!FormZugAktiv)
        return;
    // Clearing the drag and the feedback comes first, so the feedback is gone even when no element
    // is made.
    cancel();
    // The element ends at the snapped release point, not at the last dragged point. A line dragged
    // to (350,320) and released at (360,330) ends at 360,330.
    const Point end = pointer.snapped;
    // A click without a drag makes no element of a single point.
    if (end == ZugStart)
        return;
    const FormPages& pages = program_.pages;
    // The corners go in drag order, not normalised. Line style, width and colour are read from the
    // pages at the moment of release.
    ShapeSpec shape{ZugStart.x,
                    ZugStart.y,
                    end.x,
                    end.y,
                    pages.LinienStil,
                    pages.LinienBreite,
                    pages.currentColour.red,
                    pages.currentColour.green,
                    pages.currentColour.blue};
    // This stays 0 for an id without a case, and only a non-zero result marks the form as edited.
    int made = 0;
    switch (werkzeug) {
    case command::kLine:
        made = LinienElementAnlegen(shape);
        break;
    case command::kRectangle:
        made = RechteckElementAnlegen(shape);
        break;
    case command::kArc:
        made = BogenElementAnlegen(shape);
        break;
    case command::kFilledRectangle:
        made = RechteckGefuelltAnlegen(shape);
        break;
    case command::kEllipse:
        made = EllipseElementAnlegen(shape);
        break;
    case command::kFilledEllipse:
        made = EllipseGefuelltAnlegen(shape);
        break;
    default:
        break;
    }
    if (made)
        program_.document.markFormEdited();
}

void ShapeTools::rightClick(int) {
    // A right click outside a drag does nothing here.
    if (FormZugAktiv)
        cancel();
}

void ShapeTools::cancel() {
    FormZugAktiv = false;
    // The feedback may be unset. The drag still ends then.
    if (EditFeedback* feedback = program_.editing.feedback)
        feedback->clear();
}

void ShapeTools::showFeedback(int werkzeug) {
    EditFeedback* feedback = program_.editing.feedback;
    if (!feedback)
        return;
    // The old shape is cleared first, so only the current one shows. The filled and outline
    // variants share the same feedback.
    feedback->clear();
    switch (werkzeug) {
    case command::kLine:
        feedback->line(ZugStart, ZugPunkt);
        break;
    case command::kRectangle:
    case command::kFilledRectangle:
        feedback->focusRect(normalised(ZugStart, ZugPunkt));
        break;
    case command::kEllipse:
    case command::kFilledEllipse:
        feedback->ellipse(normalised(ZugStart, ZugPunkt));
        break;
    case command::kArc:
        // The arc is kept in `Bogen` as well as drawn.
        Bogen = arcFeedback(ZugStart, ZugPunkt);
        feedback->arc(Bogen.box, Bogen.from, Bogen.to);
        break;
    default:
        break;
    }
}

} // namespace host
