// The templates, strings and icon of the host's shared dialogs (error box, help-text editor).
#pragma once

namespace host {

// Adds D_FEHLER, D_HILFTEXT_EDIT, the strings 306 and 307 and the error icon 640 to the program's tables.
void registerShellDialogs();

} // namespace host
