// Tests of the per-section data and the small helpers of the design.
#include "engines/common/vbeltdata/belt_helpers.h"
#include "engines/common/vbeltdata/vbelt_section_data.h"
#include "engines/common/vbeltdata/vbelt_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

int section(std::string_view code) { return *findVBeltSection(code); }

// Traced through trunc(x − 0.1) + 1: 2.09 gives trunc(1.99) + 1 = 2, 2.1 gives trunc(2.0) + 1 = 3,
// and 0.05 gives trunc(−0.05) = 0, so 1. Infinity stays infinite.
TEST(BeltHelpers, RoundUpCount) {
    const std::pair<double, double> cases[] = {{2.05, 2}, {2.09, 2}, {2.1, 3}, {2.11, 3},
                                               {0.5, 1},  {0.05, 1}, {7.0, 7}};
    for (auto [computed, expected] : cases)
        EXPECT_DOUBLE_EQ(RoundUpCount(computed), expected) << computed;
    EXPECT_FALSE(std::isfinite(RoundUpCount(INFINITY)));
}

// Mode 3 allows a difference of 0.00001, so 2.000001 and 1.999995 pass while 2.0001 fails. Modes
// 0, 4 and −7 pass any value. NaN fails mode 1 because every comparison with NaN is false.
TEST(BeltHelpers, MeetsLimitMode) {
    struct Case {
        double value;
        int mode;
        double limit;
        bool passes;
    };
    const Case cases[] = {
        {2.000001, 3, 2, true}, {2.0001, 3, 2, false}, {1.999995, 3, 2, true}, {5, 1, 5, true},
        {4.9, 1, 5, false},     {5, 2, 5, true},       {5.1, 2, 5, false},     {1e9, 0, 1, true},
        {1e9, 4, 1, true},      {-1, -7, 1, true},     {NAN, 1, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeetsLimitMode(c.value, c.mode, c.limit), c.passes) << c.value << " mode " << c.mode;
}

// The belt weight is z·m·L/1000: 3 × 0.074 × 1000 / 1000 = 0.222, for a total of 6.722 kg. A zero
// pulley weight or zero belts gives 0.
TEST(BeltHelpers, DriveWeight) {
    EXPECT_DOUBLE_EQ(DriveWeight(2.5, 4.0, 0.074, 1000, 3), 2.5 + 4.0 + 3 * 0.074);
    EXPECT_DOUBLE_EQ(DriveWeight(0.0, 4.0, 0.074, 1000, 3), 0.0); // a missing pulley weight gives no total
    EXPECT_DOUBLE_EQ(DriveWeight(2.5, 0.0, 0.074, 1000, 3), 0.0);
    EXPECT_DOUBLE_EQ(DriveWeight(2.5, 4.0, 0.074, 1000, 0), 0.0);
}

// Values where neighbouring rows or look-alike sections differ.
TEST(SectionData, ValuesOfLookAlikeSections) {
    struct Case {
        std::string_view code;
        double kFactor, mass, minDiameter, maxSpeed, testForce, flatAllowance;
    };
    // Look-alike pairs differ in few fields. KB_SPZ and DWK_SPZ share every value, and DWK_SPC
    // differs from KB_SPC only in the k factor (0.37 against 0.55). KBX_AX keeps the k factor of
    // KB_A but has another mass and minimum diameter, and no flat allowance.
    const Case cases[] = {
        {"SK_SPZ", 0.07, 0.074, 63, 42, 25, 0}, {"KB_SPZ", 0.12, 0.1, 63, 42, 25, 12},
        {"DWK_SPZ", 0.12, 0.1, 63, 42, 25, 12}, {"KB_SPB", 0.25, 0.261, 160, 42, 0, 19},
        {"KB_5V", 0.25, 0.252, 140, 42, 0, 23}, {"KB_SPC", 0.55, 0.555, 250, 42, 0, 26},
        {"KB_8V", 0.69, 0.693, 315, 42, 0, 41}, {"DWK_SPC", 0.37, 0.555, 250, 42, 0, 26},
        {"VB_13", 0.11, 0.109, 71, 30, 25, 10}, {"UNV_13", 0.1, 0.099, 63, 30, 25, 0},
        {"KB_A", 0.16, 0.163, 80, 30, 0, 12},   {"KBX_AX", 0.16, 0.109, 71, 30, 0, 0},
        {"KBX_BX", 0.45, 0.196, 112, 30, 0, 0}, {"HQVA", 0.11, 0.111, 71, 50, 50, 0},
        {"5VX", 0.18, 0.183, 112, 50, 75, 0},   {"HKBXV_5", 0.25, 0.241, 140, 42, 0, 0},
        {"VB_40", 1.03, 0.958, 450, 30, 0, 25}, {"VB_5", 0.02, 0.018, 16, 30, 0, 0},
        {"AKR_8V", 0.56, 0.575, 335, 42, 0, 0}, {"AKB_8V", 0.56, 0.575, 315, 42, 0, 41},
    };
    for (const Case& c : cases) {
        const int s = section(c.code);
        EXPECT_DOUBLE_EQ(KFactor(s), c.kFactor) << c.code;
        EXPECT_DOUBLE_EQ(BeltMassPerMetre(s), c.mass) << c.code;
        EXPECT_DOUBLE_EQ(MinPulleyDiameter(s), c.minDiameter) << c.code;
        EXPECT_DOUBLE_EQ(MaxBeltSpeed(s), c.maxSpeed) << c.code;
        EXPECT_DOUBLE_EQ(TestForce(s), c.testForce) << c.code;
        EXPECT_DOUBLE_EQ(FlatPulleyAllowance(s), c.flatAllowance) << c.code;
    }
}

// SK_SPZ grows from 16 mm for one belt to 40 for three. SK_3V with four belts expects 3 × 10.3 +
// 18 = 48.9, and KB_D with two expects 36.53 + 46 = 82.53.
TEST(SectionData, PulleyWidth) {
    EXPECT_DOUBLE_EQ(PulleyWidth(section("SK_SPZ"), 1), 16);
    EXPECT_DOUBLE_EQ(PulleyWidth(section("SK_SPZ"), 3), 40);
    EXPECT_DOUBLE_EQ(PulleyWidth(section("SK_3V"), 4), 3 * 10.3 + 18);
    EXPECT_DOUBLE_EQ(PulleyWidth(section("KB_D"), 2), 36.53 + 46);
    EXPECT_DOUBLE_EQ(PulleyWidth(section("VB_40"), 1), 58);
}

// The allowance steps with the centre distance. VB_13 takes 20 at 499, 25 from 500 through 750,
// and 30 at 751. KB_A and SK_SPZ give 0 at the tested distances.
TEST(SectionData, FlatPulleyWidthAllowanceByCentreDistance) {
    struct Case {
        std::string_view code;
        double a, expected;
    };
    const Case cases[] = {
        {"VB_13", 499, 20},  {"VB_13", 500, 25},  {"VB_13", 750, 25},  {"VB_13", 751, 30}, {"KB_8V", 1249, 40},
        {"KB_8V", 1750, 50}, {"KB_8V", 1751, 65}, {"VB_40", 3000, 75}, {"KB_A", 100, 0},   {"SK_SPZ", 2000, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FlatPulleyWidthAllowance(section(c.code), c.a), c.expected) << c.code << " a " << c.a;
}

// Outside the table KFactor falls back to 0.1, while every other lookup gives NaN for −1, 79 and
// 1000. A k factor alone therefore does not show that a section number is bad.
TEST(SectionData, SectionsOutsideTheTable) {
    EXPECT_DOUBLE_EQ(KFactor(79), 0.1);
    EXPECT_DOUBLE_EQ(KFactor(-1), 0.1);
    for (int s : {-1, 79, 1000}) {
        EXPECT_TRUE(std::isnan(BeltMassPerMetre(s)));
        EXPECT_TRUE(std::isnan(MinPulleyDiameter(s)));
        EXPECT_TRUE(std::isnan(MaxBeltSpeed(s)));
        EXPECT_TRUE(std::isnan(TestForce(s)));
        EXPECT_TRUE(std::isnan(PulleyWidth(s, 2)));
        EXPECT_TRUE(std::isnan(FlatPulleyAllowance(s)));
        EXPECT_TRUE(std::isnan(FlatPulleyWidthAllowance(s, 600)));
    }
}

} // namespace
} // namespace engines
