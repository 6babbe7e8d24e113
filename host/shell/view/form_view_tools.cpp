// The form view's mouse outside input mode: the grid, the Ctrl toggle and the hand-over to the tools.
#include "host/shell/program/command_ids.h"

#include "host/shell/view/form_view.h"
#include "host/shell/program/host_program.h"
#include "host/shell/tools/marking_tools.h"
#include "platform/ui/frame_window.h"

namespace host {

using platform::canvas::Point;

namespace {

// The grid line at or before the coordinate.
int snap(int value, int step) {
    // Rounds toward minus infinity: step 10 snaps 7 to 0 and -3 to -10; a step of 0 or 1 means no
    // grid.
    if (step <= 1)
        return value;
    const int down = value >= 0 ? value / step : -((-value + step - 1) / step);
    return down * step;
}

} // namespace

ToolPointer FormView::toolPointer(Point at, int modifiers, bool leftDown) const {
    // The tool gets both the point as pressed and the one snapped to RasterWeite.
    const int step = program_.pages.RasterWeite;
    return {at, {snap(at.x, step), snap(at.y, step)}, modifiers, leftDown};
}

ToolHandler* FormView::tool() const {
    // There is no handler in input mode or without a current form, so moves and releases then do
    // nothing.
    if (werkzeug() == command::kInputMode || program_.document.AktuellesFormular == 0)
        return nullptr;
    return program_.editing.handlerFor(werkzeug());
}

void FormView::mousePress(Point at, int modifiers) {
    EditingSession& editing = program_.editing;
    // The Ctrl test comes before the input-mode test, so a Ctrl+press toggles the marking in input
    // mode too while elements are marked.
    if ((modifiers & platform::ui::KeyModifier::Control) && program_.document.AktuellesFormular != 0 &&
        (editing.markiert.any() || werkzeug() == command::kMark)) {
        toggleMarking(program_, at);
        return;
    }
    if (werkzeug() == command::kInputMode) {
        press(at);
        return;
    }
    if (ToolHandler* handler = tool())
        handler->press(werkzeug(), toolPointer(at, modifiers, true));
}

std::string_view FormView::mouseMove(Point at, int modifiers, bool leftDown) {
    if (ToolHandler* handler = tool())
        return handler->move(werkzeug(), toolPointer(at, modifiers, leftDown));
    return {};
}

void FormView::mouseRelease(Point at, int modifiers, bool inside) {
    ToolHandler* handler = tool();
    if (!handler)
        return;
    // A tool ends its drag as a cancel when it sees the button up on a move.
    if (!inside)
        handler->move(werkzeug(), toolPointer(at, modifiers, false));
    else
        handler->release(werkzeug(), toolPointer(at, modifiers, false));
}

void FormView::rightClick(Point at, int modifiers) {
    EditingSession& editing = program_.editing;
    if (werkzeug() == command::kInputMode) {
        // The context action runs only with a current form and a set contextAction.
        if (editing.contextAction && program_.document.AktuellesFormular != 0)
            editing.contextAction(toolPointer(at, modifiers, false));
        return;
    }
    // The marking is cleared first; the handler is looked up directly, not through tool(), so a
    // right click reaches the current tool even without a current form.
    if (editing.markiert.any())
        MarkierungAufheben(program_);
    if (ToolHandler* handler = program_.editing.handlerFor(werkzeug()))
        handler->rightClick(werkzeug());
}

} // namespace host
