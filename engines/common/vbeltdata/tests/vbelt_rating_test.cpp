// Tests of the nominal power, arc-of-contact and length factors.
#include "engines/common/vbeltdata/vbelt_rating.h"
#include "engines/common/vbeltdata/vbelt_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

int section(std::string_view code) { return *findVBeltSection(code); }

TEST(NominalPower, WorkedValues) {
    struct Case {
        std::string_view code;
        double laufz, n, d, i, expectedW, tolerance;
    };
    const Case cases[] = {
        {"SK_SPZ", 1600, 1450, 100, 1.0, 3421.1, 0.1},
        {"SK_SPZ", 1.0, 1450, 100, 1.0, 5924.8, 0.1},  // the running-time term changes sign
        {"KB_SPZ", 1600, 1450, 100, 1.0, 3421.1, 0.1}, // same coefficients as SK_SPZ
        {"VB_5", 25000, 1450, 20, 1.0, 51.0, 0.5},
    };
    for (const Case& c : cases) {
        const std::optional<double> pn = NominalPower(c.laufz, section(c.code), c.n, c.d, c.i);
        ASSERT_TRUE(pn.has_value()) << c.code;
        EXPECT_NEAR(*pn, c.expectedW, c.tolerance) << c.code << " laufz " << c.laufz;
    }
}

TEST(NominalPower, SmallSectionWithLaufz10LeavesTheFirstTermUndivided) {
    const double a = 1.45, d = 20;
    const double expectedKw =
        a * (d * (0.019096 / std::pow(a * d, 0.09) - 0.029022 / d - 3.52e-10 * (a * d) * (a * d)));
    EXPECT_NEAR(*NominalPower(10, section("VB_5"), 1450, d, 1.0), expectedKw * 1000, 1e-9);
}

TEST(NominalPower, ClassicalFormsTakeTheSpeedInRevolutionsPerMinute) {
    // VB_13 (classical) and VB_32 (without running time), written out from their coefficients.
    const double n = 1450, d = 100, laufz = 25000, d32 = 400;
    const double vb13 = 0.74559 * n *
                        (d * (9.838239e-5 - 0.0026198 / d - 1.7723e-17 * (n * d) * (n * d) -
                              1.0646e-5 * std::log10(n * d * laufz / (25.4 * 1730))));
    EXPECT_NEAR(*NominalPower(laufz, section("VB_13"), n, d, 1.0), vb13 * 1000, 1e-6);
    const double vb32 = 0.74559 * n *
                        (d32 * (0.00040713 - 0.039352 / d32 - 9.566e-17 * (n * d32) * (n * d32) -
                                4.6842e-5 * std::log10(n * d32 / 25.4)));
    ASSERT_TRUE(NominalPower(laufz, section("VB_32"), n, d32, 1.0));
    EXPECT_NEAR(*NominalPower(laufz, section("VB_32"), n, d32, 1.0), vb32 * 1000, 1e-6);
    // The running time does not enter the form without it.
    EXPECT_DOUBLE_EQ(*NominalPower(100, section("VB_32"), n, d32, 1.0),
                     *NominalPower(laufz, section("VB_32"), n, d32, 1.0));
}

TEST(NominalPower, RatioStepsBelongToTheLowerStep) {
    EXPECT_DOUBLE_EQ(RatioFactor(0, 1.01), 1.0);
    EXPECT_DOUBLE_EQ(RatioFactor(0, 1.0100001), 1.0096);
    EXPECT_DOUBLE_EQ(RatioFactor(0, 1.57), 1.0956);
    EXPECT_DOUBLE_EQ(RatioFactor(0, 3.0), 1.1198);
    EXPECT_DOUBLE_EQ(RatioFactor(3, 1.2), 1.084);

    // Through the power: the step adds h·(1 - 1/g) times 0.74559·n/1000.
    const int spz = section("SK_SPZ");
    const double base = *NominalPower(1600, spz, 1450, 100, 1.01);
    const double stepped = *NominalPower(1600, spz, 1450, 100, 1.0100001);
    EXPECT_NEAR(stepped - base, 0.74559 * 1.45 * 2.0203 * (1 - 1 / 1.0096) * 1000, 1e-6);
    // UNV_13 uses set D, KBX_AX with the same coefficients set C.
    const double unv = *NominalPower(25000, section("UNV_13"), 1450, 100, 2.0);
    const double kbx = *NominalPower(25000, section("KBX_AX"), 1450, 100, 2.0);
    EXPECT_NEAR(unv - kbx, 0.74559 * 1450 * 0.0019869 * (1 / 1.1106 - 1 / 1.2095) * 1000, 1e-6);
}

TEST(NominalPower, NoValueWhereTheFormulaHasNone) {
    EXPECT_FALSE(NominalPower(1600, 79, 1450, 100, 1.0));
    EXPECT_FALSE(NominalPower(1600, -1, 1450, 100, 1.0));
    EXPECT_FALSE(NominalPower(0, section("SK_SPZ"), 1450, 100, 1.0));
    EXPECT_FALSE(NominalPower(-5, section("VB_13"), 1450, 100, 1.0));
    EXPECT_FALSE(NominalPower(1, section("VB_5"), 1450, 20, 1.0));
    // Far beyond the belt speed limit the computed power falls below 0: no rating, not its absolute value.
    EXPECT_FALSE(NominalPower(1600, section("SK_SPZ"), 9000, 500, 1.0));
}

TEST(ArcFactor, VGroovedFromTheArcOfContact) {
    EXPECT_NEAR(*ArcFactor(200, 200, 500, DriveShape::VGrooved), 0.99999, 1e-5);
    const double beta = 114.59155733332332 * std::acos(200.0 / 1000.0);
    EXPECT_DOUBLE_EQ(*ArcFactor(100, 300, 500, DriveShape::VGrooved),
                     1.02 * (1 - std::exp(-0.021840701516255556 * beta)));
    // Either pulley may be the larger one.
    EXPECT_DOUBLE_EQ(*ArcFactor(300, 100, 500, DriveShape::VGrooved), *ArcFactor(100, 300, 500, DriveShape::VGrooved));
    // No arc of contact, no centre distance: no value.
    EXPECT_FALSE(ArcFactor(100, 1200, 500, DriveShape::VGrooved));
    EXPECT_FALSE(ArcFactor(100, 200, 0, DriveShape::VGrooved));
    EXPECT_FALSE(ArcFactor(NAN, 200, 500, DriveShape::VGrooved));
}

TEST(ArcFactor, VFlatSteppedByDiameterDifferencePerCentreDistance) {
    struct Case {
        double x, c1;
    };
    const Case cases[] = {{0.0, 0.75},  {0.0699, 0.75}, {0.07, 0.76},  {0.40, 0.81}, {0.80, 0.86}, {0.849, 0.86},
                          {0.85, 0.84}, {1.3, 0.72},    {1.359, 0.72}, {1.36, 0.70}, {5.0, 0.70}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(*ArcFactor(0, c.x, 1, DriveShape::VFlat), c.c1) << c.x;
}

TEST(LengthFactor, BothForms) {
    for (std::string_view code : {"SK_SPZ", "VB_13", "SK_5V", "KBX_AX", "VB_20"}) {
        const int s = section(code);
        // Exactly 1 at the section's own reference length.
        const double L0 = code == "SK_SPZ" ? 1600 : code == "SK_5V" ? 3556 : code == "VB_20" ? 3198 : 1730;
        EXPECT_DOUBLE_EQ(*LengthFactor(s, L0), 1.0) << code;
    }
    EXPECT_DOUBLE_EQ(*LengthFactor(section("SK_SPZ"), 3150),
                     1 + std::log10(3150.0 / 1600) / (std::log10(1600.0) - 0.8248));
    EXPECT_DOUBLE_EQ(*LengthFactor(section("VB_17"), 3000), (std::pow(3000.0 / 2280, 0.09) - 1) * 2.4 + 1);
    // KBX_AX takes the logarithmic form although KB_A takes the power form at the same reference length.
    EXPECT_DOUBLE_EQ(*LengthFactor(section("KBX_AX"), 3000),
                     1 + std::log10(3000.0 / 1730) / (std::log10(1730.0) - 0.8248));
    EXPECT_DOUBLE_EQ(*LengthFactor(section("KB_A"), 3000), (std::pow(3000.0 / 1730, 0.09) - 1) * 2.4 + 1);

    EXPECT_FALSE(LengthFactor(79, 1000));
    EXPECT_FALSE(LengthFactor(0, 0));
    EXPECT_FALSE(LengthFactor(0, -100));
}

} // namespace
} // namespace engines
