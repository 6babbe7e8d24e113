// SOLVE_FORMULA: the choice of the output whose formula is solved for its inputs.
#pragma once

#include "host/model/calculation_context.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

namespace host {

// What solving `output` would write: one line per input that occurs in its formula, "A = <formula>" or
// "A: <error text>".
std::vector<std::string> solvePreview(CalculationContext& context, ObjNr output);

// Lists the outputs with a compiled formula and, for the chosen one, solvePreview. The chosen output after
// OK; 0 on Cancel or without a choice.
ObjNr chooseOutputToSolve(CalculationContext& context, const platform::ui::Window* owner);

} // namespace host
