// D_LOSCH: deleting the variables of a form in master mode, and the deletion of one variable with what hangs on it.
#pragma once

#include "host/model/record_store.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/ui/dialog.h"

namespace host {

// D_LOSCH: deletes the selected variables after asking for each; a variable that something still names is
// listed with those places and kept. 1 when the last variable of the form was deleted, else 0.
int deleteVariables(const platform::ui::Window* owner, VariableChanges& changes);

// Deletes a variable with its placements, value records and help texts.
void deleteVariable(ObjNr variable);

} // namespace host
