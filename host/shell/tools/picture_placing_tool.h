// The graphic import tool (kGraphicImport): places a symbol ('b', 'm', 'M', 60 x 20) or a picture 'B', sized by the
// tool's settings or by dragging a rectangle.
#pragma once

#include "host/shell/program/host_program.h"

namespace host {

class PicturePlacingTool final : public ToolHandler {
public:
    explicit PicturePlacingTool(HostProgram& program) : program_(program) {}

    bool handles(int werkzeug) const override { return werkzeug == command::kGraphicImport; }
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override;
    void rightClick(int werkzeug) override;

private:
    void placeSymbol(platform::canvas::Point at);
    // Draws the picture into `rect` and, when it could be drawn, makes its element.
    void placePicture(const platform::canvas::Rect& rect);
    void endDrag();

    HostProgram& program_;
    bool dragging_ = false;
    platform::canvas::Point start_;
    platform::canvas::Point current_;
};

} // namespace host
