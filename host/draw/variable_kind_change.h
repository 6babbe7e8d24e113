// Bringing a variable's value records and placements in line when its formula changes its kind.
#pragma once

#include "host/model/element_bounds.h"
#include "host/model/record_store.h"

#include <functional>
#include <string_view>

namespace host {

// The count of a list formula "&n"; 0 when it names none.
int ListFormulaCount(std::string_view formel);

// Re-places a placed variable around `change`: every placement of it is removed (the values of the first are
// saved into `Tmp`), `change` runs, then the variable is placed again at each old label position in the old
// order with the current placement settings, and duplicated values are refreshed. Every placement comes back,
// however many there were. False when the variable is not placed (`change` still runs).
bool placeVariableAgain(ObjNr variable, const std::function<void()>& change);

// `ApplyVariableType`: adjusts the value records, `Anzahl`, `List`, `VarTyp` and placements of `variable`
// from its stored kind to the kind of `formel` (the caller stores the formula itself). 1 when a list or
// constant became a single value or constant, else 0.
int ApplyVariableType(ObjNr variable, std::string_view formel);

} // namespace host
