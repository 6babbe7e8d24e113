// Placing variables on the form (label and value fields with their records) and removing them again.
#pragma once

#include "host/model/record_store.h"
#include "platform/canvas/types.h"

#include <optional>
#include <string_view>

namespace host {

// `FormulaKind`: the kind a formula gives a variable ('@' 7, '&' 6, '?' 5, '#' 4, '$' 3, a non-zero number
// alone 3, empty 1, else 2) and the number of a constant ("$file short index value": the fourth field).
struct FormulaKindResult {
    int kind = 2;
    double number = 0.0;
};
FormulaKindResult FormulaKind(std::string_view formel);

// `VarWerteAnlegen`: sets up the kind and format of a variable from its formula and makes the value
// records of constants and lists. The last value record made, 1 when none was needed, 0 on failure (a list
// of more than 100 values: message 164).
ObjNr VarWerteAnlegen(ObjNr variable, std::string_view formel);

// `VarPlazierung`: places the variable's label at window point (x, y) and its value fields after it (at
// `box` when given). The last `Plazierung` made, 0 on failure. Values saved in `Tmp` by a removal are handed
// out in order; `Tmp` is emptied at the end.
ObjNr VarPlazierung(ObjNr variable, int x, int y, std::optional<platform::canvas::Rect> box = std::nullopt);

// `VarPlazierungLoeschen`: removes the placement whose label is region n with its value fields; with
// `saveValues` their values go to `Tmp`, with `deleteValues` a constant's or one-field list's value records
// go too. 1, or 0 after message 161.
enum class SaveValues { No, Yes };
enum class DeleteValues { No, Yes };
int VarPlazierungLoeschen(int n, SaveValues saveValues, DeleteValues deleteValues);

} // namespace host
