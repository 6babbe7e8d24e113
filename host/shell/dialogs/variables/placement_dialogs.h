// The placement dialogs: D_VARPLATZ chooses the variable to place with the placement settings,
// D_OPTION_VARPLATZ changes the settings of a placement.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

namespace host {

// `PlacementIndex`: the position of the variable last placed.
extern int PlacementIndex;

// D_VARPLATZ: 1 to place the variable at `CurrentVariableIndex` with the placement settings (formPages()
// .placementFlags, cleared when the dialog opens), 0 otherwise.
int runPlaceVariableDialog(const platform::ui::Window* owner);

// D_OPTION_VARPLATZ for the placement of the variable named `name`: the boxes change the placement settings at
// once. 1 after OK (the caller applies them), 0 after Cancel.
int runPlacementOptionsDialog(const platform::ui::Window* owner, const std::string& name);

} // namespace host
