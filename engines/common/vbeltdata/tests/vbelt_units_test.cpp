// Tests of the unit decision and the conversion of inputs and solutions.
#include "engines/common/vbeltdata/vbelt_sections.h"
#include "engines/common/vbeltdata/vbelt_units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace engines {
namespace {

using Flags = std::array<int, kVBeltSectionCount>;

// Builds flags with 1 at each listed section and 0 everywhere else; an empty list gives all zeros,
// the case with no section enabled.
Flags only(std::initializer_list<std::string_view> codes) {
    Flags flags{};
    for (std::string_view code : codes)
        flags[*findVBeltSection(code)] = 1;
    return flags;
}

// The input values make each conversion factor plain in the result. The tests read the members
// after the conversion, so the object fields() returns is taken to refer to them and the
// conversion writes back through it.
struct Inputs {
    double P = 10000, a = 500, d1val = 4, d2val = 8, amax = 600, amin = 400, lVal = 40;
    double bbval = 2, w1val = 1, w2val = 1.5, abval = 100, M1 = 10;
    VBeltInputFields fields() { return {P, a, d1val, d2val, amax, amin, lVal, bbval, w1val, w2val, abval, M1}; }
};

// The values are picked to come out round: dw1 254 and b2 50.8 are 10 and 2 times 25.4, so
// dividing by 25.4 gives whole numbers.
struct Solution {
    double dw1 = 254, dw2 = 508, lth = 1010, lwst = 1000, ltrum = 300, anom = 400, v = 10, T = 100, Fp = 25;
    double sa = 1000, sadyn = 1200, power = 7457, PN = 2.5, Ea = 3, EaEin = 4, R = 8, REin = 9, b2 = 50.8;
    double gewic = 3;
    VBeltSolutionFields fields(int section) {
        return {section, dw1,   dw2,   lth, lwst, ltrum, anom, v,    T,  Fp,
                sa,      sadyn, power, PN,  Ea,   EaEin, R,    REin, b2, gewic};
    }
};

TEST(VBeltUnits, EnabledSectionsDecideTheLengthUnit) {
    struct Case {
        std::initializer_list<std::string_view> codes;
        bool inch, classical, lengthsInInch;
    };
    // Inch sections set lengthsInInch without classicalSection. Any classical section sets both,
    // even when a metric section is enabled beside it (SK_SPZ with VB_5).
    const Case cases[] = {
        {{}, false, false, false},       {{"SK_SPZ", "UNV_XPC", "HQVB", "KB_SPZ"}, false, false, false},
        {{"SK_3V"}, true, false, true},  {{"HKBXV_5"}, true, false, true},
        {{"AKB_8V"}, true, false, true}, {{"VB_13"}, false, true, true},
        {{"KBX_BX"}, false, true, true}, {{"SK_SPZ", "VB_5"}, false, true, true},
    };
    for (const Case& c : cases) {
        const Flags flags = only(c.codes);
        EXPECT_EQ(HasInchSection(flags), c.inch);
        EXPECT_EQ(HasClassicalSection(flags), c.classical);
        const VBeltUnitChoice choice = ChooseVBeltUnits(flags);
        EXPECT_EQ(choice.lengthsInInch, c.lengthsInInch);
        EXPECT_EQ(choice.classicalSection, c.classical);
    }
    // A short run of flags counts the missing ones as not set.
    const int shortFlags[] = {0, 0, 0, 0, 1};
    EXPECT_TRUE(HasInchSection(shortFlags));
    EXPECT_FALSE(HasClassicalSection(shortFlags));
}

// With metric sections only, the lengths a, d1 and lVal stay as given. The other inputs are
// scaled: P by 0.7457 (10000 to 7457), bbval and w2val by 25.4, abval by 4.448 and M1 by 1.35575.
TEST(VBeltUnits, InputsToMetricWithMetricSectionsOnly) {
    Inputs in;
    InputsToMetric(in.fields(), ChooseVBeltUnits(only({"SK_SPZ"})));
    EXPECT_DOUBLE_EQ(in.P, 7457);
    EXPECT_DOUBLE_EQ(in.a, 500);
    EXPECT_DOUBLE_EQ(in.d1val, 4);
    EXPECT_DOUBLE_EQ(in.lVal, 40);
    EXPECT_DOUBLE_EQ(in.bbval, 50.8);
    EXPECT_DOUBLE_EQ(in.w2val, 1.5 * 25.4);
    EXPECT_DOUBLE_EQ(in.abval, 444.8);
    EXPECT_DOUBLE_EQ(in.M1, 13.5575);
}

// An inch section adds the lengths to the conversion: a, d2, amax, amin and lVal are all
// multiplied by 25.4, and bbval is converted as in the metric case.
TEST(VBeltUnits, InputsToMetricWithInchLengths) {
    Inputs in;
    InputsToMetric(in.fields(), ChooseVBeltUnits(only({"SK_5V"})));
    EXPECT_DOUBLE_EQ(in.a, 500 * 25.4);
    EXPECT_DOUBLE_EQ(in.d2val, 8 * 25.4);
    EXPECT_DOUBLE_EQ(in.amax, 600 * 25.4);
    EXPECT_DOUBLE_EQ(in.amin, 400 * 25.4);
    EXPECT_DOUBLE_EQ(in.lVal, 40 * 25.4);
    EXPECT_DOUBLE_EQ(in.bbval, 50.8);
}

// For VB_13 the section's inch correction is subtracted after the division: 1000 / 25.4 - 1.3 =
// 38.07. Speeds are scaled by 196.85 (10 to 1968.5), forces by about 0.2248 and powers by about
// 1.341.
TEST(VBeltUnits, SolutionToImperial) {
    const int vb13 = *findVBeltSection("VB_13");
    Solution s;
    SolutionToImperial(s.fields(vb13), ChooseVBeltUnits(only({"VB_13"})));
    EXPECT_NEAR(s.lwst, 38.07, 0.005);
    EXPECT_DOUBLE_EQ(s.lwst, 1000 / 25.4 - 1.3);
    EXPECT_DOUBLE_EQ(s.dw1, 10);
    EXPECT_DOUBLE_EQ(s.anom, 400 / 25.4);
    EXPECT_DOUBLE_EQ(s.v, 1968.5);
    EXPECT_DOUBLE_EQ(s.T, 100 * 0.22482014388489208);
    EXPECT_DOUBLE_EQ(s.power, 7457 * 1.341021858656296);
    EXPECT_DOUBLE_EQ(s.PN, 2.5 * 1.341021858656296);
    EXPECT_DOUBLE_EQ(s.b2, 2);
    EXPECT_DOUBLE_EQ(s.gewic, 6);

    // A metric section written beside a classical one: lengths in inch, no length correction.
    Solution xpz;
    // The correction follows the section of the solution, not the unit choice. UNV_XPZ is written
    // in inch because VB_13 is enabled, but its length is 1000 / 25.4 with nothing subtracted.
    SolutionToImperial(xpz.fields(*findVBeltSection("UNV_XPZ")), ChooseVBeltUnits(only({"UNV_XPZ", "VB_13"})));
    EXPECT_DOUBLE_EQ(xpz.lwst, 1000 / 25.4);

    // Metric sections only: lengths stay in mm, the deflection goes to inch all the same.
    Solution metric;
    SolutionToImperial(metric.fields(0), ChooseVBeltUnits(only({"SK_SPZ"})));
    EXPECT_DOUBLE_EQ(metric.lwst, 1000);
    EXPECT_DOUBLE_EQ(metric.dw2, 508);
    // 3 / 25.4 = 0.1181.
    EXPECT_NEAR(metric.Ea, 0.1181, 0.00005);
}

// Only some classical sections have a correction. The others, the metric sections and a number
// outside the table (79) all give 0.
TEST(VBeltUnits, InchLengthCorrections) {
    const std::pair<std::string_view, double> cases[] = {{"VB_13", 1.3},  {"UNV_13", 1.3}, {"VB_17", 1.8},
                                                         {"UNV_22", 2.9}, {"VB_32", 3.3},  {"VB_40", 0},
                                                         {"KB_A", 0},     {"SK_SPZ", 0}};
    for (auto [code, correction] : cases)
        EXPECT_DOUBLE_EQ(InchLengthCorrection(*findVBeltSection(code)), correction) << code;
    EXPECT_DOUBLE_EQ(InchLengthCorrection(79), 0);
}

} // namespace
} // namespace engines
