// The transfer of the chosen ribbed-belt solution into the exchange table: the drive's values, warnings and
// notes, order texts of belt, pulleys and bushes, the tensioner, the prices and the pre-tension advice file.
#pragma once

#include "engines/common/solutions/solution_records.h"
#include "results/common/slot_transfer.h"

#include <array>
#include <string>
#include <vector>

namespace ribbedresults {

// The bore range of a taper bush (by the first four characters of its code), in mm; 0 and 0 for an unknown code.
struct BoreRange {
    double min = 0, max = 0;
};
BoreRange TaperBushBores(const std::string& code);

// The belt's order text: "- <belt word> <z> <section> <length>", cut at 80 characters.
std::string RibbedBeltOrderText(const common::MessageFile& messages, int section, int z, double length);

// The tensioner for the installation force F = 1.3 T: "LUMOKRIK 0" up to 160 N (smaller forces included),
// I up to 600, II up to 1400, III up to 3100, "********" above.
std::string TensionerType(double T);

// The five advice lines of FORMULAR\vorspann.txt (Windows-1252) for the language code; codes without texts of
// their own get the English ones.
std::array<std::string, 5> adviceLines(int languageCode);

// Writes the solution of `index` (0 <= index < solutions.size(), else nothing is written) and vorspann.txt.
// `flatPulley`: the driven pulley is a flat pulley (`keilf`). Returns the variables that could not be written.
std::vector<std::string> transferSolution(const results::TransferTarget& target,
                                          const std::vector<engines::RibbedSolution>& solutions, int index,
                                          bool flatPulley);

// Writes the fixed texts of "no solution": bezdu, bezDu, txtL, atext and txtTr.
void clearSolutionTexts(const results::TransferTarget& target);

} // namespace ribbedresults
