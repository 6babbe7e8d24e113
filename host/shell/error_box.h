// The host's error box D_FEHLER: a beep, then a modal box whose height follows the number of lines.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

// The caption of an error box given none.
inline constexpr const char* kDefaultErrorCaption = "ZERVOLAN";

// Height in pixels of the error box for a message with `lineFeeds` line feeds: 120 + 20 per line feed.
int errorBoxHeight(int lineFeeds);

// Shows `text` (Windows-1252, cut at 301 bytes) in D_FEHLER owned by `owner` (none: the form view or the main
// frame), captioned `caption` (cut at 83 bytes) or "ZERVOLAN" when it is null. Returns 1 when the box was closed
// (OK, Escape and the close box alike), -1 when it could not be created.
int ShowError(const platform::ui::Window* owner, const char* text, const char* caption);

} // namespace host
