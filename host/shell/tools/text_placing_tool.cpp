// Placing texts and texts from files.
#include "host/shell/tools/text_placing_tool.h"

#include "host/draw/form_elements.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/tools/insert_mode.h"
#include "host/shell/tools/tool_regions.h"

namespace host {

bool TextPlacingTool::handles(int werkzeug) const {
    return werkzeug == command::kText || werkzeug == command::kTextFile;
}

platform::canvas::Point TextPlacingTool::textPoint(const ToolPointer& pointer) {
    // For example a snapped x of 40, a raw y of 100 and a symbol font 12 high give the point (40,
    // 94). This centres the text line on the pointer's height.
    return {pointer.snapped.x, pointer.raw.y - services_.symbolFontMetrics().height / 2};
}

void TextPlacingTool::press(int werkzeug, const ToolPointer& pointer) {
    if (werkzeug == command::kText)
        placeText(pointer);
    else if (werkzeug == command::kTextFile)
        placeTextFile(pointer);
}

std::string_view TextPlacingTool::move(int werkzeug, const ToolPointer& pointer) {
    if (werkzeug != command::kText)
        return "VPCursor";
    // Kept so the Insert key can redraw the caret where the last move put it.
    caretAt_ = textPoint(pointer);
    return "IBeam";
}

void TextPlacingTool::rightClick(int werkzeug) {
    // Only the text file tool is a one-shot tool. A right click leaves it, while the text tool
    // ignores right clicks.
    if (werkzeug == command::kTextFile)
        returnFromOneShot(program_.editing);
}

void TextPlacingTool::toggleInsertMode() { invertInsertMode(program_.editing, caretAt_); }

void TextPlacingTool::placeText(const ToolPointer& pointer) {
    const platform::canvas::Point at = textPoint(pointer);
    caretAt_ = at;
    // The dialog opens empty at the press point. A cancel or empty text repaints to remove the
    // preview and places nothing.
    const std::optional<std::string> text = services_.askText(at, {});
    if (!text || text->empty()) {
        services_.repaint();
        return;
    }
    std::string inhalt = *text;
    // Only a result of 1 marks the form edited and its regions changed. The preview is cleared
    // either way.
    if (TextElementAnlegen(inhalt, at.x, at.y) == 1) {
        program_.document.markFormEdited();
        program_.editing.RegionenGeaendert = true;
    }
    // The element now stands where its preview was.
    if (program_.editing.feedback)
        program_.editing.feedback->clear();
}

void TextPlacingTool::placeTextFile(const ToolPointer& pointer) {
    // An empty path from the tool settings places nothing. A failed placement also returns without
    // marking the form or repainting.
    const std::string path = toolSettingsPath(program_.editing.vorgaben);
    if (path.empty())
        return;
    if (TextDateiElementAnlegen(path, pointer.snapped.x, pointer.snapped.y) != 1)
        return;
    program_.document.markFormEdited();
    services_.repaint();
}

} // namespace host
