// PLAZ_OPTION: which parts the label of a placed variable shows.
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

namespace host {

// Shows the label layout (`Anzeig`) of `variable` as four boxes. OK stores the layout, redraws the labels when
// the variable is placed, and gives it to every variable not yet placed; an invalid combination is refused
// with message 216. 1 after OK, 0 on Cancel or when the variable is missing (message 161).
int runLabelLayoutDialog(const platform::ui::Window* owner, ObjNr variable);

} // namespace host
