// The tools that place buttons: program 'S' (kProgramButton), DLL 's' (kDllButton), design calculation 'a'
// (kDesignButton), help 'H' (kHelpButton) and status toggle 'U' (kStatusButton), each from the settings its command's
// dialog left.
#pragma once

#include "host/shell/program/host_program.h"
#include "host/shell/tools/placing_services.h"

#include <string>

namespace host {

// The caption a button of type `typ` shows: `beschriftung`, or the default of its type when that is empty
// (301 "Program interface" for 'S' and 's', 303 "Layout calculation" for 'a', 302 "Status toggle" for 'U'; a
// help button keeps an empty one).
std::string buttonCaption(char typ, const std::string& beschriftung);

class ButtonPlacingTool final : public ToolHandler {
public:
    ButtonPlacingTool(HostProgram& program, PlacingServices& services) : program_(program), services_(services) {}

    bool handles(int werkzeug) const override;
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override { return "VPCursor"; }
    void release(int werkzeug, const ToolPointer& pointer) override {}
    void rightClick(int werkzeug) override;

private:
    HostProgram& program_;
    PlacingServices& services_;
};

} // namespace host
