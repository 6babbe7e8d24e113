// The parameters of the alignment tools: row distance, decimal alignment mode and the values of a text link.
// Each starts with the value last confirmed (alignmentSettings) and stores what OK confirms there.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

// D_ZEILE_ABSTAND_EINGABE: the row distance. 1 after OK, 0 on Cancel.
int enterRowDistance(const platform::ui::Window* owner);
// DLG_ZENTRIEREN_MODE: the mode (2 units, 3 decimal points, 4 both) and, for "Beide", the column distance.
int chooseCentringMode(const platform::ui::Window* owner);
// D_TEXT_ATTRIBUT: X and Y of a text link, starting from `x` and `y`, which take the confirmed values.
int enterTextLinkPosition(const platform::ui::Window* owner, int& x, int& y);

} // namespace host
