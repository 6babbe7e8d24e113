// Look-ups of a form's variables through the form tables.
#pragma once

#include "host/model/form_tables.h"

#include <string>
#include <string_view>

namespace host {

// The number of the n-th `Variable` object counted from 0 in chain order (n + 1 steps of NextObjekt);
// 0 for n < 0 or when the form has no more than n variables.
ObjNr GetVariableNr(RecordStore& store, const FormTables& tables, int n);

// Finds the `Variable` whose `Kurz` is exactly `kurz`, copies `Wert` of its first `VarWert` into `wert` and
// `Inhalt` of its first `Plazierung` into `text` (empty when the variable is not placed). 1, or 0 (outputs
// untouched) when the variable or its value object is missing.
int GetVarWertByKurz(RecordStore& store, const FormTables& tables, std::string_view kurz, double& wert,
                     std::string& text);

} // namespace host
