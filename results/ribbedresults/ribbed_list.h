// The ribbed-belt solution list: list lines with colour marks and the result file, from RESULTAT\RESRIPP.DAT.
#pragma once

#include "engines/common/solutions/solution_records.h"
#include "results/common/listed_solutions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ribbedresults {

// The list holds at most this many solutions; reading stops after the last of them.
inline constexpr int kMaxListedSolutions = 42;

// The section's belt speed limit in m/s and smallest pulley diameter in mm (sections 0 to 4, PH to PM); NaN
// for another section, which then is never above or below them.
double RibbedSpeedLimit(int section);
double RibbedMinDiameter(int section);

// True when the belt speed is above the section's limit; above 30 m/s (the violet mark and its warning).
bool speedAboveLimit(const engines::RibbedSolution& solution);
bool speedAbove30(const engines::RibbedSolution& solution);
// True when the centre distance is below 0.7 times the sum of the diameters or above twice that sum.
bool centreOutOfRange(const engines::RibbedSolution& solution);

// The price of the drive's belts: the price file gives the belt price per rib.
double ribbedBeltPrice(const engines::RibbedSolution& solution);

// The designation the list shows: the last 7 characters of the record's designation.
std::string listDesignation(const engines::RibbedSolution& solution);

// The list line of solution `index` (0-based) with its colour marks: the speed red above the section's limit,
// else violet above 30 m/s; the centre distance red out of range; z red when b2 exceeds both diameters.
std::string listLine(const engines::RibbedSolution& solution, int index, bool pricesEnabled);

// The two header lines of the result file (Windows-1252) for the language code; `flatPulley` names the driven
// diameter "da2" instead of "db2".
std::vector<std::string> resultHeader(int languageCode, bool flatPulley);

struct SolutionList {
    std::vector<engines::RibbedSolution> solutions; // in file order: index = number - 1
    std::vector<std::string> lines;
    results::UnreadableSolution unreadable; // where the file could not be read to its end
};

// Reads the solutions file under `directory` (at most kMaxListedSolutions complete records) and builds the
// lines. A missing or unreadable file gives an empty list; a record that cannot be read ends the list
// (`unreadable`).
SolutionList readSolutionList(const std::filesystem::path& directory, bool pricesEnabled);

} // namespace ribbedresults
