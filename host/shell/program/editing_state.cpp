/*
 * Carries out the marked set's membership and capacity checks, the lookup of the tool group that
 * takes the mouse, and the tool steps the main window's commands use. The tool steps only assign
 * ToolState's three fields in different combinations. Where a button must show, they call the
 * toolbox hook through press, which does nothing while no toolbox has set it.
 */
#include "host/shell/program/editing_state.h"

#include <algorithm>

namespace host {

bool MarkedSet::contains(int region) const {
    return std::find(regions_.begin(), regions_.end(), region) != regions_.end();
}

// A duplicate, or a set already holding kMax (1000) regions, leaves the set unchanged and answers
// false, so the order stays the order of first marking.
bool MarkedSet::add(int region) {
    if (contains(region) || count() >= kMax)
        return false;
    regions_.push_back(region);
    return true;
}

void MarkedSet::remove(int region) {
    auto it = std::find(regions_.begin(), regions_.end(), region);
    if (it != regions_.end())
        regions_.erase(it);
}

// The first handler in the order added that claims the tool wins; nullptr when none does, so a
// caller must check before passing events.
ToolHandler* EditingSession::handlerFor(int werkzeug) const {
    for (ToolHandler* handler : handlers)
        if (handler->handles(werkzeug))
            return handler;
    return nullptr;
}

namespace {
void press(EditingSession& session, int werkzeug) {
    if (session.pressToolButton)
        session.pressToolButton(werkzeug);
}
} // namespace

void resetTool(EditingSession& session) {
    session.tools.RahmenWerkzeug = session.tools.Werkzeug = session.tools.VorigesWerkzeug;
    press(session, session.tools.VorigesWerkzeug);
}

void repressTool(EditingSession& session) { press(session, session.tools.VorigesWerkzeug); }

void selectTool(EditingSession& session, int werkzeug) {
    session.tools.RahmenWerkzeug = session.tools.Werkzeug = session.tools.VorigesWerkzeug = werkzeug;
}

void armTool(EditingSession& session, int werkzeug) {
    session.tools.RahmenWerkzeug = session.tools.Werkzeug = werkzeug;
}

void leaveMarking(EditingSession& session) {
    if (session.tools.RahmenWerkzeug == command::kMark && session.markierungVerlassen)
        session.markierungVerlassen();
}

void returnFromOneShot(EditingSession& session) {
    session.tools.Werkzeug = session.tools.VorigesWerkzeug;
    press(session, session.tools.VorigesWerkzeug);
}

} // namespace host
