// The six shape tools: a line, rectangles, an arc and ellipses dragged with rubber-band feedback and made
// into an element at the release.
#pragma once

#include "host/shell/program/editing_state.h"

namespace host {

class HostProgram;

// The quarter ellipse of the arc tool dragged from `start` to `point`: its bounding box and the points its
// counter-clockwise arc runs from and to. The centre is (point.x, start.y), where an 'A' element drawn from
// start to point has its centre.
struct ArcFeedback {
    platform::canvas::Rect box;
    platform::canvas::Point from, to;
};
ArcFeedback arcFeedback(platform::canvas::Point start, platform::canvas::Point point);

class ShapeTools final : public ToolHandler {
public:
    explicit ShapeTools(HostProgram& program);

    bool handles(int werkzeug) const override;
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override;
    void rightClick(int werkzeug) override;

private:
    void showFeedback(int werkzeug);
    void cancel();

    HostProgram& program_;
    platform::canvas::Point ZugStart, ZugPunkt;
    bool FormZugAktiv = false;
    ArcFeedback Bogen;
};

} // namespace host
