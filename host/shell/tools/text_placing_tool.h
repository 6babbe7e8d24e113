// The tools that place texts: a typed text (kText) through the text dialog with its preview, and a text from a
// file (kTextFile) named by the tool's settings.
#pragma once

#include "host/shell/program/host_program.h"
#include "host/shell/tools/placing_services.h"

namespace host {

class TextPlacingTool final : public ToolHandler {
public:
    TextPlacingTool(HostProgram& program, PlacingServices& services) : program_(program), services_(services) {}

    bool handles(int werkzeug) const override;
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override {}
    void rightClick(int werkzeug) override;

    // The Insert key: `EinfuegeModus` inverted, the caret made again where a text would be placed now.
    void toggleInsertMode();

private:
    // Where the typed text of a press at `pointer` goes: the snapped x, the pointer's y less half the symbol
    // font's height.
    platform::canvas::Point textPoint(const ToolPointer& pointer);
    void placeText(const ToolPointer& pointer);
    void placeTextFile(const ToolPointer& pointer);

    HostProgram& program_;
    PlacingServices& services_;
    platform::canvas::Point caretAt_;
};

} // namespace host
