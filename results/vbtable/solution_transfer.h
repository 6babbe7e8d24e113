// Where the V-belt results table hands the chosen solution to its transfer into the exchange table.
//
// The transfer (the drive's variables, order texts and advice file) is not built yet: until it is, these
// functions write nothing, so a run ends with the form's variables unchanged.
#pragma once

#include "engines/common/solutions/solution_records.h"
#include "results/common/results_shell.h"

#include <optional>
#include <vector>

namespace vbtable {

// Writes the solution of `index` (0 <= index < solutions.size(), checked by the caller) into the exchange.
void TransferSolution(const results::ResultsRun& run, const std::vector<engines::VBeltSolution>& solutions, int index);

// Writes the fixed texts of "no solution" into the exchange.
void ClearSolutionTexts(const results::ResultsRun& run);

// The index of the solution chosen in an earlier run, as the form keeps it; nothing when the form keeps none.
std::optional<int> GetZgew(const results::ResultsRun& run);

} // namespace vbtable
