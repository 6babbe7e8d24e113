// The host's error box D_FEHLER: a beep, then a modal box whose height follows the number of lines shown.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

// The caption of an error box given none.
inline constexpr const char* kDefaultErrorCaption = "ZERVOLAN";

// Height in pixels of the error box for a message shown in 1 + `extraLines` lines: 120 + 20 per extra line.
// The lines are those the box shows: its line feeds and the wraps of long lines alike.
int errorBoxHeight(int extraLines);

// Shows `text` (Windows-1252, cut at 301 bytes) in D_FEHLER owned by `owner` (none: the form view or the main
// frame), captioned `caption` (cut at 83 bytes) or "ZERVOLAN" when it is null. Returns 1 when the box was closed
// (OK, Escape and the close box alike), -1 when it could not be created.
int ShowError(const platform::ui::Window* owner, const char* text, const char* caption);

} // namespace host
