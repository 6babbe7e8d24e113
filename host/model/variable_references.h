// What in a form names a variable: formulas of other variables, limits, conditions, branches and the
// dependencies of table links.
#pragma once

#include "host/model/form_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The names in a formula text: runs of letters, digits, '_' and the symbol face's letters (codes above 126).
std::vector<std::string_view> FormulaNames(std::string_view formel);

// One line per place that names `variable` (by its short name, exactly), e.g. "Formula of Power (P)"; empty
// when nothing does.
std::vector<std::string> findVariableReferences(RecordStore& store, const FormTables& tables, ObjNr variable);

} // namespace host
