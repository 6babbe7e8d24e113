// Dragging graphic windows.
#include "host/shell/tools/graphic_window_tool.h"

#include "host/draw/form_elements.h"
#include "host/draw/graphic_windows.h"

#include <algorithm>
#include <limits>

namespace host {

using platform::canvas::Point;

// For example, start (10,20), pointer (50,80), proportions 4 : 3: y = 80, width = 60 * 4 / 3 = 80,
// so the corner is (90,80). A pointer above the start gives y = start.y and width 0.
Point graphicWindowCorner(Point start, Point at, int breite, int hoehe) {
    // The pointer cannot be held inside the window's shape on this desktop: the corner is held instead.
    const int y = std::max(at.y, start.y);
    long long width = 0;
    if (hoehe > 0)
        width = static_cast<long long>(y - start.y) * breite / hoehe;
    // A negative proportion clamps the width to 0. The upper bound keeps start.x + width within
    // int when start.x is positive.
    width = std::clamp<long long>(width, 0, std::numeric_limits<int>::max() - std::max(start.x, 0));
    return {start.x + static_cast<int>(width), y};
}

void GraphicWindowTool::press(int werkzeug, const ToolPointer& pointer) {
    // The tool stays armed after each window: one more than the table holds is refused here.
    if (FreierGrafikSlot(program_.pages.graphicWindows) >= FormPages::kMaxGrafikFenster) {
        reportGraphicWindowLimit();
        resetTool(program_.editing);
        return;
    }
    // The drag works in snapped points. ZugPunkt begins at the start, so the first move that
    // changes the corner draws the frame.
    GrafikZugAktiv = true;
    ZugStart = ZugPunkt = pointer.snapped;
}

std::string_view GraphicWindowTool::move(int werkzeug, const ToolPointer& pointer) {
    if (!GrafikZugAktiv)
        return "";
    if (!pointer.leftDown) {
        cancel();
        return "";
    }
    const WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    const Point corner = graphicWindowCorner(ZugStart, pointer.snapped, vorgaben.GrafikBreite, vorgaben.GrafikHoehe);
    // The feedback is redrawn only when the corner actually moved.
    if (corner == ZugPunkt)
        return "";
    ZugPunkt = corner;
    if (EditFeedback* feedback = program_.editing.feedback) {
        feedback->clear();
        feedback->focusRect({ZugStart.x, ZugStart.y, ZugPunkt.x, ZugPunkt.y});
    }
    return "";
}

void GraphicWindowTool::release(int werkzeug, const ToolPointer& pointer) {
    if (!GrafikZugAktiv)
        return;
    // Cancelling first clears the feedback frame whether or not a window is made.
    cancel();
    // A click without a drag, or a height proportion of 0 or less, leaves no width or height.
    // Nothing is created then.
    if (ZugPunkt.x <= ZugStart.x || ZugPunkt.y <= ZugStart.y)
        return;
    const WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    const GraphicRegion region{.x1 = ZugStart.x,
                                 .y1 = ZugStart.y,
                                 .x2 = ZugPunkt.x,
                                 .y2 = ZugPunkt.y,
                                 .datei = vorgaben.Beschriftung,
                                 .breite = vorgaben.GrafikBreite,
                                 .hoehe = vorgaben.GrafikHoehe,
                                 .bezugX = vorgaben.GrafikBezugX,
                                 .bezugY = vorgaben.GrafikBezugY,
                                 .schalter = vorgaben.GrafikSchalter};
    // Only a result of 1 from createGraphicElement marks the form edited.
    if (createGraphicElement(region) == 1)
        program_.document.markFormEdited();
}

void GraphicWindowTool::cancel() {
    // Used by rightClick, by release, and by a move that sees the left button already up.
    GrafikZugAktiv = false;
    if (program_.editing.feedback)
        program_.editing.feedback->clear();
}

} // namespace host
