// The tools that work on elements already on the form: marking (a band, or Ctrl+press on one element),
// moving one element or the marked set, and deleting. Points are client points; the region table is in them.
#pragma once

#include "host/shell/program/editing_state.h"

#include <vector>

namespace host {

class HostProgram;

// `MarkierungAufheben`: the marked set emptied and its handles erased (the view repaints them away).
void MarkierungAufheben(HostProgram& program);
// The Ctrl+press: the element under the unsnapped point leaves the marked set when it is in it, else joins it.
// Page ends are never marked; a full set refuses with a message. False when there is no element there.
bool toggleMarking(HostProgram& program, platform::canvas::Point raw);

class MarkingTools final : public ToolHandler {
public:
    explicit MarkingTools(HostProgram& program);

    bool handles(int werkzeug) const override;
    void press(int werkzeug, const ToolPointer& pointer) override;
    std::string_view move(int werkzeug, const ToolPointer& pointer) override;
    void release(int werkzeug, const ToolPointer& pointer) override;
    void rightClick(int werkzeug) override;

private:
    void startBand(platform::canvas::Point at);
    void showBand();
    // The band ends: with `cancelled` the marking goes, else the regions inside the band are marked.
    void endBand(platform::canvas::Point at, bool cancelled);
    void pressMove(const ToolPointer& pointer);
    void dragTo(platform::canvas::Point snapped);
    void endMove();
    void cancelMove();
    void pressDelete(const ToolPointer& pointer);
    std::string_view moveCursor(platform::canvas::Point raw) const;
    void clearFeedback();

    HostProgram& program_;
    platform::canvas::Point ZugStart, ZugPunkt;
    bool RahmenAktiv = false;
    int RueckkehrWerkzeug = 0;
    int ZiehRegion = -1;
    platform::canvas::Rect ZiehBox;
    bool ZiehenAktiv = false;
    bool KlickInMarkierung = false;
    // The rectangles of the dragged regions at the press, for a cancelled drag.
    std::vector<std::pair<int, platform::canvas::Rect>> before_;
};

} // namespace host
