// The fixed profile data and the small rating functions that need no catalogue.
#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "engines/timingcalc/ruriveri/timing_rating.h"
#include "timing_test_support.h"

#include <gmock/gmock.h>

namespace engines {
namespace {

using ::testing::ElementsAre;

// Limits are exclusive: a value equal to the limit passes and anything above it fails. The factor
// scales only the speed limit, and only for some codes. Power is checked before speed. Codes with
// no limits row always pass.
TEST(PreselectProfileTest, LimitsAreStrictAndScaledInInternalMode) {
    struct Case {
        int code;
        double pb, n1, factor;
        int expected;
    };
    const Case cases[] = {
        {1, 600, 1000, 1.0, kProfileAdmissible}, // "BINKA T2,5" at its power limit
        {1, 600.01, 1000, 1.0, kPowerTooHigh},
        {12, 1000, 9000, 1.5, kProfileAdmissible}, // "AT 20": 6000 1/min times 1.5
        {12, 1000, 9000.5, 1.5, kSpeedTooHigh},
        {70, 1000, 14001, 1.5, kSpeedTooHigh}, // "VELTA 2M" ignores the factor
        {70, 2871, 1000, 1.5, kPowerTooHigh},
        {30, 500, 25000, 1.0, kPowerTooHigh},    // over both limits: the power wins
        {50, 1e9, 1e9, 1.0, kProfileAdmissible}, // no row
        {0, 1e9, 1e9, 1.0, kProfileAdmissible},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreselectProfile(c.code, c.pb, c.n1, c.factor), c.expected) << c.code << " " << c.pb << " " << c.n1;
}

TEST(TimingTablesTest, WidthListsAndNarrowing) {
    // For code 73, narrowing at 20 leaves 20 and above. For code 72, narrowing at 13 drops
    // everything below 15, the next width up.
    auto widths = StandardWidths(73, false);
    DropNarrowerWidths(20, widths);
    EXPECT_THAT(widths, ElementsAre(20, 30, 50, 85));
    widths = StandardWidths(72, false);
    DropNarrowerWidths(13, widths);
    EXPECT_THAT(widths, ElementsAre(15, 20, 25, 30));
    // The `true` argument selects a different list for code 71. Code 50 has no list at all.
    EXPECT_THAT(StandardWidths(71, true), ElementsAre(6, 9, 15));
    EXPECT_TRUE(StandardWidths(50, false).empty());
}

TEST(TimingTablesTest, InchWidthCodes) {
    struct Case {
        double width;
        const char* code; // nullptr: none
    };
    const Case cases[] = {{10, "037"}, {6.35, "025"}, {25.4, "100"}, {356, "1400"}, {357, nullptr}};
    for (const Case& c : cases) {
        // The code is preset to "kept" to prove a `false` return leaves it untouched. 356 mm still
        // has a code and 357 mm does not.
        std::string code = "kept";
        EXPECT_EQ(InchWidthCode(c.width, code), c.code != nullptr) << c.width;
        EXPECT_EQ(code, c.code ? c.code : "kept") << c.width;
    }
}

TEST(TimingTablesTest, FlangesAllowancesAndRimWidths) {
    EXPECT_EQ(FlangeCount(33, 19.05, 45, 0), 0);
    // For code 33 the width alone switches from no flanges (19.05) to two (25.4). For code 42 the
    // last argument switches 0 to 2.
    EXPECT_EQ(FlangeCount(33, 25.4, 45, 0), 2);
    EXPECT_EQ(FlangeCount(42, 20, 66, 0), 0);
    EXPECT_EQ(FlangeCount(42, 20, 66, 1), 2);
    EXPECT_EQ(FlangeCount(21, 10, 200, 0), 2);
    EXPECT_EQ(FlangeCount(70, 6, 45, 0), 0);
    {
        common::testing::RecordingMessages shown;
        EXPECT_EQ(FlangeCount(99, 10, 20, 0), 2);
        EXPECT_THAT(shown.texts(), ElementsAre("Fehler Bordscheiben"));
    }
    // With code 42 and 500, the first argument 4 gives x = 2 and y = 33, 0 gives y = 4.1, and 3
    // gives y = 0. Unknown code 99 also gives y = 0.
    const Allowances a = MinimumAllowances(4, 42, 500);
    EXPECT_DOUBLE_EQ(a.x, 2.0);
    EXPECT_DOUBLE_EQ(a.y, 33);
    EXPECT_DOUBLE_EQ(MinimumAllowances(0, 42, 500).y, 4.1);
    EXPECT_DOUBLE_EQ(MinimumAllowances(3, 42, 500).y, 0);
    EXPECT_DOUBLE_EQ(MinimumAllowances(2, 99, 500).y, 0);

    // For code 73 the rim adds 8 mm at width 30 and 10 mm at width 50. For code 71 the last
    // argument raises 10.3 to 11.5. Unknown code 20 gives 0.
    EXPECT_DOUBLE_EQ(SpecialPulleyRimWidth(73, 30, 30, 0), 38);
    EXPECT_DOUBLE_EQ(SpecialPulleyRimWidth(73, 50, 30, 0), 60);
    EXPECT_DOUBLE_EQ(SpecialPulleyRimWidth(71, 6, 40, 0), 10.3);
    EXPECT_DOUBLE_EQ(SpecialPulleyRimWidth(71, 6, 40, 1), 11.5);
    EXPECT_DOUBLE_EQ(SpecialPulleyRimWidth(74, 170, 40, 0), 187);
    EXPECT_DOUBLE_EQ(SpecialPulleyRimWidth(20, 6, 40, 0), 0);
}

TEST(TimingTablesTest, FactorTables) {
    // Smaller values get larger additions: 0.5 gives 0.2, 0.27 gives 0.4, and 2 gives none.
    EXPECT_DOUBLE_EQ(SpeedUpAddition(0.5), 0.2);
    EXPECT_DOUBLE_EQ(SpeedUpAddition(0.27), 0.4);
    EXPECT_DOUBLE_EQ(SpeedUpAddition(2), 0);
    EXPECT_DOUBLE_EQ(MeshFactor(12), 1.0);
    EXPECT_DOUBLE_EQ(MeshFactor(3), 0.4);
    EXPECT_DOUBLE_EQ(MeshFactor(1), 0.2);
    EXPECT_DOUBLE_EQ(LengthFactorPU(11, 800), 0.9);
    EXPECT_DOUBLE_EQ(LengthFactorPU(11, 1600), 1.1);
    EXPECT_DOUBLE_EQ(TimingLengthFactor(43, 1890), 0.95);
    EXPECT_DOUBLE_EQ(TimingLengthFactor(44, 2000), 0.9);
    EXPECT_DOUBLE_EQ(TimingLengthFactor(11, 100), 1.0);
    double factor = 1.0;
    // `factor` is in/out; a width that is not listed leaves the caller's value in place.
    HpWidthFactor(77, 30, factor);
    EXPECT_DOUBLE_EQ(factor, 1.58);
    HpWidthFactor(77, 40, factor); // not listed: keeps the previous width's factor
    EXPECT_DOUBLE_EQ(factor, 1.58);
}

TEST(WidthChoiceTest, CatalogueWidthIsTheFirstCandidateAtLeastTheComputedOne) {
    const auto at10 = StandardWidths(11, false);
    double width = -1;
    // Returns 0 and the first list width not below 24.2, which is 25. Past the end of the list it
    // returns 1 and overwrites the output with 0.
    EXPECT_EQ(GetKatalogBreite(24.2, at10, width), 0);
    EXPECT_DOUBLE_EQ(width, 25);
    EXPECT_EQ(GetKatalogBreite(101, at10, width), 1);
    EXPECT_DOUBLE_EQ(width, 0);
}

TEST(WidthChoiceTest, ZrWidthFactors) {
    // Code 32 at factor 1.0 takes the 25.4 mm width with factor 1.0. Code 31 at 2.0 and code 33 at
    // 18.7 find no width.
    const auto zrL = BreiteZRermitteln(32, 1.0, 0, 0, StandardWidths(32, false));
    ASSERT_TRUE(zrL);
    EXPECT_DOUBLE_EQ(zrL->width, 25.4);
    EXPECT_DOUBLE_EQ(zrL->factor, 1.0);
    EXPECT_FALSE(BreiteZRermitteln(31, 2.0, 0, 0, StandardWidths(31, false)));
    EXPECT_FALSE(BreiteZRermitteln(33, 18.7, 0, 0, StandardWidths(33, false)));
    // A fixed width: the factor of the first entry from it on, the width as given; no table width near it fails.
    EXPECT_FALSE(BreiteZRermitteln(33, 1.0, 3, 40, {40}));
    const auto fixed = BreiteZRermitteln(33, 1.0, 3, 40, {38.1});
    ASSERT_TRUE(fixed);
    EXPECT_DOUBLE_EQ(fixed->width, 40);
    EXPECT_DOUBLE_EQ(fixed->factor, 1.84);

    // The MXL variant takes the 6.35 mm width with factor 36. Codes 171 and 40 find nothing in the
    // code 30 list.
    const auto mxl = BreiteZR_MXL_ermitteln(30, StandardWidths(30, false));
    ASSERT_TRUE(mxl);
    EXPECT_DOUBLE_EQ(mxl->width, 6.35);
    EXPECT_DOUBLE_EQ(mxl->factor, 36);
    EXPECT_FALSE(BreiteZR_MXL_ermitteln(171, StandardWidths(30, false)));
    EXPECT_FALSE(BreiteZR_MXL_ermitteln(40, StandardWidths(30, false))); // 7.94 mm and up: no standard width
}

TEST(WidthChoiceTest, AnUnknownZrCodeIsReported) {
    common::testing::RecordingMessages shown;
    // Code 36 is unknown here: the result is empty, and one box reports "Fehler return switch".
    EXPECT_FALSE(BreiteZRermitteln(36, 1.0, 0, 0, {25.4}));
    EXPECT_THAT(shown.texts(), ElementsAre("Fehler return switch"));
}

} // namespace
} // namespace engines
