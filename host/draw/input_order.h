// The order in which the input fields of a form are visited, read from an order file or built from the
// fields' positions, and the drawing of the active field.
#pragma once

#include "platform/canvas/canvas.h"

#include <string_view>
#include <vector>

namespace host {

// Sorts regions into rows (tops within 8 units keep their order) and each row by column (lefts within 5),
// by their hit rectangles, with the neighbour-swapping passes the order has always used.
void sortIntoRowsAndColumns(std::vector<int>& regions);

// `EingabeReihenfolgeBilden`: the input fields in row and column order; the number of fields.
int EingabeReihenfolgeBilden();

// `EingabeReihenfolgeLesen`: the order from an order file ("short name count" per line after the first).
// A missing file gives an empty list. A file that was read clears the rebuild mark, so the next paint keeps
// its order. Lines that name no variable are skipped and reported once. The number of fields.
int EingabeReihenfolgeLesen(std::string_view fileName);

// The order file of a form file ("...\PUMP.DLP" -> "...\PUMP.EZO"), read when it exists; 1 when read. The
// loader calls it after building the region table, which marks the order for rebuilding.
int readInputOrderOfForm(std::string_view formPath);

// `EingabeFeldIndex`: the position of a region in the order, -1 when absent.
int EingabeFeldIndex(int region);

// `EingabeFeldAktivieren`: draws the value field of the region as the active field or back as an ordinary one.
void EingabeFeldAktivieren(platform::canvas::Canvas& canvas, int region, bool active);

// Before a paint (prepareFormDrawing): the order built from the fields' positions when it is marked for
// rebuilding.
void rebuildInputOrderWhenMarked();

// The end of a window paint: keeps the current field within the order and draws it active; nothing while the
// order is marked for rebuilding.
void activateCurrentInputField(platform::canvas::Canvas& canvas);

} // namespace host
