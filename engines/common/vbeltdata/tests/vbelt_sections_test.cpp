// Tests of the section table, the preselection and the completeness of every section's data.
#include "engines/common/vbeltdata/vbelt_allowances.h"
#include "engines/common/vbeltdata/vbelt_rating.h"
#include "engines/common/vbeltdata/vbelt_section_data.h"
#include "engines/common/vbeltdata/vbelt_sections.h"
#include "engines/common/vbeltdata/vbelt_tension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engines {
namespace {

TEST(VBeltSections, LookUpByNumberAndCode) {
    ASSERT_NE(vbeltSection(0), nullptr);
    EXPECT_EQ(vbeltSection(0)->code, "SK_SPZ");
    EXPECT_EQ(vbeltSection(78)->code, "HKBXV_5");
    EXPECT_EQ(vbeltSection(-1), nullptr);
    EXPECT_EQ(vbeltSection(79), nullptr);

    EXPECT_EQ(findVBeltSection("3VX"), 74);
    EXPECT_EQ(findVBeltSection("KB_D"), 52);
    EXPECT_EQ(findVBeltSection("kb_d"), std::nullopt);
    EXPECT_EQ(findVBeltSection(""), std::nullopt);
}

TEST(VBeltSections, GroupsAndFlagRunsFollowTheFamilies) {
    struct Range {
        int first, last, group, flagRun;
    };
    const Range ranges[] = {{0, 3, 0, 1},   {4, 6, 1, 2},    {7, 17, 2, 3},    {18, 27, 3, 4},
                            {28, 34, 6, 5}, {35, 41, 4, 6},  {42, 52, 7, 7},   {53, 57, 8, 8},
                            {58, 64, 9, 9}, {65, 69, 5, 10}, {70, 75, 10, 11}, {76, 78, 11, 12}};
    for (const Range& range : ranges) {
        for (int section = range.first; section <= range.last; ++section) {
            const VBeltSection& data = *vbeltSection(section);
            EXPECT_EQ(data.group, range.group) << data.code;
            EXPECT_EQ(data.flagRun, range.flagRun) << data.code;
            EXPECT_EQ(data.flagOffset, section - range.first) << data.code;
        }
    }
}

TEST(VBeltSections, CheckTypeLimits) {
    struct Case {
        int section;
        double powerW, speedRpm;
        int expected;
    };
    const Case cases[] = {
        {0, 50000, 9000, kTypeAdmissible}, // both limits are exclusive
        {0, 50000.1, 100, kTypePowerAboveLimit}, {0, 100, 9000.1, kTypeSpeedAboveLimit},
        {0, 60000, 10000, kTypePowerAboveLimit},                                  // power wins over speed
        {13, 1e9, 1e6, kTypeAdmissible},                                          // VB_20 has no limits
        {60, 1e9, 1e6, kTypeAdmissible},                                          // DWK_SPB..DWK_8V neither
        {64, 1e9, 1e6, kTypeAdmissible},         {6, 1e7, 3000, kTypeAdmissible}, // 8V sections: speed limit only
        {34, 1e7, 3001, kTypeSpeedAboveLimit},   {69, 1e7, 3000, kTypeAdmissible},
        {15, 50000, 2501, kTypeSpeedAboveLimit}, // VB_25
        {79, 1e9, 1e6, kTypeAdmissible},         {-1, 1e9, 1e6, kTypeAdmissible},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTypeLimits(c.section, c.powerW, c.speedRpm), c.expected) << c.section << " " << c.powerW;
}

// The design needs every one of these values for every section it may be given.
TEST(VBeltSections, EverySectionHasEveryValueTheDesignNeeds) {
    for (const VBeltSection& section : kVBeltSections) {
        const int s = section.number;
        SCOPED_TRACE(std::string(section.code));
        EXPECT_GT(KFactor(s), 0.0);
        EXPECT_GT(BeltMassPerMetre(s), 0.0);
        const double dMin = MinPulleyDiameter(s);
        EXPECT_GT(dMin, 0.0);
        EXPECT_GT(MaxBeltSpeed(s), 0.0);
        EXPECT_GT(PulleyWidth(s, 1), 0.0);
        EXPECT_GT(PulleyWidth(s, 2), PulleyWidth(s, 1));
        EXPECT_GE(FlatPulleyAllowance(s), 0.0);
        EXPECT_GE(FlatPulleyWidthAllowance(s, 1000), 0.0);

        // A drive on a pulley 1.5 times the smallest at a belt speed of 15 m/s is rated.
        const double d = 1.5 * dMin;
        const std::optional<double> pn = NominalPower(25000, s, 15.0 * 19100 / d, d, 1.5);
        ASSERT_TRUE(pn.has_value());
        EXPECT_GT(*pn, 0.0);
        const std::optional<double> c3 = LengthFactor(s, 2000);
        ASSERT_TRUE(c3.has_value());
        EXPECT_GT(*c3, 0.5);
        EXPECT_LT(*c3, 1.5);

        const XYAllowance shortBelt = SelectXYRow(s, 500);
        EXPECT_GT(shortBelt.x, 0.0);
        EXPECT_GT(shortBelt.y, 0.0);

        // Every section with a test force has deflection steps.
        if (TestForce(s) > 0.0) {
            EXPECT_GT(DeflectionPer100(s, 200), 0.0);
        }
    }
}

} // namespace
} // namespace engines
