// Catalogue pulley choice, designations and the shaft test against the bores.
#include "engines/vbeltcalc/design/catalog_pulley_choice.h"

#include "common/testing/recording_messages.h"

#include <gtest/gtest.h>

namespace engines {
namespace {

// Builds a catalogue entry whose price and weight are always 10 and 1, so the tests differ only in
// section code, diameter, groove count, bore and bush text; the bore defaults to 0 and the bush to
// "----".
CatalogPulley pulley(const char* code, double d, int grooves, double bore = 0, const char* bush = "----") {
    CatalogPulley p;
    p.sectionCode = code;
    p.diameter = d;
    p.grooves = grooves;
    p.bore = bore;
    p.bush = bush;
    p.price = 10;
    p.weight = 1;
    return p;
}

// One designation case: the group, section and bush kind passed to the choice, a single catalogue
// entry, and the designation text that choice must produce.
struct DesignationCase {
    int group, section, bushKind;
    CatalogPulley entry;
    std::string expected;
};

TEST(CatalogPulleyChoice, DesignationsByClassAndBushKind) {
    const DesignationCase cases[] = {
        {0, 0, 0, pulley("SK_SPZ", 100, 2), "2-SPZ 100"},
        {0, 0, 1, pulley("SK_SPZ", 100, 2, 0, "1610"), "2-SPZ 100"},
        {1, 4, 2, pulley("SK_3V", 152.4, 3, 0, "SDS"), "3/3V6.00"},
        {1, 4, 0, pulley("SK_3V", 152.4, 3), "3-3V 6.00"},
        {2, 12, 1, pulley("VB_17", 127, 2, 0, "1610"), "2-BK 50 TB"},
        {2, 12, 2, pulley("VB_17", 127, 2, 0, "SDS"), "2B 54 SDS"},
        {2, 11, 0, pulley("VB_13", 73.66, 1, 0.625), "BK 35-5/8"},
        {2, 11, 0, pulley("VB_13", 78.74, 1, 0.625), "BK 39-5/8"},
        {7, 51, 0, pulley("VB_22", 200, 4), "4-C 206"},
    };
    BushCatalog bushes({});
    for (const DesignationCase& c : cases) {
        // The groove count goes in by reference because the choice may raise it, as the next test
        // shows.
        int z = c.entry.grooves;
        ChosenPulley chosen;
        // The requested diameter is the entry's own, so the single-entry list always matches and
        // the call returns 0.
        EXPECT_EQ(ChooseCatalogPulley(c.group, c.section, {c.entry}, c.bushKind, c.entry.diameter, z, false, bushes, {},
                                      chosen),
                  0);
        EXPECT_EQ(chosen.designation, c.expected) << c.section;
    }
}

// With the flag true, a request for 3 grooves takes the 4-groove entry rather than the 5 and
// raises z to 4; with it false, the call returns 1 and leaves z at 3.
TEST(CatalogPulleyChoice, MoreGroovesAndTheGenericDesignation) {
    const CatalogPulleys list = {pulley("SK_SPZ", 100, 2), pulley("SK_SPZ", 100, 4), pulley("SK_SPZ", 100, 5)};
    BushCatalog bushes({});
    ChosenPulley chosen;
    int z = 3;
    EXPECT_EQ(ChooseCatalogPulley(0, 0, list, 0, 100, z, true, bushes, {}, chosen), 0);
    EXPECT_EQ(z, 4);
    z = 3;
    EXPECT_EQ(ChooseCatalogPulley(0, 0, list, 0, 100, z, false, bushes, {}, chosen), 1);
    EXPECT_EQ(z, 3);
    z = 2;
    // A 112 entry for a requested 100 returns 1, yet a designation is still written, "2-SPZ 3.9",
    // in a different form from the matching cases.
    EXPECT_EQ(ChooseCatalogPulley(0, 0, {pulley("SK_SPZ", 112, 2)}, 0, 100, z, false, bushes, {}, chosen), 1);
    EXPECT_EQ(chosen.designation, "2-SPZ 3.9");
}

// Three entries differ only in bore: the designation takes the first (0.5 gives "-1/2") and
// bores[2] keeps 0.75; FormatBoreText with condition 3 and 15.875 matches the listed 0.625 and
// rewrites the fraction to 5/8, while 16 matches no bore and leaves it false.
TEST(CatalogPulleyChoice, BoredClassicalPulleysCollectTheirBoresAndRewriteTheFraction) {
    const CatalogPulleys list = {pulley("VB_13", 73.66, 1, 0.5), pulley("VB_13", 73.66, 1, 0.625),
                                 pulley("VB_13", 73.66, 1, 0.75)};
    BushCatalog bushes({});
    ChosenPulley chosen;
    int z = 1;
    ASSERT_EQ(ChooseCatalogPulley(2, 11, list, 0, 73.66, z, false, bushes, {}, chosen), 0);
    EXPECT_EQ(chosen.designation, "BK 35-1/2");
    EXPECT_DOUBLE_EQ(chosen.bores[2], 0.75);
    EXPECT_TRUE(FormatBoreText(11, 0, 3, 15.875, chosen.bores, chosen.designation));
    EXPECT_EQ(chosen.designation, "BK 35-5/8");
    EXPECT_FALSE(FormatBoreText(11, 0, 3, 16, chosen.bores, chosen.designation));
    EXPECT_TRUE(FormatBoreText(11, 0, 2, 25.4, chosen.bores, chosen.designation));
    EXPECT_EQ(chosen.designation, "BK 35-3/4");
}

// Bores 10..40: condition 2 passes 38 and fails 8, condition 1 passes 40 and fails 41, condition 3
// passes 25 and fails 25.5, condition 0 passes anything, and an empty bore list passes too.
TEST(CatalogPulleyChoice, ShaftConditionsOnBushBores) {
    BoreList bores{};
    for (int i = 0; i < 31; ++i)
        bores[static_cast<size_t>(i)] = 10 + i;
    std::string designation = "2-SPZ 100";
    EXPECT_TRUE(FormatBoreText(0, 1, 2, 38, bores, designation));
    EXPECT_FALSE(FormatBoreText(0, 1, 2, 8, bores, designation));
    EXPECT_TRUE(FormatBoreText(0, 1, 1, 40, bores, designation));
    EXPECT_FALSE(FormatBoreText(0, 1, 1, 41, bores, designation));
    EXPECT_TRUE(FormatBoreText(0, 1, 3, 25, bores, designation));
    EXPECT_FALSE(FormatBoreText(0, 1, 3, 25.5, bores, designation));
    EXPECT_TRUE(FormatBoreText(0, 1, 0, 99, bores, designation));      // no condition
    EXPECT_TRUE(FormatBoreText(0, 1, 1, 99, BoreList{}, designation)); // no bore information
    // An unknown condition 7 fails and shows one message box, recorded here.
    common::testing::RecordingMessages shown;
    EXPECT_FALSE(FormatBoreText(0, 1, 7, 25, bores, designation));
    EXPECT_EQ(shown.shown.at(0).text, "DEFAULT-Fall im Switch Scheibentypen!");
}

} // namespace
} // namespace engines
