// The font of the form view's dialog texts: the symbol face "Ruruver", and its measured size.
#pragma once

#include "platform/ui/fonts.h"

#include <optional>

namespace host {

// Empty until the form view's window exists, never changed afterwards (the error box and the variable dialogs
// keep the system font while it is empty).
extern std::optional<platform::ui::FontSpec> DialogTextFont;
extern int TextFontCharWidth;  // average character width of DialogTextFont in pixels
extern int TextFontLineHeight; // line height of DialogTextFont in pixels

// Creates DialogTextFont (face "Ruruver", height -15, weight 400) and measures it; the form view calls it when
// its window is created.
void createDialogTextFont();
// Empties DialogTextFont again (at shut-down).
void deleteDialogTextFont();

} // namespace host
