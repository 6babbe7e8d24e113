// Registering the placing and in-place editing tools.
#include "host/shell/tools/placing_tools.h"

#include <algorithm>

namespace host {

// The members are built in the order they are declared, so every tool exists before the loop below
// takes its address.
PlacingTools::PlacingTools(HostProgram& program, PlacingServices& services)
    : text(program, services), buttons(program, services), pictures(program), variables(program, services),
      placedVariables(program, services), textEdits(program, services), graphicWindows(program), program_(program) {
    // The tools are added at the end of the session's handler list, in the order `all()` gives
    // them, after any handlers already there.
    for (ToolHandler* handler : all())
        program_.editing.handlers.push_back(handler);
    // A hook kept by someone after these tools are gone does nothing.
    program_.editing.editTextInPlace = [this, alive = std::weak_ptr<bool>(alive_)](int region) {
        // `lock()` comes back empty once the destructor has reset `alive_`, and the call is then
        // skipped instead of reaching destroyed tools.
        if (alive.lock())
            textEdits.editTextInPlace(region);
    };
}

PlacingTools::~PlacingTools() {
    std::vector<ToolHandler*>& handlers = program_.editing.handlers;
    // Erase-remove takes out each of these tools by pointer and leaves every other handler in its
    // order.
    for (ToolHandler* handler : all())
        handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    // Dropping the flag's only owner makes every later `lock()` in the hook fail.
    alive_.reset();
}

// The one list both the constructor and the destructor use, so what is added and what is removed
// always match.
std::vector<ToolHandler*> PlacingTools::all() {
    return {&text, &buttons, &pictures, &variables, &placedVariables, &textEdits, &graphicWindows};
}

} // namespace host
