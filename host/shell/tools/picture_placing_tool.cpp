// Placing symbols and pictures.
#include "host/shell/tools/picture_placing_tool.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/picture_files.h"
#include "host/shell/tools/tool_regions.h"

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

using platform::canvas::Point;
using platform::canvas::Rect;

char symbolType(int symbolArt) {
    // SymbolArt 2 gives 'm', 4 gives 'M', and any other value gives 'b'.
    switch (symbolArt) {
    case 2:
        return 'm';
    case 4:
        return 'M';
    default:
        return 'b';
    }
}

Rect normalised(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

void PicturePlacingTool::press(int werkzeug, const ToolPointer& pointer) {
    const WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    // Without a file path from the settings, a press does nothing.
    if (toolSettingsPath(vorgaben).empty())
        return;
    const Point at = pointer.snapped;
    // SymbolModus 0 places a symbol at once. Otherwise a picture is placed, with a fixed size when
    // BildGrosse is set, else by dragging.
    if (vorgaben.SymbolModus == 0) {
        placeSymbol(at);
        return;
    }
    if (vorgaben.BildGrosse != 0) {
        // The sizes are strings. atoi gives 0 for text that is no number, which placePicture then
        // refuses. For example, "120" and "80" at (10,10) give {10,10,130,90}.
        const int width = std::atoi(vorgaben.BildBreite.c_str());
        const int height = std::atoi(vorgaben.BildHoehe.c_str());
        placePicture({at.x, at.y, at.x + width, at.y + height});
        return;
    }
    dragging_ = true;
    start_ = current_ = at;
}

std::string_view PicturePlacingTool::move(int werkzeug, const ToolPointer& pointer) {
    // VPCursor while idle, PCursor while a rectangle is being dragged.
    if (!dragging_)
        return "VPCursor";
    // A move with the button already up ends the drag without placing anything.
    if (!pointer.leftDown) {
        endDrag();
        return "VPCursor";
    }
    if (pointer.snapped != current_) {
        current_ = pointer.snapped;
        if (EditFeedback* feedback = program_.editing.feedback) {
            feedback->clear();
            feedback->focusRect(normalised(start_, current_));
        }
    }
    return "PCursor";
}

void PicturePlacingTool::release(int werkzeug, const ToolPointer& pointer) {
    if (!dragging_)
        return;
    // The feedback is cleared before drawing so the frame does not stay over the picture.
    // Normalising accepts a drag in any direction.
    endDrag();
    placePicture(normalised(start_, pointer.snapped));
}

void PicturePlacingTool::rightClick(int werkzeug) {
    if (dragging_)
        endDrag();
    // Called on every right click, also after ending a drag.
    returnFromOneShot(program_.editing);
}

void PicturePlacingTool::endDrag() {
    dragging_ = false;
    if (program_.editing.feedback)
        program_.editing.feedback->clear();
}

void PicturePlacingTool::placeSymbol(Point at) {
    const WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    // The symbol is always 60 by 20 from the click point. Only a result of 1 marks the form
    // edited.
    if (SymbolElementAnlegen(at.x, at.y, at.x + 60, at.y + 20, toolSettingsPath(vorgaben),
                             symbolType(vorgaben.SymbolArt), vorgaben.Beschriftung) == 1)
        program_.document.markFormEdited();
}

void PicturePlacingTool::placePicture(const Rect& rect) {
    // A picture of no size (a click without a drag, a size that is no number) makes nothing.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const std::string path = toolSettingsPath(program_.editing.vorgaben);
    // The picture is drawn on the window canvas first. The element is made only when that drawing
    // returned 1.
    if (BildDateiZeichnen(windowCanvas(), path, rect) != 1)
        return;
    if (BildElementAnlegen(rect.left, rect.top, rect.right, rect.bottom, path) == 1)
        program_.document.markFormEdited();
}

} // namespace host
