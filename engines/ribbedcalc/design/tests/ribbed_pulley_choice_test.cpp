// Tests of the catalogue diameter walk, the pulley choice with its designations, and the shaft condition.
#include "engines/ribbedcalc/design/ribbed_geometry.h"
#include "engines/ribbedcalc/design/ribbed_pulley_choice.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

// Builds a PJ catalogue entry whose defaults are a price of 10, a weight of 0.5, the bush code
// "----" and bore 0, so each test spells out only the fields it checks.
CatalogPulley pulley(double d, int ribs, double price = 10, double weight = 0.5, std::string bush = "----",
                     double bore = 0) {
    CatalogPulley p;
    p.sectionCode = "PJ";
    p.diameter = d;
    p.grooves = ribs;
    p.price = price;
    p.weight = weight;
    p.bush = std::move(bush);
    p.bore = bore;
    return p;
}

TEST(NearestRibbedDiameter, AlternatesBetweenLargestNotAboveAndNearest) {
    const CatalogPulleys list = {pulley(80, 6), pulley(90, 6), pulley(100, 6), pulley(112, 6)};
    DiameterWalk walk = DiameterWalk::Fresh;
    double d2 = 0;
    // A Fresh walk takes the largest catalogue diameter not above 95, which is 90, and moves the
    // walk to Nearest, so the next call with the same target gives a different answer.
    NearestRibbedDiameter(list, 95, walk, d2);
    EXPECT_EQ(d2, 90);
    EXPECT_EQ(walk, DiameterWalk::Nearest);
    // In the Nearest step 95 lies 5 from both 90 and 100, and the tie goes to 100; the walk then
    // falls back to Fresh and the cycle can start again.
    NearestRibbedDiameter(list, 95, walk, d2);
    EXPECT_EQ(d2, 100); // tie: the larger
    EXPECT_EQ(walk, DiameterWalk::Fresh);
    // The walk is Fresh again, so 99 starts a new cycle: first 90, the largest not above 99, then
    // 100, which is 1 away against 9.
    NearestRibbedDiameter(list, 99, walk, d2);
    EXPECT_EQ(d2, 90);
    NearestRibbedDiameter(list, 99, walk, d2);
    EXPECT_EQ(d2, 100);

    // Below the smallest catalogue diameter the smallest one is taken; an empty list leaves d2.
    walk = DiameterWalk::Fresh;
    NearestRibbedDiameter(list, 50, walk, d2);
    EXPECT_EQ(d2, 80);
    d2 = 42;
    NearestRibbedDiameter({}, 95, walk, d2);
    EXPECT_EQ(d2, 42);
}

TEST(ChooseRibbedPulley, FindsByDiameterAndRibsAndDesignates) {
    // The list holds two entries at 100 with 4 and 8 ribs, a 6-rib entry at 100.5 and a large 250
    // pulley.
    const CatalogPulleys list = {pulley(100, 4, 11), pulley(100, 8, 14, 0.9, "----", 12), pulley(100.5, 6, 12),
                                 pulley(250, 6, 30)};
    const PriceFileContext context;
    ChosenRibbedPulley chosen;

    int z = 6;
    // No 6-rib pulley exists at 100, so with more ribs allowed the 8-rib entry is taken and z is
    // raised to 8, not lowered to the 4-rib one; the designation is ribs, section code and
    // diameter.
    EXPECT_EQ(ChooseRibbedPulley(context, list, 0, 100, z, MoreRibs::Allowed, chosen, nullptr), 0);
    EXPECT_EQ(z, 8);
    EXPECT_EQ(chosen.designation, "8 PJ 100");
    EXPECT_EQ(chosen.price, 14);
    EXPECT_EQ(chosen.bores[0], 12);
    EXPECT_EQ(chosen.bushCode, "----");
    EXPECT_DOUBLE_EQ(chosen.weight, 0.9);

    z = 6;
    // Here the 6-rib count matches exactly, and the designation keeps the diameter's decimal.
    EXPECT_EQ(ChooseRibbedPulley(context, list, 0, 100.5, z, MoreRibs::NotAllowed, chosen, nullptr), 0);
    EXPECT_EQ(chosen.designation, "6 PJ 100.5");

    // Not found: the generic designation, z unchanged, nothing priced.
    z = 6;
    EXPECT_EQ(ChooseRibbedPulley(context, list, 0, 100, z, MoreRibs::NotAllowed, chosen, nullptr), 1);
    EXPECT_EQ(z, 6);
    EXPECT_EQ(chosen.designation, "6 PJ 100");
    EXPECT_EQ(chosen.price, 0);
    EXPECT_EQ(chosen.bores[0], 0);

    // A flat pulley is named by section, diameter and width: 250.5 keeps its decimal, while the
    // width 30.2 is printed as 30.
    EXPECT_EQ(FlatPulleyDesignation("PJ", 250, 25), "PJ 250 x 25");
    EXPECT_EQ(FlatPulleyDesignation("PK", 250.5, 30.2), "PK 250.5 x 30");
}

TEST(ChooseRibbedPulley, TaperBushAddsItsPriceWeightAndBores) {
    platform::testing::TempDir dir;
    // Each bush file starts with four lines before the row for bush 1210; its price row carries
    // the weight 0.31 and the price 11.40, and its bore row lists 11, 12, 14, 16 and 32.
    dir.write("PREIS/TAP_PREI.DAT", std::string("a\nb\nc\nd\n") + "1210" + std::string(13, ' ') + "  0.31 11.40\n");
    dir.write("PREIS/TAP_DURC.DAT", "a\nb\nc\nd\n1210 11  12  14  16  32\n");
    const PriceFileContext context{dir.path(), nullptr, nullptr};
    const CatalogPulleys list = {pulley(90, 6, 20, 0.7, "1210"), pulley(112, 6, 22, 0, "1210")};
    ChosenRibbedPulley chosen;
    int z = 6;
    // The third argument is 1 here, where the catalogue-only tests pass 0; this time the bush's
    // price, weight and bores are taken from the two files.
    ASSERT_EQ(ChooseRibbedPulley(context, list, 1, 90, z, MoreRibs::NotAllowed, chosen, nullptr), 0);
    EXPECT_EQ(chosen.bushCode, "1210");
    EXPECT_DOUBLE_EQ(chosen.bushPrice, 11.4);
    EXPECT_DOUBLE_EQ(chosen.weight, 0.7 + 0.31);
    // The bores appear in file order, so index 3 holds the fourth value, 16.
    EXPECT_EQ(chosen.bores[3], 16);
    // A pulley without a known weight stays without one.
    ASSERT_EQ(ChooseRibbedPulley(context, list, 1, 112, z, MoreRibs::NotAllowed, chosen, nullptr), 0);
    EXPECT_EQ(chosen.weight, 0);
}

TEST(RibbedBoreFits, ShaftConditionsOnTheBores) {
    BoreList taper{};
    taper[0] = 11, taper[1] = 14, taper[2] = 32;
    const BoreList none{};
    struct Case {
        int mode;
        double w;
        // A reference is enough because taper and none outlive the case table.
        const BoreList& bores;
        bool fits;
    };
    // Against the bores 11, 14 and 32, the cases show each mode's rule: mode 0 and mode 5 accept
    // any shaft, mode 1 accepts 32 and refuses 33, mode 2 accepts 11 and refuses 10, and mode 3
    // accepts 14 and refuses 15 but tolerates 14.000001; an empty bore list passes mode 1.
    const Case cases[] = {
        {0, 50, taper, true},  {1, 32, taper, true},        {1, 33, taper, false}, {2, 11, taper, true},
        {2, 10, taper, false}, {3, 14, taper, true},        {3, 15, taper, false}, {5, 99, taper, true},
        {1, 40, none, true},   {3, 14.000001, taper, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RibbedBoreFits(c.mode, c.w, c.bores), c.fits) << "mode " << c.mode << " w " << c.w;
}

TEST(RibbedGeometry, CentreDistanceInvertsTheBeltLength) {
    for (const DrivenPulley driven : {DrivenPulley::Grooved, DrivenPulley::Flat}) {
        // The last argument stays 2 in every call of this test.
        const double length = RibbedBeltLength(100, 300, 500, driven, 2);
        EXPECT_NEAR(RibbedCentreDistance(length, 100, 300, driven, 2), 500, 0.5); // the two formulas agree closely
    }
    // The flat driven pulley counts with its allowance (PK: 3.5 mm).
    EXPECT_NEAR(RibbedBeltLength(100, 100, 400, DrivenPulley::Flat, 2), 3.5 * 3.5 / 1600 + 203.5 * 1.57 + 800, 1e-9);
    // A belt too short for the pulleys gives no centre distance beyond their radii.
    EXPECT_FALSE(RibbedCentreDistance(100, 100, 300, DrivenPulley::Grooved, 2) > 200);
}

} // namespace
} // namespace engines
