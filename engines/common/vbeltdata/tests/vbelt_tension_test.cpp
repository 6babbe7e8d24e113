// Tests of the deflection steps and the R values.
#include "engines/common/vbeltdata/vbelt_sections.h"
#include "engines/common/vbeltdata/vbelt_tension.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

// Turns a section code into its number; every code in the cases below must be one findVBeltSection
// knows, because the optional is dereferenced without a check.
int section(std::string_view code) { return *findVBeltSection(code); }

struct TensionCase {
    std::string_view code;
    double tensionN, expected;
};

// The cases pin the step edges. For SK_SPZ a tension of 150 still gives 2.68 and 151 gives 2.38,
// so a tension equal to a bound takes the lower step. Tensions at or below 100 give 0, and one far
// above the last bound (5000) gives 1.
TEST(DeflectionPer100, StepsTakeTheLowerStepOnABound) {
    const TensionCase cases[] = {
        {"SK_SPZ", 100, 0},   {"SK_SPZ", 100.5, 2.68}, {"SK_SPZ", 150, 2.68},  {"SK_SPZ", 151, 2.38},
        {"SK_SPZ", 5000, 1},  {"SK_SPZ", 0, 0},        {"KB_SPZ", 151, 2.38},  {"VB_25", 360, 4.8},
        {"VB_25", 361, 4.62}, {"VB_32", 355, 4.8}, // the bound is 360, not 350
        {"SK_SPB", 150, 4.8}, {"SK_SPB", 201, 4.48},   {"AKR_8V", 1700, 2.12}, {"AKR_8V", 1801, 1},
        {"HQVC", 1751, 1.66}, {"UNV_10", 301, 1},      {"KB_SPB", 500, 0},     {"HKBXV_5", 500, 0},
        {"VB_5", 500, 0}, // sections without steps
    };
    for (const TensionCase& c : cases)
        EXPECT_DOUBLE_EQ(DeflectionPer100(section(c.code), c.tensionN), c.expected) << c.code << " T " << c.tensionN;
    // A section number outside the table gives NaN, which keeps it apart from the 0 of a listed
    // section without steps.
    EXPECT_TRUE(std::isnan(DeflectionPer100(79, 200)));
}

TEST(RValue, PiecewiseLinearWithItsOwnStartingValues) {
    const TensionCase cases[] = {
        {"SK_SPZ", 49.9, 0},    {"SK_SPZ", 50, 0.8},
        {"SK_SPZ", 62.5, 1.0},  {"SK_SPZ", 450, 8.7},
        {"SK_SPZ", 500, 10},    {"SK_SPZ", 5000, 217},
        {"HKBXV_3", 50, 0.8},   {"SK_SPA", 201, 1.6 + 0.4 / 25}, // the interval above 200 starts at 1.6, not 1.8
        {"SK_SPC", 650, 2.2},   {"SK_SPC", 675, 2.35},           // ... above 650 at 2.3
        {"SK_8V", 1475, 3.95},  {"SK_8V", 1500, 4.1},
        {"SK_8V", 1525, 4.3},   {"SK_8V", 1675, 4.85},
        {"SK_8V", 1850, 5.5},   {"SK_8V", 1250, 3.1},
        {"VB_13", 3200, 32.8},  {"VB_22", 299, 0},
        {"KB_C", 325, 1.7},     {"DWK_SPC", 625, 2.32},
        {"DWK_8V", 2200, 8.25}, {"AKR_SPZ", 1000, 0},
        {"VB_5", 1000, 0},      {"AKB_8V", 1000, 0}, // sections without nodes
    };
    for (const TensionCase& c : cases)
        EXPECT_NEAR(RValue(section(c.code), c.tensionN), c.expected, 1e-9) << c.code << " T " << c.tensionN;
    // This is checked on its own because 451 gives less than the 8.7 at 450, so the values jump
    // down across that node.
    EXPECT_NEAR(RValue(section("SK_SPZ"), 451), 7.746, 1e-9);
    EXPECT_TRUE(std::isnan(RValue(-1, 200)));
}

} // namespace
} // namespace engines
