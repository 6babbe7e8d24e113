// The V-belt solution list: list lines with colour marks and the result file, from RESULTAT\RESKEIL.DAT.
#pragma once

#include "engines/common/solutions/solution_records.h"
#include "results/common/listed_solutions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vbtable {

// The list holds at most this many solutions; reading stops after the last of them.
inline constexpr int kMaxListedSolutions = 42;

// Sections whose lengths and diameters are in mm (the others are in inch).
bool isMetricSection(int typeCode);

// The belt-speed limit of a section in ft/min.
double SpeedLimit(int typeCode);

// The designation a list line shows: the section name of the type code where it has one, else the file's
// designation (at most 7 characters) with "X" added for type codes 54 and 55.
std::string listDesignation(const engines::VBeltSolution& solution);

struct ListLineOptions {
    bool wholeNumbers = false; // the layout of metric sections, chosen by the first solution
    bool pricesEnabled = false;
};

// The list line of solution `index` (0-based) with its colour marks: speed red above the section's limit, else
// violet above 5905.5 ft/min; centre distance red below 0.7 or above 2 times the sum of the diameters; number
// of belts red when the belt width exceeds both diameters.
std::string listLine(const engines::VBeltSolution& solution, int index, const ListLineOptions& options);

// The units of the list's columns, aligned with its lines in a fixed-pitch font, without the currency: for
// whole-number lines (metric sections) or two-decimal lines (inch sections).
std::string columnUnits(bool wholeNumbers);
// The two header lines of the result file for the language code.
std::vector<std::string> resultHeader(int languageCode, bool wholeNumbers);

// The solutions of a run and their list lines.
struct SolutionList {
    std::vector<engines::VBeltSolution> solutions; // in file order: index = number - 1
    std::vector<std::string> lines;
    results::UnreadableSolution unreadable; // where the file could not be read to its end
    bool wholeNumbers = false;
};

// Reads the solutions file under `directory` (at most kMaxListedSolutions complete records) and builds the
// lines. A missing or unreadable file gives an empty list; a record that cannot be read ends the list
// (`unreadable`).
SolutionList readSolutionList(const std::filesystem::path& directory, bool pricesEnabled);

} // namespace vbtable
