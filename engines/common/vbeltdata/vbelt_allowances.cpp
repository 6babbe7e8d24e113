// The length bounds and x/y values of the V-belt sections.
#include "engines/common/vbeltdata/vbelt_allowances.h"

#include "engines/common/vbeltdata/section_lists.h"

#include <cmath>
#include <span>

namespace engines {

namespace {

using vbelt_detail::listsEverySection;
using vbelt_detail::rowOf;
using vbelt_detail::rowsBySection;

// Row families: row k applies up to and including bound k; above the last bound the family's last row.
// The banded small family has as many rows as bounds: lengths above 18034 mm keep its last row, the
// allowance of the longest belts, rather than falling back to the allowance of the shortest ones.
constexpr double kXYBoundsMetricNarrow[] = {670,  1000, 1250, 1800,  2240,  3000, 4000,
                                            5000, 6300, 8000, 10000, 12500, 15000};
// Every family except the banded small one has a rowCount one above its bound count; here 12
// bounds give 13 rows, so lengths above 15240 mm get a row of their own.
constexpr double kXYBoundsInchNarrow[] = {1016, 1206, 1803, 2159, 2997, 4064, 5080, 6350, 8001, 10160, 12700, 15240};
constexpr double kXYBoundsClassical[] = {200,  250,  315,  670,  1000, 1250,  1800,  2240,
                                         3000, 4000, 5000, 6300, 8000, 10000, 12500, 15000};
constexpr double kXYBoundsAkrSmall[] = {1250, 1800, 2240, 3000, 4000, 5000, 6300, 8000, 10000};
constexpr double kXYBoundsAkrSpb[] = {1800, 2240, 3000, 4000, 5000, 6300, 8000, 10000, 12500};
constexpr double kXYBoundsAkrSpc[] = {2240, 3000, 4000, 5000, 6300, 8000, 10000, 12500};
constexpr double kXYBoundsAkr3V[] = {1206, 1803, 2159, 2997, 4064, 5080};
constexpr double kXYBoundsAramid5V[] = {1803, 2159, 2997, 4064, 5080, 6350, 8001, 10160, 12700};
constexpr double kXYBoundsAramid8V[] = {2997, 4064, 5080, 6350, 8001, 10160, 12700};
constexpr double kXYBoundsBandedSmall[] = {1803, 2159, 2997, 4064, 5080, 6350, 8001, 10160, 12700, 15240, 18034};
constexpr double kXYBoundsBanded[] = {1803, 2159, 2997, 4064, 5080, 6350, 8001, 10160, 12700, 15240};
constexpr double kXYBoundsBandedClassical[] = {1800, 2240, 3000, 4000, 5000, 6300, 8000, 10000, 12500, 15000};
constexpr double kXYBoundsAkb3V[] = {1803, 2159, 2997, 4064, 5080, 6350, 8001, 10160};

// Ties a list of ascending length bounds to the sections that use it; rowCount caps the row
// rowOfLength can return.
struct RowFamily {
    std::span<const double> boundsMm;
    int rowCount;
    // Comma-separated section codes from which the section-to-row lookup below is built.
    std::string_view sections;
};
constexpr RowFamily
    kRowFamilies[] =
        {
            {kXYBoundsMetricNarrow, 14,
             "SK_SPZ, SK_SPA, SK_SPB, SK_SPC, UNV_XPZ, UNV_XPA, UNV_XPB, UNV_XPC, DW_SPZ, DW_SPA, DW_SPB, DW_SPC, "
             "HQVZ, HQVA, HQVB, HQVC"}, // metric narrow
            {kXYBoundsInchNarrow, 13,
             "SK_3V, SK_5V, SK_8V, UNV_3V, UNV_5V, DW_3V, DW_5V, DW_8V, 3VX, 5VX"}, // inch narrow
            {kXYBoundsClassical, 17,
             "VB_5, VB_6, VB_8, VB_10, VB_13, VB_17, VB_20, VB_22, VB_25, VB_32, VB_40, UNV_10, UNV_13, UNV_17, "
             "UNV_22"},                                                     // classical
            {kXYBoundsAkrSmall, 10, "AKR_SPZ, AKR_SPA"},                    // AKR small
            {kXYBoundsAkrSpb, 10, "AKR_SPB"},                               // AKR_SPB
            {kXYBoundsAkrSpc, 9, "AKR_SPC"},                                // AKR_SPC
            {kXYBoundsAkr3V, 7, "AKR_3V"},                                  // AKR_3V
            {kXYBoundsAramid5V, 10, "AKR_5V, AKB_SPB, AKB_5V"},             // aramid 5V
            {kXYBoundsAramid8V, 8, "AKR_8V, AKB_SPC, AKB_8V"},              // aramid 8V
            {kXYBoundsBandedSmall, 11, "KB_SPZ, KB_SPA, DWK_SPZ, DWK_SPA"}, // banded small
            {kXYBoundsBanded, 11,
             "KB_SPB, KB_SPC, KB_3V, KB_5V, KB_8V, KBX_XPB, KBX_3V, KBX_5V, DWK_SPB, DWK_SPC, DWK_3V, DWK_5V, DWK_8V, "
             "HKBXV_B, HKBXV_3, HKBXV_5"},                                            // banded
            {kXYBoundsBandedClassical, 11, "KB_A, KB_B, KB_C, KB_D, KBX_AX, KBX_BX"}, // banded classical
            {kXYBoundsAkb3V, 9, "AKB_3V"},                                            // AKB_3V
};
// Maps a section number to its index in kRowFamilies and is built at compile time. SelectXYRow
// reads a negative result from rowOf as an unknown section.
constexpr auto kRowFamilyRow = rowsBySection(kRowFamilies);
// The build stops unless listsEverySection accepts the lookup.
static_assert(listsEverySection(kRowFamilyRow));

// x/y by row (row 1 first). Two values are set here where the list held none that fits: y of KB_C in row 9 is
// the mean of its neighbours (2.6 and 3.3), y of KB_D in row 11 continues the step of rows 9 to 10 (4, 4.3).
constexpr XYAllowance kXYSkSpz[] = {{0.4, 0.4}, {0.6, 0.6}, {0.8, 0.6}, {1, 0.8},   {1, 0.8},   {1.4, 0.8}, {1.8, 0.8},
                                    {2.2, 0.8}, {2.8, 1},   {3.3, 1},   {4.3, 1.2}, {5.3, 1.8}, {5.9, 2.2}, {7.5, 2.2}};
// Same x column as kXYSkSpz row for row; only y differs.
constexpr XYAllowance kXYSkSpb[] = {{0.4, 0.4}, {0.6, 0.6}, {0.8, 0.6}, {1, 0.8},   {1, 0.8},   {1.4, 0.8}, {1.8, 0.8},
                                    {2.2, 1},   {2.8, 1.2}, {3.3, 1.4}, {4.3, 1.4}, {5.3, 1.4}, {5.9, 1.8}, {7.5, 1.8}};
constexpr XYAllowance kXYSkSpc[] = {{0.4, 0.4}, {0.6, 0.6}, {0.8, 0.6}, {1, 0.8},   {1, 1},     {1.4, 0.8}, {1.8, 1.2},
                                    {2.2, 1.2}, {2.8, 1.4}, {3.3, 1.6}, {4.3, 1.8}, {5.3, 1.8}, {5.9, 2.2}, {7.5, 2.2}};
// The inch narrow tables hold 13 rows to match kXYBoundsInchNarrow and start at x 0.6 where the
// metric tables start at 0.4.
constexpr XYAllowance kXYSk3V[] = {{0.6, 0.6}, {0.8, 0.6}, {1, 0.8}, {1, 0.8}, {1.4, 0.8}, {1.8, 0.8}, {2.2, 0.8},
                                   {2.8, 1.8}, {3.3, 1.8}, {4.3, 2}, {5.3, 2}, {5.9, 2.4}, {7.5, 2.4}};
constexpr XYAllowance kXYSk5V[] = {{0.6, 0.6}, {0.8, 0.6}, {1, 0.8},   {1, 0.8},   {1.4, 0.8}, {1.8, 0.8}, {2.2, 1},
                                   {2.8, 1.2}, {3.3, 1.4}, {4.3, 1.4}, {5.3, 1.4}, {5.9, 1.8}, {7.5, 1.8}};
constexpr XYAllowance kXYSk8V[] = {{0.6, 0.6}, {0.8, 0.6}, {1, 0.8}, {1, 0.8}, {1.4, 1.6}, {1.8, 1.6}, {2.2, 1.6},
                                   {2.8, 1.8}, {3.3, 1.8}, {4.3, 2}, {5.3, 2}, {5.9, 2.4}, {7.5, 2.4}};
// Classical tables hold 17 rows, one for each row of kXYBoundsClassical. The first three rows, for
// lengths up to 200, 250 and 315 mm, share the same x/y.
constexpr XYAllowance kXYVb5[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.6},
                                  {1, 0.8},   {1, 0.8},   {1.4, 0.8}, {1.8, 0.8}, {2.2, 0.8}, {2.8, 0.8},
                                  {3.3, 0.8}, {4.3, 1},   {5.3, 1.2}, {5.9, 1.6}, {7.5, 1.6}};
constexpr XYAllowance kXYVb8[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.4}, {0.8, 0.6},
                                  {1, 0.6},   {1, 0.8},   {1.4, 0.8}, {1.8, 0.8}, {2.2, 0.8}, {2.8, 0.8},
                                  {3.3, 0.8}, {4.3, 1},   {5.3, 1.2}, {5.9, 1.6}, {7.5, 1.6}};
constexpr XYAllowance kXYVb17[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.6},
                                   {1, 0.8},   {1, 0.8},   {1.4, 0.8}, {1.8, 0.8}, {2.2, 0.8}, {2.8, 1},
                                   {3.3, 1},   {4.3, 1},   {5.3, 1.2}, {5.9, 1.6}, {7.5, 1.6}};
constexpr XYAllowance kXYVb20[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.8},
                                   {1, 0.8},   {1, 1},     {1.4, 1},   {1.8, 1},   {2.2, 1.2}, {2.8, 1.4},
                                   {3.3, 1.6}, {4.3, 1.6}, {5.3, 1.6}, {5.9, 2},   {7.5, 2}};
constexpr XYAllowance kXYVb22[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.8},
                                   {1, 1},     {1, 1},     {1.4, 1.2}, {1.8, 1.2}, {2.2, 1.2}, {2.8, 1.4},
                                   {3.3, 1.6}, {4.3, 1.8}, {5.3, 1.8}, {5.9, 2.2}, {7.5, 2.2}};
constexpr XYAllowance kXYVb25[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.8},
                                   {1, 1},     {1, 1.2},   {1.4, 1.2}, {1.8, 1.2}, {2.2, 1.2}, {2.8, 1.4},
                                   {3.3, 1.6}, {4.3, 1.8}, {5.3, 1.8}, {5.9, 2.2}, {7.5, 2.2}};
constexpr XYAllowance kXYVb32[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.8},
                                   {1, 1},     {1, 1.4},   {1.4, 1.4}, {1.8, 1.4}, {2.2, 1.4}, {2.8, 1.6},
                                   {3.3, 1.8}, {4.3, 1.8}, {5.3, 2},   {5.9, 2.4}, {7.5, 2.4}};
constexpr XYAllowance kXYVb40[] = {{0.2, 0.4}, {0.2, 0.4}, {0.2, 0.4}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.8},
                                   {1, 1},     {1, 1.4},   {1.4, 1.6}, {1.8, 1.6}, {2.2, 1.6}, {2.8, 1.8},
                                   {3.3, 2},   {4.3, 2},   {5.3, 2.2}, {5.9, 2.6}, {7.5, 2.6}};
// Nine values against the ten rows of kXYBoundsAkrSmall, so a length above 10000 mm reaches row 10
// and SelectXYRow gives 0/0.
constexpr XYAllowance kXYAkrSpz[] = {{0.8, 0.6}, {0.8, 0.8}, {0.8, 0.8}, {1, 0.8},  {1.4, 0.8},
                                     {1.6, 0.8}, {2.2, 1},   {2.6, 1},   {3.1, 1.2}};
// AKR_SPB and AKR_5V both use these nine values, in families of ten rows each. Lengths above 12500
// mm and above 12700 mm, respectively, give 0/0.
constexpr XYAllowance kXYAkrSpb[] = {{0.8, 0.8}, {0.8, 0.8}, {1, 0.8},   {1.4, 0.8}, {1.6, 1},
                                     {2.2, 1.2}, {2.6, 1.4}, {3.1, 1.4}, {4, 1.4}};
// Eight values against the nine rows of kXYBoundsAkrSpc, so lengths above 12500 mm give 0/0.
constexpr XYAllowance kXYAkrSpc[] = {{0.8, 1},   {1, 1.2},   {1.4, 1.2}, {1.6, 1.2},
                                     {2.2, 1.4}, {2.6, 1.6}, {3.1, 1.8}, {4, 1.8}};
constexpr XYAllowance kXYAkr3V[] = {{0.8, 0.6}, {0.8, 0.8}, {0.8, 0.8}, {1, 0.8}, {1.4, 0.8}, {1.6, 0.8}, {2.6, 1.4}};
// Eight values for the eight rows of the aramid 8V family. The last two rows are equal, so every
// length above 10160 mm gets 4/2.
constexpr XYAllowance kXYAkr8V[] = {{1, 1.6}, {1.4, 1.6}, {1.6, 1.6}, {2.2, 1.8}, {2.6, 1.8}, {3.1, 2}, {4, 2}, {4, 2}};
// Eight values for a family of 11 rows, so KB_SPZ and DWK_SPZ give 0/0 from row 9 on, that is for
// lengths above 8001 mm.
constexpr XYAllowance kXYKbSpz[] = {{1, 1.4},   {1, 1.4},   {1.4, 1.4}, {1.8, 1.4},
                                    {2.2, 1.6}, {2.8, 1.8}, {3.3, 2},   {4.3, 2}};
constexpr XYAllowance kXYKbSpa[] = {{1, 1.6},   {1, 1.6},   {1.4, 1.6}, {1.8, 1.6}, {2.2, 1.8}, {2.8, 2},
                                    {3.3, 2.2}, {4.3, 2.2}, {5.3, 2.6}, {5.9, 2.8}, {7.5, 3.3}};
constexpr XYAllowance kXYKbSpb[] = {{1, 1.6},   {1, 1.6},   {1.4, 1.6}, {1.8, 1.6}, {2.2, 1.8}, {2.8, 2},
                                    {3.3, 2.2}, {4.3, 2.2}, {5.3, 2.4}, {5.9, 2.8}, {7.5, 3.3}};
constexpr XYAllowance kXYKbSpc[] = {{1, 1.4},   {1, 1.4},   {1.4, 3.1}, {1.8, 3.1}, {2.2, 3.3}, {2.8, 3.3},
                                    {3.3, 3.8}, {4.3, 3.8}, {5.3, 3.8}, {5.9, 4.1}, {7.5, 4.8}};
constexpr XYAllowance kXYKb3V[] = {{1, 1.4}, {1, 1.4}, {1.4, 1.4}, {1.8, 1.4}, {2.2, 1.6}, {2.8, 1.8},
                                   {3.3, 2}, {4.3, 0}, {5.3, 0},   {5.9, 0},   {7.5, 0}};
constexpr XYAllowance kXYKbA[] = {{1, 1.2},   {1, 1.2},   {1.4, 1.2}, {1.8, 1.2}, {2.2, 1.2}, {2.8, 1.4},
                                  {3.3, 1.8}, {4.3, 1.8}, {5.3, 2},   {5.9, 2.4}, {7.5, 2.8}};
constexpr XYAllowance kXYKbB[] = {{1, 1.4},   {1, 1.4},   {1.4, 1.4}, {1.8, 1.4}, {2.2, 1.6}, {2.8, 1.8},
                                  {3.3, 2.2}, {4.3, 2.2}, {5.3, 2.4}, {5.9, 2.8}, {7.5, 3.3}};
constexpr XYAllowance kXYKbC[] = {{1, 1.4},   {1, 1.4},   {1.4, 2},    {1.8, 2},   {2.2, 2.2}, {2.8, 2.4},
                                  {3.3, 2.6}, {4.3, 2.6}, {5.3, 2.95}, {5.9, 3.3}, {7.5, 3.8}};
constexpr XYAllowance kXYKbD[] = {{1, 1.4}, {1, 1.4}, {1.4, 3.3}, {1.8, 3.3}, {2.2, 3.6}, {2.8, 3.6},
                                  {3.3, 4}, {4.3, 4}, {5.3, 4},   {5.9, 4.3}, {7.5, 4.6}};
// Nine values for the ten rows of the aramid 5V family, so AKB_SPB and AKB_5V give 0/0 above 12700
// mm.
constexpr XYAllowance kXYAkbSpb[] = {{0.8, 1.6}, {0.8, 1.6}, {1, 1.6},   {1.4, 1.6}, {1.6, 1.8},
                                     {2.2, 2},   {2.6, 2.2}, {3.1, 2.2}, {4, 2.4}};
// Eight values for the eight aramid 8V rows. The last two rows are equal, so AKB_SPC and AKB_8V
// get 4/3.8 for every length above 10160 mm.
constexpr XYAllowance kXYAkbSpc[] = {{1, 3.1},   {1.4, 3.1}, {1.6, 3.3}, {2.2, 3.3},
                                     {2.6, 3.8}, {3.1, 3.8}, {4, 3.8},   {4, 3.8}};
// Nine values for the nine rows of kXYBoundsAkb3V.
constexpr XYAllowance kXYAkb3V[] = {{0.8, 1.4}, {0.8, 1.4}, {1, 1.4}, {1.4, 1.4}, {1.6, 1.6},
                                    {2.2, 1.8}, {2.6, 2},   {3.1, 2}, {4, 2.4}};

// Ties a table of x/y rows to the sections that share it. The table is chosen apart from the
// section's length family, so its size need not match the family's rowCount.
struct SectionAllowances {
    std::span<const XYAllowance> rows;
    std::string_view sections;
};
constexpr SectionAllowances kSectionAllowances[] = {
    {kXYSkSpz, "SK_SPZ, SK_SPA, UNV_XPZ, UNV_XPA, DW_SPZ, DW_SPA, HQVZ, HQVA"},
    {kXYSkSpb, "SK_SPB, UNV_XPB, DW_SPB, HQVB"},
    {kXYSkSpc, "SK_SPC, UNV_XPC, DW_SPC, HQVC"},
    {kXYSk3V, "SK_3V, UNV_3V, DW_3V, 3VX"},
    {kXYSk5V, "SK_5V, UNV_5V, DW_5V, 5VX"},
    {kXYSk8V, "SK_8V, DW_8V"},
    {kXYVb5, "VB_5, VB_6, VB_10, VB_13, UNV_10, UNV_13"},
    {kXYVb8, "VB_8"},
    {kXYVb17, "VB_17, UNV_17"},
    {kXYVb20, "VB_20"},
    {kXYVb22, "VB_22, UNV_22"},
    {kXYVb25, "VB_25"},
    {kXYVb32, "VB_32"},
    {kXYVb40, "VB_40"},
    {kXYAkrSpz, "AKR_SPZ, AKR_SPA"},
    {kXYAkrSpb, "AKR_SPB, AKR_5V"},
    {kXYAkrSpc, "AKR_SPC"},
    {kXYAkr3V, "AKR_3V"},
    {kXYAkr8V, "AKR_8V"},
    {kXYKbSpz, "KB_SPZ, DWK_SPZ"},
    {kXYKbSpa, "KB_SPA, DWK_SPA"},
    {kXYKbSpb, "KB_SPB, KB_5V, KBX_XPB, KBX_5V, DWK_SPB, DWK_5V, HKBXV_B, HKBXV_5"},
    {kXYKbSpc, "KB_SPC, KB_8V, DWK_SPC, DWK_8V"},
    {kXYKb3V, "KB_3V, KBX_3V, DWK_3V, HKBXV_3"},
    {kXYKbA, "KB_A, KBX_AX"},
    {kXYKbB, "KB_B, KBX_BX"},
    {kXYKbC, "KB_C"},
    {kXYKbD, "KB_D"},
    {kXYAkbSpb, "AKB_SPB, AKB_5V"},
    {kXYAkbSpc, "AKB_SPC, AKB_8V"},
    {kXYAkb3V, "AKB_3V"},
};
// Maps a section number to its index in kSectionAllowances and is built at compile time; the build
// stops unless listsEverySection accepts it.
constexpr auto kAllowanceRow = rowsBySection(kSectionAllowances);
static_assert(listsEverySection(kAllowanceRow));

// The row (1-based) of a whole-number length in a family.
int rowOfLength(const RowFamily& family, double wholeLengthMm) {
    // Counts the bounds that lie below the length. In the metric narrow family 670 gives row 1
    // (670 >= 670), 671 gives row 2, and 15001 passes every bound and reaches row 14.
    int row = 1;
    for (double bound : family.boundsMm) {
        if (bound >= wholeLengthMm)
            return row;
        ++row;
    }
    // After the loop, row is one more than the bound count and rowCount caps it. Only the banded
    // small family is affected: 12 becomes 11.
    return family.rowCount < row ? family.rowCount : row;
}

} // namespace

XYAllowance SelectXYRow(int section, double lengthMm) {
    const int familyRow = rowOf(kRowFamilyRow, section);
    // The family lookup also serves as the range check on section; a NaN or infinite length gives
    // 0/0.
    if (familyRow < 0 || !std::isfinite(lengthMm))
        return {};
    // Truncation keeps only the whole millimetres, so 670.9 counts as 670 and stays in row 1; zero
    // and negative lengths also fall in row 1.
    const int row = rowOfLength(kRowFamilies[familyRow], std::trunc(lengthMm));
    // kAllowanceRow is indexed without a check; this is only reached after the familyRow check has
    // turned away unknown sections.
    const std::span<const XYAllowance> values = kSectionAllowances[kAllowanceRow[section]].rows;
    // A row past the end of the section's own table, as for KB_SPZ above 8001 mm, gives the
    // default 0/0.
    if (row > static_cast<int>(values.size()))
        return {};
    // Rows count from 1, hence row - 1.
    return values[row - 1];
}

} // namespace engines
