// The help-text editor D_HILFTEXT_EDIT and the buffer it edits.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

inline constexpr int kHelpTextLimit = 1000;
extern char HelpTextBuffer[kHelpTextLimit + 1];

// Edits HelpTextBuffer in a modal dialog: 1 after OK (the buffer holds the edited text, at most 1000 bytes),
// 0 after Cancel, Escape or the close box (the buffer is unchanged), -1 when the dialog could not be created.
int editHelpText(const platform::ui::Window* owner);

} // namespace host
