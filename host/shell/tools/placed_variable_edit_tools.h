// The tools that edit a placed variable where it stands: its field length (kFieldLength), the variable itself through
// its label (kEditVariable), and the settings of its placement (kPlacementOptions).
#pragma once

#include "host/shell/program/host_program.h"
#include "host/shell/tools/placing_services.h"

namespace host {

class PlacedVariableEditTools final : public ToolHandler {
public:
    PlacedVariableEditTools(HostProgram& program, PlacingServices& services) : program_(program), services_(services) {}

    bool handles(int werkzeug) const override;
    void press(int werkzeug, const ToolPointer& pointer) override;
    // "VBCursor" over a value field (field length) or over a placed label (the other two), else the arrow.
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override {}
    void rightClick(int werkzeug) override {}

private:
    // The value field first under the point takes `VorgabeFeldweite` and `VorgabeNachkomma`.
    void setFieldLength(platform::canvas::Point at);
    void editVariable(int label);
    void editPlacementFlags(int label);

    HostProgram& program_;
    PlacingServices& services_;
};

} // namespace host
