// The line formats and column places of the three solutions files, shared by the engines and the results
// tables. Every solution is three lines; a file without a first line holds no solution.
#pragma once

#include "common/suite_folders.h"

#include <string_view>

namespace engines::solution_format {

inline constexpr const char* kVBeltFile = "RESULTAT\\RESKEIL.DAT";
inline constexpr const char* kRibbedFile = "RESULTAT\\RESRIPP.DAT";
inline constexpr const char* kTimingFile = "RESULTAT\\RESZAHN.DAT";
static_assert(std::string_view(kVBeltFile).starts_with(common::kResultsFolder) &&
                  std::string_view(kRibbedFile).starts_with(common::kResultsFolder) &&
                  std::string_view(kTimingFile).starts_with(common::kResultsFolder),
              "the solutions files lie in the results folder");

inline constexpr const char* kVBeltLine1 =
    "%10s %2d %2d %8.2lf %-17s %8.2lf %5s %8.2lf %-17s %8.2lf %5s %8.2lf %6.2lf %3d %s\n";
inline constexpr const char* kVBeltLine2 =
    "%8.2lf %8.2lf %8.1lf %8.2lf %8.2lf %8.2lf %8.3lf %8.0lf %8.2lf %8.2lf %8.2lf %8.2lf %8.5lf %8.2lf %8.2lf\n";
inline constexpr const char* kVBeltLine3 = "%9.1lf %9.3lf %9.2lf %9.2lf %9.2lf %9.2lf %9.2lf %4.2lf %4.2lf %4.2lf "
                                           "%4.2lf %9.2lf %9.2lf %9.2lf %6.2lf %4.2lf\n";

inline constexpr const char* kRibbedLine1 =
    "%10s %2d %8.2lf  %-16s %8.2lf %-5s %8.2lf  %-16s %8.2lf %-5s %8.2lf %4.2lf %d %4.1lf %4.1lf\n";
inline constexpr const char* kRibbedLine2 =
    "%8.1lf %8.1lf %8.1lf %8.1lf %8.1lf %8.1lf %8.3lf %8.2lf %8.2lf %8.2lf %8.2lf %8.2lf %8.5lf %8.2lf %8.2lf\n";
inline constexpr const char* kRibbedLine3 = "%8.1lf %8.3lf %8.2lf %8.2lf %8.1lf %8.2lf %8.2lf %4.1lf %4.1lf %4.1lf "
                                            "%4.1lf %8.2lf %8.2lf %8.2lf %6.2lf %4.2lf\n";

inline constexpr const char* kTimingLine1 =
    "%12s %2d %2d %8.2lf %15s %8.2lf %5s %8.2lf %15s %8.2lf %5s %8.2lf %2d %12s %19s\n";
inline constexpr const char* kTimingLine2 = "%6.3lf %6.2lf %8.2lf %8.2lf %4d %8.3lf %4d %4d %8.3lf %8.3lf %4d %4d "
                                            "%8.2lf %8.2lf %8.1lf %8.1lf %2d %2d %8.2lf %8.2lf %6s %6s %4s %4s\n";
inline constexpr const char* kTimingLine3 = "%2d %2d %2d %2d %8.3lf %5.3lf %5.3lf %8.3lf %6.2lf %6.2lf %8.1lf %8.1lf "
                                            "%8.1lf %6.2lf %5.2lf %8.1lf %8.3lf %1d %1d %3.0lf %3.0lf %3.0lf %3.0lf "
                                            "%3.0lf %3.0lf\n";

namespace timing {
// The four texts at the end of line 2 ("%6s %6s %4s %4s") take its last 23 columns.
inline constexpr int kLine2TextColumns = 23;
} // namespace timing

} // namespace engines::solution_format
