// Tests of the centre-distance allowances x and y.
#include "engines/common/vbeltdata/vbelt_allowances.h"
#include "engines/common/vbeltdata/vbelt_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

// Takes the number findVBeltSection gives for a code, so every case below must name a code it
// finds.
int section(std::string_view code) { return *findVBeltSection(code); }

// Cases sit on either side of each row bound. SK_SPZ keeps 0.4 at 670.9 and turns to 0.6 at 671,
// and gives 5.9 at 15000 but 7.5 at 15001. A length of 0 takes the first row, and KB_SPA above its
// last bound takes the last row. AKR_SPZ and KB_SPZ give 0 where a row holds no values.
TEST(SelectXYRow, RowsByLength) {
    struct Case {
        std::string_view code;
        double lengthMm, x, y;
    };
    const Case cases[] = {
        {"SK_SPZ", 670, 0.4, 0.4},    {"SK_SPZ", 670.9, 0.4, 0.4},
        {"SK_SPZ", 671, 0.6, 0.6},    {"SK_SPZ", 15000, 5.9, 2.2},
        {"SK_SPZ", 15001, 7.5, 2.2},  {"SK_SPZ", 0, 0.4, 0.4},
        {"HQVB", 7000, 3.3, 1.4},     {"SK_SPC", 2000, 1, 1},
        {"SK_8V", 2500, 1.4, 1.6},    {"VB_13", 200, 0.2, 0.4},
        {"VB_13", 316, 0.4, 0.4},     {"VB_40", 20000, 7.5, 2.6},
        {"VB_8", 700, 0.6, 0.4},      {"UNV_22", 3000, 1.4, 1.2},
        {"AKR_SPZ", 10000, 3.1, 1.2}, {"AKR_SPZ", 10001, 0, 0}, // row 10 has no values
        {"AKR_3V", 5081, 2.6, 1.4},   {"AKR_8V", 13000, 4, 2},
        {"AKB_SPC", 13000, 4, 3.8},   {"KB_SPZ", 8001, 3.3, 2},
        {"KB_SPZ", 10160, 4.3, 2},    {"KB_SPZ", 10161, 0, 0},
        {"KB_SPZ", 18034, 0, 0},      {"KB_SPA", 18034, 7.5, 3.3},
        {"KB_SPA", 25000, 7.5, 3.3}, // above the last bound: the last row
        {"DWK_SPA", 1803, 1, 1.6},    {"KB_3V", 6350, 2.8, 1.8},
        {"KB_3V", 8001, 3.3, 2},      {"KB_3V", 8002, 4.3, 0},
        {"KB_3V", 20000, 7.5, 0},     {"KB_C", 11000, 5.3, 2.95},
        {"KB_D", 16000, 7.5, 4.6}, // values chosen where the list held none
    };
    for (const Case& c : cases) {
        const XYAllowance xy = SelectXYRow(section(c.code), c.lengthMm);
        EXPECT_DOUBLE_EQ(xy.x, c.x) << c.code << " L " << c.lengthMm;
        EXPECT_DOUBLE_EQ(xy.y, c.y) << c.code << " L " << c.lengthMm;
    }
}

// At each of six lengths from 1000 to 16000 mm, KBX_AX must give exactly the x and y of KB_A.
TEST(SelectXYRow, CoggedBandedTakesTheBandedValues) {
    for (double length : {1000.0, 2000.0, 5000.0, 9000.0, 12000.0, 16000.0}) {
        const XYAllowance kba = SelectXYRow(section("KB_A"), length);
        const XYAllowance kbx = SelectXYRow(section("KBX_AX"), length);
        EXPECT_DOUBLE_EQ(kbx.x, kba.x) << length;
        EXPECT_DOUBLE_EQ(kbx.y, kba.y) << length;
    }
}

// Section numbers −1 and 79 lie outside 0..78, and the length may be NaN or infinite. Each of
// these must give exactly 0 for the allowance, not NaN, which EXPECT_EQ against 0.0 would reject.
TEST(SelectXYRow, NoAllowanceWithoutASectionOrLength) {
    for (int s : {-1, 79}) {
        const XYAllowance xy = SelectXYRow(s, 1000);
        EXPECT_EQ(xy.x, 0.0);
        EXPECT_EQ(xy.y, 0.0);
    }
    EXPECT_EQ(SelectXYRow(0, NAN).x, 0.0);
    EXPECT_EQ(SelectXYRow(0, INFINITY).y, 0.0);
}

} // namespace
} // namespace engines
