// The variable placement tool (kPlaceVariable): each press places the variable chosen in D_VARPLATZ and asks for the
// next one, until the dialog ends the placing.
#pragma once

#include "host/shell/program/host_program.h"
#include "host/shell/tools/placing_services.h"

namespace host {

class VariablePlacingTool final : public ToolHandler {
public:
    VariablePlacingTool(HostProgram& program, PlacingServices& services) : program_(program), services_(services) {}

    bool handles(int werkzeug) const override { return werkzeug == command::kPlaceVariable; }
    // Places the variable at `CurrentVariableIndex` while `PlazierenWeiter` is set (message 161 when there is
    // none), then asks for the next one; the answer 0, or a placement that failed, ends the placing.
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override { return "VPCursor"; }
    void release(int werkzeug, const ToolPointer& pointer) override {}
    void rightClick(int werkzeug) override { endPlacing(); }

private:
    void endPlacing();

    HostProgram& program_;
    PlacingServices& services_;
};

} // namespace host
