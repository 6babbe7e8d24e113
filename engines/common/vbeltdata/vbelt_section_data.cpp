// The per-section data tables of the V-belt sections.
#include "engines/common/vbeltdata/vbelt_section_data.h"

#include "engines/common/vbeltdata/section_lists.h"

namespace engines {

namespace {

using vbelt_detail::kNoValue;
using vbelt_detail::listsEverySection;
using vbelt_detail::lookUp;
using vbelt_detail::rowOf;
using vbelt_detail::rowsBySection;
using vbelt_detail::SectionValue;
using vbelt_detail::valueOf;

// Each entry pairs one value with a comma-separated list of section codes, and rowsBySection maps
// every section number to the row that lists it, so adding a section means adding its code to one
// entry's list rather than a new array slot. For example, SK_SPZ (section 0) reads 0.07 here.
constexpr SectionValue kKFactors[] = {
    {0.02, "VB_5, VB_6"},
    {0.04, "VB_8"},
    {0.06, "VB_10, UNV_XPZ, UNV_3V, UNV_10, HQVZ, 3VX"},
    {0.07, "SK_SPZ, SK_3V, DW_SPZ, DW_3V, AKR_SPZ, AKR_3V, DWK_3V, AKB_3V"},
    {0.1, "UNV_13"},
    {0.11, "VB_13, UNV_XPA, HQVA"},
    {0.12, "SK_SPA, DW_SPA, AKR_SPA, KB_SPZ, KB_3V, KBX_3V, DWK_SPZ, HKBXV_3"},
    {0.16, "KB_A, KBX_AX"},
    {0.17, "UNV_17"},
    {0.18, "UNV_XPB, UNV_5V, KB_SPA, DWK_SPA, HQVB, 5VX"},
    {0.19, "SK_SPB, SK_5V, DW_SPB, DW_5V, AKR_SPB, AKR_5V, DWK_SPB, DWK_5V, AKB_SPB, AKB_5V"},
    {0.2, "VB_17"},
    {0.25, "KB_SPB, KB_5V, KBX_XPB, KBX_5V, HKBXV_B, HKBXV_5"},
    {0.27, "VB_20, KB_B"},
    {0.28, "UNV_22"},
    {0.33, "VB_22"},
    {0.34, "UNV_XPC, HQVC"},
    {0.37, "SK_SPC, DW_SPC, AKR_SPC, DWK_SPC, AKB_SPC"},
    {0.42, "VB_25"},
    {0.45, "KB_C, KBX_BX"},
    {0.55, "KB_SPC"},
    {0.56, "SK_8V, DW_8V, AKR_8V, DWK_8V, AKB_8V"},
    {0.67, "KB_D"},
    {0.68, "VB_32"},
    {0.69, "KB_8V"},
    {1.03, "VB_40"},
};
// Tables checked with listsEverySection pass kNoValue as the fallback to valueOf or lookUp.
// Speeds, test forces and the flat allowances skip the check and pass a real default for the
// sections they leave out.
constexpr auto kKFactorRow = rowsBySection(kKFactors);
static_assert(listsEverySection(kKFactorRow));

// kg/m
constexpr SectionValue kBeltMasses[] = {
    {0.018, "VB_5"},
    {0.026, "VB_6"},
    {0.042, "VB_8"},
    {0.062, "UNV_10"},
    {0.064, "VB_10"},
    {0.065, "UNV_XPZ, UNV_3V, HQVZ, 3VX"},
    {0.074, "SK_SPZ, SK_3V, DW_SPZ, DW_3V, AKR_SPZ, AKR_3V, AKB_3V"},
    {0.099, "UNV_13"},
    {0.1, "KB_SPZ, DWK_SPZ"},
    {0.109, "VB_13, KBX_AX"},
    {0.111, "UNV_XPA, HQVA"},
    {0.117, "KBX_3V, HKBXV_3"},
    {0.122, "KB_3V, DWK_3V"},
    {0.123, "SK_SPA, DW_SPA, AKR_SPA"},
    {0.163, "KB_A"},
    {0.165, "UNV_17"},
    {0.183, "UNV_XPB, UNV_5V, HQVB, 5VX"},
    {0.195, "SK_SPB, SK_5V, DW_SPB, DW_5V, AKR_SPB, AKR_5V, AKB_SPB, AKB_5V"},
    {0.196, "VB_17, KBX_BX"},
    {0.2, "KB_SPA, DWK_SPA"},
    {0.241, "KBX_XPB, KBX_5V, HKBXV_B, HKBXV_5"},
    {0.252, "KB_5V, DWK_5V"},
    {0.261, "KB_SPB, DWK_SPB"},
    {0.266, "VB_20, KB_B"},
    {0.276, "UNV_22"},
    {0.324, "VB_22"},
    {0.34, "UNV_XPC, HQVC"},
    {0.377, "SK_SPC, DW_SPC, AKR_SPC, AKB_SPC"},
    {0.42, "VB_25"},
    {0.447, "KB_C"},
    {0.555, "KB_SPC, DWK_SPC"},
    {0.575, "SK_8V, DW_8V, AKR_8V, AKB_8V"},
    {0.668, "VB_32"},
    {0.693, "KB_8V, DWK_8V"},
    {0.798, "KB_D"},
    {0.958, "VB_40"},
};
// Resolved at compile time like every row map here, so a code misspelled in a list fails the build
// through the static_assert below rather than at run time.
constexpr auto kBeltMassRow = rowsBySection(kBeltMasses);
static_assert(listsEverySection(kBeltMassRow));

// mm
constexpr SectionValue kMinPulleyDiameters[] = {
    {16, "VB_5"},
    {20, "VB_6"},
    {35, "VB_8"},
    {40, "UNV_10"},
    {45, "VB_10"},
    {56, "UNV_XPZ, UNV_3V, HQVZ, 3VX"},
    {63, "SK_SPZ, SK_3V, UNV_13, DW_SPZ, DW_3V, AKR_SPZ, AKR_3V, KB_SPZ, KBX_3V, DWK_SPZ, HKBXV_3"},
    {67, "KB_3V, DWK_3V, AKB_3V"},
    {71, "VB_13, UNV_XPA, KBX_AX, HQVA"},
    {80, "KB_A"},
    {90, "SK_SPA, UNV_17, DW_SPA, AKR_SPA, KB_SPA, DWK_SPA"},
    {112, "VB_17, UNV_XPB, UNV_5V, KBX_BX, HQVB, 5VX"},
    {125, "KB_B"},
    {132, "KBX_XPB, HKBXV_B"},
    {140, "SK_SPB, SK_5V, VB_20, UNV_22, DW_SPB, DW_5V, AKR_SPB, AKR_5V, KB_5V, KBX_5V, DWK_5V, AKB_5V, HKBXV_5"},
    {160, "KB_SPB, DWK_SPB, AKB_SPB"},
    {180, "VB_22, UNV_XPC, HQVC"},
    {200, "KB_C"},
    {224, "SK_SPC, VB_25, DW_SPC, AKR_SPC"},
    {250, "KB_SPC, DWK_SPC, AKB_SPC"},
    {315, "VB_32, KB_8V, DWK_8V, AKB_8V"},
    {335, "SK_8V, DW_8V, AKR_8V"},
    {355, "KB_D"},
    {450, "VB_40"},
};
// Example: VB_13 and KBX_AX both resolve to the 71 mm entry.
constexpr auto kMinPulleyDiameterRow = rowsBySection(kMinPulleyDiameters);
static_assert(listsEverySection(kMinPulleyDiameterRow));

// m/s; every section not listed: 42
constexpr SectionValue kMaxBeltSpeeds[] = {
    {30, "VB_5, VB_6, VB_8, VB_10, VB_13, VB_17, VB_20, VB_22, VB_25, VB_32, VB_40, UNV_10, UNV_13, UNV_17, UNV_22, "
         "KB_A, KB_B, KB_C, KB_D, KBX_AX, KBX_BX"},
    {50, "HQVZ, HQVA, HQVB, HQVC, 3VX, 5VX"},
};
// No completeness check: a section absent from both lists, such as SK_SPZ, falls to
// kDefaultMaxBeltSpeed in MaxBeltSpeed and gets 42 m/s. VB_5 gets 30 and HQVZ gets 50.
constexpr auto kMaxBeltSpeedRow = rowsBySection(kMaxBeltSpeeds);
constexpr double kDefaultMaxBeltSpeed = 42;

// N; every section not listed: 0
constexpr SectionValue kTestForces[] = {
    {25, "SK_SPZ, SK_3V, VB_10, VB_13, UNV_XPZ, UNV_3V, UNV_10, UNV_13, DW_SPZ, DW_3V, AKR_SPZ, AKR_3V, KB_SPZ, "
         "DWK_SPZ, HQVZ, 3VX"},
    {50, "SK_SPA, VB_17, UNV_XPA, UNV_17, DW_SPA, AKR_SPA, KB_SPA, DWK_SPA, HQVA"},
    {75, "SK_SPB, SK_5V, VB_20, UNV_XPB, UNV_5V, DW_SPB, DW_5V, AKR_SPB, AKR_5V, HQVB, 5VX"},
    {100, "VB_22, UNV_22"},
    {125, "SK_SPC, VB_25, UNV_XPC, DW_SPC, AKR_SPC, HQVC"},
    {150, "VB_32"},
};
// Sections left out, for example KB_A or AKB_SPB, get 0 N from TestForce, which the header
// documents as no test force.
constexpr auto kTestForceRow = rowsBySection(kTestForces);

// Carries two numbers per row, so PulleyWidth reads it through lookUp with a lambda instead of
// valueOf. Its sections list is indexed by rowsBySection the same way as in the SectionValue
// tables.
struct GrooveSpacing {
    double f; // edge distance, mm
    double e; // groove spacing, mm
    std::string_view sections;
};
// Worked width: SK_SPZ with 3 grooves gives 12·(3 - 1) + 2·8 = 40 mm. VB_13 with 4 grooves gives
// 15·3 + 2·10 = 65 mm.
constexpr GrooveSpacing kGrooveSpacings[] = {
    {8, 12, "SK_SPZ, VB_10, UNV_XPZ, UNV_10, DW_SPZ, AKR_SPZ, KB_SPZ, DWK_SPZ, HQVZ"},
    {10, 15, "SK_SPA, VB_13, UNV_XPA, UNV_13, DW_SPA, AKR_SPA, KB_SPA, KBX_AX, DWK_SPA, HQVA"},
    {12.5, 19,
     "SK_SPB, VB_17, UNV_XPB, UNV_17, DW_SPB, AKR_SPB, KB_SPB, KBX_XPB, KBX_BX, DWK_SPB, AKB_SPB, HQVB, HKBXV_B"},
    {17, 25.5, "SK_SPC, VB_22, UNV_XPC, UNV_22, DW_SPC, AKR_SPC, KB_SPC, DWK_SPC, AKB_SPC, HQVC"},
    {9, 10.3, "SK_3V, UNV_3V, DW_3V, AKR_3V, KB_3V, KBX_3V, DWK_3V, AKB_3V, 3VX, HKBXV_3"},
    {13, 17.5, "SK_5V, UNV_5V, DW_5V, AKR_5V, KB_5V, KBX_5V, DWK_5V, AKB_5V, 5VX, HKBXV_5"},
    {19, 28.6, "SK_8V, DW_8V, AKR_8V, KB_8V, DWK_8V, AKB_8V"},
    {5, 6, "VB_5"},
    {6, 8, "VB_6"},
    {7, 10, "VB_8"},
    {15, 23, "VB_20"},
    {19, 29, "VB_25"},
    {24, 37, "VB_32"},
    {29, 44.5, "VB_40"},
    {9, 15.88, "KB_A"},
    {11.5, 19.05, "KB_B"},
    {16, 25.4, "KB_C"},
    {23, 36.53, "KB_D"},
};
constexpr auto kGrooveSpacingRow = rowsBySection(kGrooveSpacings);
static_assert(listsEverySection(kGrooveSpacingRow));

// mm; every section not listed: 0
constexpr SectionValue kFlatPulleyAllowances[] = {
    {7, "VB_10"},
    {10, "VB_13"},
    {12, "KB_SPZ, KB_A, DWK_SPZ"},
    {13, "VB_17, KB_3V, DWK_3V, AKB_3V"},
    {15, "KB_SPA, DWK_SPA"},
    {18, "VB_22"},
    {19, "KB_SPB, DWK_SPB, AKB_SPB"},
    {20, "KB_B"},
    {23, "VB_32, KB_5V, DWK_5V, AKB_5V"},
    {24, "KB_C"},
    {25, "VB_40"},
    {26, "KB_SPC, DWK_SPC, AKB_SPC"},
    {35, "KB_D"},
    {41, "KB_8V, DWK_8V, AKB_8V"},
};
// Sections not listed, for example SK_SPZ, get 0 mm from FlatPulleyAllowance, so d2 stays
// unchanged for them.
constexpr auto kFlatPulleyAllowanceRow = rowsBySection(kFlatPulleyAllowances);

// One row of the V-flat width allowance. FlatPulleyWidthAllowance picks one of the three allowance
// values by comparing the centre distance with lowerMm and upperMm.
struct FlatWidthAllowance {
    double belowLower;
    double withinBounds; // lower <= a <= upper
    double aboveUpper;
    // lowerMm and upperMm bound the centre distance a; both bounds belong to the middle step.
    double lowerMm;
    double upperMm;
    std::string_view sections;
};
// Every section not listed (KB_A included): 0.
constexpr FlatWidthAllowance kFlatWidthAllowances[] = {
    {20, 25, 30, 500, 750, "VB_10, VB_13, KB_SPZ, KB_SPA, KB_3V, DWK_SPZ, DWK_SPA, DWK_3V, AKB_3V"},
    {25, 35, 40, 750, 1000, "VB_17, KB_SPB, KB_5V, KB_B, DWK_SPB, DWK_5V, AKB_SPB, AKB_5V"},
    {30, 40, 50, 1000, 1250, "VB_22, KB_SPC, KB_C, DWK_SPC, AKB_SPC"},
    {40, 50, 65, 1250, 1750, "VB_32, KB_8V, KB_D, DWK_8V, AKB_8V"},
    {45, 60, 75, 1750, 2250, "VB_40"},
};
constexpr auto kFlatWidthAllowanceRow = rowsBySection(kFlatWidthAllowances);

// rowOf only fails for a number the row map does not cover. Since the static_assert demands every
// section, this value only answers numbers outside 0..78.
constexpr double kKFactorOutsideTable = 0.1;

} // namespace

// Reads the row directly instead of through valueOf, with a fixed fallback of 0.1. Example:
// section 49 (KB_A) returns 0.16.
double KFactor(int section) {
    const int row = rowOf(kKFactorRow, section);
    return row < 0 ? kKFactorOutsideTable : kKFactors[row].value;
}

// Example: section 1 (SK_SPA) returns 0.123 kg/m; a number outside the table gives kNoValue.
double BeltMassPerMetre(int section) { return valueOf(kBeltMasses, kBeltMassRow, section, kNoValue); }

// Example: section 13 (VB_20) returns 140 mm.
double MinPulleyDiameter(int section) { return valueOf(kMinPulleyDiameters, kMinPulleyDiameterRow, section, kNoValue); }

// The fallback here is 42 m/s, so every section in 0..78 has a limit.
double MaxBeltSpeed(int section) { return valueOf(kMaxBeltSpeeds, kMaxBeltSpeedRow, section, kDefaultMaxBeltSpeed); }

// The 0.0 fallback covers both unlisted sections and numbers outside 0..78.
double TestForce(int section) { return valueOf(kTestForces, kTestForceRow, section, 0.0); }

// The groove count is not checked: 1 groove gives 2·f, and 0 gives 2·f - e. Every section has a
// row, so kNoValue only comes back for a number outside the table.
double PulleyWidth(int section, int grooves) {
    return lookUp(kGrooveSpacings, kGrooveSpacingRow, section, kNoValue,
                  [grooves](const GrooveSpacing& spacing) { return spacing.e * (grooves - 1) + 2.0 * spacing.f; });
}

// Example: section 49 (KB_A) returns 12 mm.
double FlatPulleyAllowance(int section) {
    return valueOf(kFlatPulleyAllowances, kFlatPulleyAllowanceRow, section, 0.0);
}

// Example: VB_17 has bounds 750 and 1000. A centre distance of 600 mm returns 25, 750 or 1000
// returns 35, and 1000.5 returns 40.
double FlatPulleyWidthAllowance(int section, double centreDistanceMm) {
    return lookUp(kFlatWidthAllowances, kFlatWidthAllowanceRow, section, 0.0,
                  [centreDistanceMm](const FlatWidthAllowance& allowance) {
                      // Strictly below the lower bound takes the first step.
                      if (centreDistanceMm < allowance.lowerMm)
                          return allowance.belowLower;
                      // The upper bound itself still counts as within the bounds.
                      if (centreDistanceMm <= allowance.upperMm)
                          return allowance.withinBounds;
                      // Only a distance strictly above upperMm reaches this value.
                      return allowance.aboveUpper;
                  });
}

} // namespace engines
