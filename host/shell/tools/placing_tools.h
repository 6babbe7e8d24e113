// The form view's tools that place elements and edit them in place, registered with the program's editing
// session for as long as they live.
#pragma once

#include "host/shell/tools/button_placing_tool.h"
#include "host/shell/tools/graphic_window_tool.h"
#include "host/shell/tools/picture_placing_tool.h"
#include "host/shell/tools/placed_variable_edit_tools.h"
#include "host/shell/tools/text_edit_tools.h"
#include "host/shell/tools/text_placing_tool.h"
#include "host/shell/tools/variable_placing_tool.h"

namespace host {

class PlacingTools {
public:
    // Adds every tool to `program.editing.handlers` and fills the hook `editTextInPlace`.
    PlacingTools(HostProgram& program, PlacingServices& services);
    // Takes them out again; the hook left behind does nothing from then on.
    ~PlacingTools();
    PlacingTools(const PlacingTools&) = delete;
    PlacingTools& operator=(const PlacingTools&) = delete;

    // The Insert key (kInsertMode).
    void toggleInsertMode() { text.toggleInsertMode(); }

    TextPlacingTool text;
    ButtonPlacingTool buttons;
    PicturePlacingTool pictures;
    VariablePlacingTool variables;
    PlacedVariableEditTools placedVariables;
    TextEditTools textEdits;
    GraphicWindowTool graphicWindows;

private:
    std::vector<ToolHandler*> all();

    HostProgram& program_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace host
