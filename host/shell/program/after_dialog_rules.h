// What the document does after a dialog that changed the form: recompile, recalculate, repaint. Each rule
// runs only when the dialog reported a change (`DialogGeaendert`), and clears that flag first.
#pragma once

#include "host/shell/program/host_document.h"

namespace host {

enum class AfterDialogRule {
    Define,     // A: a variable was defined
    Delete,     // B: variables were deleted
    Edit,       // C: a variable was edited
    Conditions, // D: conditions or branches were edited
};

// Runs `rule` on the open form when `dialogChanged` is set, and clears it.
void applyAfterDialogRule(HostDocument& document, AfterDialogRule rule, bool& dialogChanged);

} // namespace host
