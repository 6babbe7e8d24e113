// Typing into a dialog's control from the program itself, as the keyboard would.
#pragma once

#include "platform/ui/dialog.h"

namespace platform::ui {

// Hands `byte` (Windows-1252) to the control as a typed character: through its keystroke filters, at the caret
// of an edit, replacing its selection. Fails when the control is missing or disabled.
Status typeCharacter(Dialog& dialog, int id, char byte);

} // namespace platform::ui
