// Placing a window of a given size over a reference rectangle.
#pragma once

#include "platform/ui/geometry.h"

namespace platform::ui {

// Top-left corner of a window of `window`'s size centred on `referenceClient` (halves truncated toward zero);
// a nonzero `offset` moves it down and keeps the top at 20 or below it.
Point centredPosition(const Rect& window, const Rect& referenceClient, int offset);

} // namespace platform::ui
