// The transfer of the chosen V-belt solution into the exchange table: the drive's values, warnings, order texts
// and prices, and the pre-tension advice file.
#pragma once

#include "common/exchange_access.h"
#include "engines/common/solutions/solution_records.h"
#include "results/common/slot_transfer.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vbtable {

// What a transfer could not do, by name (variables whose write was refused, message texts missing from the
// message file); empty when everything was written.
struct TransferReport {
    std::vector<std::string> unwritten;
    std::vector<int> missingMessages;
};

using results::TransferTarget;

// Writes the solution of `index` (0 <= index < solutions.size(), else nothing is written) and vorspann.txt.
TransferReport transferSolution(const TransferTarget& target, const std::vector<engines::VBeltSolution>& solutions,
                                int index);

// Writes the fixed texts of "no solution": txtL, atext and txtTr.
void clearSolutionTexts(const TransferTarget& target);

using results::GetZgew;

// `WritePretensionAdvice`: the five advice lines for the group and language, then the file under `directory`.
std::array<std::string, 5> pretensionAdviceLines(int group, int languageCode);
void WritePretensionAdvice(const std::filesystem::path& directory, int group, int languageCode);

} // namespace vbtable
