// The graphic window tool (kGraphicWindow): a drag from the top left corner draws the window with the proportions the
// tool's settings give (`GrafikBreite` : `GrafikHoehe`); the release makes the 'G' region and its window.
#pragma once

#include "host/shell/program/host_program.h"

namespace host {

// The bottom right corner of a graphic window dragged from `start` to `at`: at the pointer's height (never
// above the start), as wide as the proportions make that height. A height proportion of 0 or less gives no width.
platform::canvas::Point graphicWindowCorner(platform::canvas::Point start, platform::canvas::Point at, int breite,
                                            int hoehe);

class GraphicWindowTool final : public ToolHandler {
public:
    explicit GraphicWindowTool(HostProgram& program) : program_(program) {}

    bool handles(int werkzeug) const override { return werkzeug == command::kGraphicWindow; }
    // Starts the drag; with all 21 windows in use message 126 instead, and the tool is reset.
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override;
    void rightClick(int werkzeug) override { cancel(); }


private:
    void cancel();

    HostProgram& program_;
    bool GrafikZugAktiv = false;
    platform::canvas::Point ZugStart;
    platform::canvas::Point ZugPunkt;
};

} // namespace host
