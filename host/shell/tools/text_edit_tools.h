// The tools that edit a text where it stands: its font (kFontTool, a click on a text or a label) and its words
// (kEditText, a click on a text that is no label; also the in-place edit of the session's hook).
#pragma once

#include "host/shell/program/host_program.h"
#include "host/shell/tools/placing_services.h"

namespace host {

class TextEditTools final : public ToolHandler {
public:
    TextEditTools(HostProgram& program, PlacingServices& services) : program_(program), services_(services) {}

    bool handles(int werkzeug) const override;
    void press(int werkzeug, const ToolPointer& pointer) override;
    // "VBCursor" over a text for the font tool; the I-beam for the text tool.
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override {}
    void rightClick(int werkzeug) override {}

    // The in-place edit of the text of region n: a 'T' that is no label of a placed variable, in the text
    // dialog at its place and in its own font and colour (which become the current ones). A region without its
    // text record shows message 161; any other region does nothing.
    void editTextInPlace(int n);

private:
    void changeFont(int n);

    HostProgram& program_;
    PlacingServices& services_;
};

} // namespace host
