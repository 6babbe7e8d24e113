// The transfer of the chosen V-belt solution into the exchange table: the drive's values, warnings, order texts
// and prices, and the pre-tension advice file.
#pragma once

#include "common/exchange_access.h"
#include "engines/common/solutions/solution_records.h"
#include "results/common/results_shell.h"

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

// Where a transfer reads and writes: the exchange's slots and a writer, the language and messages of the run,
// and the directory of FORMULAR\vorspann.txt.
struct TransferTarget {
    common::VariableSlots variables;
    common::VariableWriter& writer;
    int languageCode;
    const common::MessageFile& messages;
    std::filesystem::path directory;
};

// Writes the solution of `index` (0 <= index < solutions.size(), else nothing is written) and vorspann.txt.
TransferReport transferSolution(const TransferTarget& target, const std::vector<engines::VBeltSolution>& solutions,
                                int index);
// `TransferSolution` on the run's exchange; what it could not do is written to standard error.
void TransferSolution(const results::ResultsRun& run, const std::vector<engines::VBeltSolution>& solutions, int index);

// Writes the fixed texts of "no solution": txtL, atext and txtTr.
void clearSolutionTexts(const TransferTarget& target);
void ClearSolutionTexts(const results::ResultsRun& run);

// The index the form keeps in `zgew` (the last slot of that name): 0 when the form has none; nothing when its
// value is not a number an int can hold.
std::optional<int> GetZgew(common::VariableSlots slots);
std::optional<int> GetZgew(const results::ResultsRun& run);

// The text that says why update mode transferred nothing for `zgew` (Windows-1252, in the run's language).
std::string invalidZgewText(int languageCode, std::optional<int> zgew, int solutionCount);

// `WritePretensionAdvice`: the five advice lines for the group and language, then the file under `directory`.
std::array<std::string, 5> pretensionAdviceLines(int group, int languageCode);
void WritePretensionAdvice(const std::filesystem::path& directory, int group, int languageCode);

} // namespace vbtable
