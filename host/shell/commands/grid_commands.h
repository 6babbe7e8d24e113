// The grid of the form window: switching it on and off, and choosing its spacing (`CRasterDialog`).
#pragma once

#include "host/draw/form_pages.h"
#include "host/shell/program/editing_state.h"
#include "platform/ui/dialog.h"

#include <optional>

namespace host {

// The grid toggle: the step in use (`FormPages::RasterWeite`) becomes `RasterAbstand` when the grid is off
// (below 2), else 1; `RahmenWerkzeug` takes `Werkzeug`, whose button is pressed. The new step.
int toggleGrid(EditingSession& session, FormPages& pages);

// A spacing chosen in the grid dialog: `RasterAbstand` takes it, the step in use follows only while the grid
// is on, and the painter's grid pattern is made anew for it.
void applyGridSpacing(EditingSession& session, FormPages& pages, int spacing);

// `CRasterDialog` over `owner`, opening at `spacing` (the list's entry "8" .. "32"); a spacing outside 8 to 32 is
// refused with the range message and the dialog stays open. The chosen spacing after OK, nothing after Cancel
// (or when the dialog cannot be shown, after the error box).
std::optional<int> chooseGridSpacing(const platform::ui::Window* owner, int spacing);

// The grid dialog at `RasterAbstand`, its choice taken over. 1 after OK, 0 after Cancel.
int gridSpacingCommand(EditingSession& session, FormPages& pages, const platform::ui::Window* owner);

} // namespace host
