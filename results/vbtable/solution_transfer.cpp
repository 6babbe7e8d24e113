// The hand-over points of the transfer; they write nothing until the transfer is built.
#include "results/vbtable/solution_transfer.h"

namespace vbtable {

void TransferSolution(const results::ResultsRun&, const std::vector<engines::VBeltSolution>&, int) {}

void ClearSolutionTexts(const results::ResultsRun&) {}

std::optional<int> GetZgew(const results::ResultsRun&) { return std::nullopt; }

} // namespace vbtable
