// The line formats and column places of the three solutions files, shared by the engines and the results
// tables. Every solution is three lines; a file without a first line holds no solution.
#pragma once

namespace engines::solution_format {

inline constexpr const char* kVBeltFile = "RESULTAT\\RESKEIL.DAT";
inline constexpr const char* kRibbedFile = "RESULTAT\\RESRIPP.DAT";
inline constexpr const char* kTimingFile = "RESULTAT\\RESZAHN.DAT";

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

// A field of line 1 by its columns, counted from 0, as the writer places it when every value fits.
struct Columns {
    int first;
    int width; // -1: to the end of the line
};

namespace vbelt {
inline constexpr Columns kSectionCode{0, 10}, kSection{11, 2}, kGroup{14, 2}, kBeltPrice{17, 8}, kPulley1{26, 17},
    kPulley1Price{44, 8}, kBush1{53, 5}, kBush1Price{59, 8}, kPulley2{68, 17}, kPulley2Price{86, 8}, kBush2{95, 5},
    kBush2Price{101, 8}, kNr{110, 6}, kZ{117, 3}, kBeltText{121, -1};
} // namespace vbelt

namespace ribbed {
inline constexpr Columns kSectionCode{0, 10}, kSection{11, 2}, kBeltPrice{14, 8}, kPulley1{24, 16},
    kPulley1Price{41, 8}, kBush1{50, 5}, kBush1Price{56, 8}, kPulley2{66, 16}, kPulley2Price{83, 8}, kBush2{92, 5},
    kBush2Price{98, 8}, kNr{107, 4}, kTail{112, -1}; // the tail: z, ribbed value 1, ribbed value 2
} // namespace ribbed

namespace timing {
inline constexpr Columns kDesignation{0, 12}, kProfile{13, 2}, kGroup{16, 2}, kBeltPrice{19, 8}, kPulley1{28, 15},
    kPulley1Price{44, 8}, kBush1{53, 5}, kBush1Price{59, 8}, kPulley2{68, 15}, kPulley2Price{84, 8}, kBush2{93, 5},
    kBush2Price{99, 8}, kSorti{108, 2}, kFirstText{111, 12}, kSecondText{124, 19};
// The four texts at the end of line 2 ("%6s %6s %4s %4s") take its last 23 columns.
inline constexpr int kLine2TextColumns = 23;
} // namespace timing

} // namespace engines::solution_format
