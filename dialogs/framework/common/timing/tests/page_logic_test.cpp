/*
 * Unit tests for the timing page logic: reading decimals, taking power or moment input,
 * per-language messages, building the belt selection text from tick flags, ratio and limit checks,
 * speed tolerances, the speed triangle, pulley geometry, pitch groups, load factor buttons, and
 * centre distance and shaft checks. The helpers `ticked` and `speeds` build `DriveData` and
 * `SpeedFields` fixtures that the table-driven cases copy and vary. Each case streams its text or
 * index into the failure message so that a broken row can be found.
 */
#include "dialogs/framework/common/timing/page_logic.h"

#include "dialog_ids/TB_FACTOR.h"

#include <gtest/gtest.h>

#include <string>

namespace tbassist {
namespace {

namespace factor = dialog_ids::tb_factor;

// Leading spaces are skipped and a comma counts as the decimal point. Reading stops at the first
// character that cannot continue the number, so "2e1x" gives 20. Empty text, letters, asterisks,
// nan, inf and hex all read as 0.
TEST(ReadDecimalTest, ReadsAsFarAsTheNumberGoes) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"7.5", 7.5}, {"  12", 12}, {"7,5", 7.5}, {"", 0},   {"abc", 0}, {"-3", -3},
                 {"2e1x", 20}, {"*****", 0}, {"nan", 0}, {"inf", 0}, {"0x10", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(readDecimal(c.text), c.value) << c.text;
}

// The bool picks power (true) or moment (false). A zero or empty power is refused, and so is an
// unreadable moment.
TEST(PowerPageTest, ZeroRefusesAndNegativesPass) {
    DriveData drive;
    drive.P = 4;
    EXPECT_FALSE(acceptPower(drive, true, "0.00", "12"));
    EXPECT_FALSE(acceptPower(drive, true, "", "12"));
    EXPECT_FALSE(acceptPower(drive, false, "5", "x"));
    // Three refusals in a row leave P at 4, so a refused input writes nothing into the drive.
    EXPECT_EQ(drive.P, 4); // unchanged
    EXPECT_TRUE(acceptPower(drive, true, "7,5", "")); // a German decimal comma
    EXPECT_EQ(drive.P, 7.5);
    EXPECT_EQ(drive.PowerGiven, 1);
    EXPECT_TRUE(acceptPower(drive, false, "", "-3"));
    EXPECT_EQ(drive.M, -3);
    // Taking a moment clears P and PowerGiven, so only one of the two counts as given.
    EXPECT_EQ(drive.P, 0);
    EXPECT_EQ(drive.PowerGiven, 0);
}

// Codes 1, 3 and 2 give the English, Swedish and French texts. Unlisted codes such as 7 and 4 fall
// back to the text of code 0.
TEST(MessagesTest, CheckInputPerLanguageGermanForUnknown) {
    EXPECT_EQ(checkInputMessage(1), "Please input the proper values !");
    EXPECT_EQ(checkInputMessage(3), "Kontrollera uppgifterna !");
    EXPECT_EQ(checkInputMessage(7), checkInputMessage(0));
    EXPECT_EQ(noProfileMessage(4), noProfileMessage(0));
    EXPECT_EQ(noProfileMessage(2), "Choisir au minimum un profil de courroie!");
}

// Marks every slot of each inclusive range in riemtFlags; for example {{0, 2}} ticks slots 0, 1
// and 2, and an empty list ticks none.
DriveData ticked(std::initializer_list<std::pair<int, int>> ranges) {
    DriveData drive;
    for (const auto& [first, last] : ranges)
        for (int slot = first; slot <= last; ++slot)
            drive.riemtFlags[static_cast<size_t>(slot)] = 1;
    return drive;
}

// A complete run of slots is written as one family word: 0 to 9 gives POLYURETHAN, 10 to 29 gives
// CHLOROPRENE and 30 to 33 gives STD. A partial run lists single labels, joined by commas with one
// trailing space. Short text leaves TypR1Out empty, and TypRN always mirrors TypRNOut.
TEST(BuildSelectionTest, ItemsWordsAndSplit) {
    const struct {
        DriveData drive;
        int language;
        const char* rn;
        const char* r1;
    } cases[] = {
        {ticked({{0, 0}, {27, 27}}), 0, "AT-5,HTD 8M ", ""},
        {ticked({{0, 9}, {25, 25}}), 0, "POLYURETHAN,HTD 3M ", ""},
        {ticked({{10, 29}, {34, 34}}), 1, "CHLOROPRENE ", ""},
        {ticked({{35, 35}}), 0, "14M-HL ", ""},
        {ticked({{0, 2}, {3, 4}, {7, 9}, {19, 20}}), 0, "AT,T-2.5,T-5,ZRP,ZR-MXL,ZR-XL ", ""},
        {ticked({{30, 33}}), 0, "STD ", ""},
        {ticked({}), 0, "", ""},
    };
    for (const auto& c : cases) {
        DriveData drive = c.drive;
        BuildSelection(drive, c.language);
        EXPECT_EQ(drive.TypRNOut, c.rn);
        EXPECT_EQ(drive.TypR1Out, c.r1);
        EXPECT_EQ(drive.TypRN, drive.TypRNOut);
    }
}

// Every family is left incomplete, so only single labels appear. The first part fills to exactly
// 64 characters, and the rest continues in TypR1Out.
TEST(BuildSelectionTest, LongTextContinuesInTheSecondPartAndIsCutAt140) {
    // Single labels of every family but complete ones: longer than 64 characters.
    DriveData drive = ticked({{0, 1}, {3, 5}, {7, 8}, {10, 13}, {15, 17}, {19, 23}, {25, 28}, {34, 35}});
    BuildSelection(drive, 0);
    const std::string all = drive.TypRNOut + drive.TypR1Out;
    EXPECT_EQ(drive.TypRNOut.size(), 64u);
    EXPECT_FALSE(drive.TypR1Out.empty());
    EXPECT_LE(all.size(), 140u);
    EXPECT_EQ(all.substr(0, 11), "AT-5,AT-10,");
}

// Only i, n1 and n2 are set, with 3 % tolerance each way; modes, diameters and teeth keep their
// defaults.
SpeedFields speeds(double i, double n1, double n2) {
    SpeedFields f;
    f.i = i;
    f.n1 = n1;
    f.n2 = n2;
    f.plus = 3;
    f.minus = 3;
    return f;
}

// The first kind of refusal, "not meaningful", covers a zero ratio or zero speeds, a half-given
// exact pair, a mode without its values, and a 100 % tolerance. The other kind is a ratio outside
// i's tolerance. For example, z2/z1 = 38/20 = 1.9 lies below 2 - 2 % = 1.96, while 40/20 = 2 fits.
// The diameters 104/50 = 2.08 lie above 2 + 3 % = 2.06.
TEST(CheckRatioTest, NotMeaningfulAndMismatch) {
    const std::string notMeaningful = "Geben Sie sinnvolle Werte ein !";
    auto exact = speeds(2, 1450, 725);
    exact.mode1 = 3;
    exact.d1 = 50;
    auto maximalEmpty = speeds(2, 1450, 725);
    maximalEmpty.mode2 = 2;
    auto minus100 = speeds(2, 1450, 725);
    minus100.minus = 100;
    auto mismatch = speeds(2, 1450, 725);
    mismatch.mode1 = 1;
    mismatch.mode2 = 2;
    mismatch.minus = 2;
    mismatch.z1 = 20;
    mismatch.z2 = 38;
    auto fits = mismatch;
    fits.z2 = 40;
    auto tooBig = speeds(2, 1450, 725);
    tooBig.mode1 = 2;
    tooBig.mode2 = 1;
    tooBig.d1 = 50;
    tooBig.d2 = 104;
    const struct {
        SpeedFields fields;
        bool refused;
        bool firstKind;
    } cases[] = {
        {speeds(2, 1450, 725), false, false},
        {speeds(0, 1450, 725), true, true},
        {speeds(2, 0, 0), true, true},
        {exact, true, true},
        {maximalEmpty, true, true},
        {minus100, true, true},
        {mismatch, true, false},
        {fits, false, false},
        {tooBig, true, false},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto message = CheckRatio(cases[k].fields, 0);
        EXPECT_EQ(message.has_value(), cases[k].refused) << k;
        if (message) {
            EXPECT_EQ(message->text == notMeaningful, cases[k].firstKind) << k;
            // The literal is split so that the \xfc escape does not swallow the following "f",
            // which is a hex digit.
            EXPECT_EQ(message->caption, "Eingabepr\xfc"
                                        "fung");
        }
    }
    // Language 1 switches both the text and the caption to English.
    const auto english = CheckRatio(speeds(0, 1, 1), 1);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->text, "Please input the proper values !");
    EXPECT_EQ(english->caption, "Input check");
}

// Each case breaks at most one limit, and the bounds are inclusive: d1 = 6.36, d2 = 1500, z = 10
// and 300, n1 = 0.1, n2 = 20000 and i = 10 all pass. A tolerance of 10.5 % is refused with the
// tolerance message.
TEST(CheckLimitsTest, BoundsPassAndTheFirstBrokenLimitSpeaks) {
    auto exact = [](double d1, int z1, double d2, int z2) {
        SpeedFields f = speeds(2, 1450, 725);
        f.mode1 = f.mode2 = 3;
        f.d1 = d1;
        f.z1 = z1;
        f.d2 = d2;
        f.z2 = z2;
        return f;
    };
    auto tolerance = speeds(2, 1450, 725);
    tolerance.plus = 10.5;
    const struct {
        SpeedFields fields;
        const char* message;
    } cases[] = {
        {exact(6.36, 10, 1500, 300), nullptr},
        {exact(5, 20, 100, 40), " 6.36 mm < d1 < 1500 mm"},
        {exact(50, 9, 100, 40), " 10 < z1 < 300 "},
        {exact(50, 20, 1500.01, 40), " 6.36 mm < d2 < 1500 mm"},
        {exact(50, 20, 100, 301), " 10 < z2 < 300 "},
        {speeds(2, 0.1, 20000), nullptr},
        {speeds(2, 0.09, 725), " 0.1 < n1 < 20000 "},
        {speeds(2, 1450, 20001), " 0.1 < n2 < 20000 "},
        {speeds(10, 1450, 145), nullptr},
        {speeds(10.01, 1450, 145), " 0.1 < i < 10 "},
        {tolerance, "i = i +/- 10 % "},
    };
    for (const auto& c : cases) {
        const auto message = CheckLimits(c.fields);
        EXPECT_EQ(message.value_or("pass"), c.message ? c.message : "pass");
    }
}

TEST(TolerancesTest, PercentGivesTheSpeedRangeAndTheRangeGivesPercent) {
    // With n1 = 1500 and i = 2, the 2 % minus tolerance gives n2Max = 1500 / 1.96 = 765.306. The 3
    // % plus tolerance gives n2Min = 1500 / 2.06 = 728.155.
    const SpeedRange range = rangeOfPercent(1500, 2, 3, 2);
    EXPECT_NEAR(range.n2Max, 765.3061, 1e-9);
    EXPECT_NEAR(range.n2Min, 728.1553, 1e-9);
    // n1 1500 over 700 to 800 at i = 2: ratios 2.142857 and 1.875, 7.14 % above and 6.25 % below i.
    const Tolerances t = percentOfRange(1500, 2, 700, 800);
    EXPECT_NEAR(t.plus, 7.1429, 1e-9);
    EXPECT_NEAR(t.minus, 6.25, 1e-9);
    // The round trip gives the percentages back.
    const Tolerances back = percentOfRange(1500, 2, range.n2Min, range.n2Max);
    EXPECT_NEAR(back.plus, 3, 1e-3);
    EXPECT_NEAR(back.minus, 2, 1e-3);
    // A zero ratio or a zero speed range yields 0 instead of dividing by zero.
    EXPECT_EQ(percentOfRange(1500, 0, 700, 800).plus, 0);
    EXPECT_EQ(percentOfRange(1500, 2, 0, 0).minus, 0);
}

// In every case the clicked box's flag flips and exactly two flags stay set. Switching off a given
// box makes the third one given. Switching a box on drops n2, or drops n1 when the box is N2.
TEST(SpeedTriangleTest, TwoGivenTheThirdFollows) {
    using B = SpeedBox;
    const struct {
        SpeedsGiven before;
        B box;
        SpeedsGiven after;
    } cases[] = {
        {{true, true, false}, B::I, {false, true, true}},  {{false, true, true}, B::I, {true, true, false}},
        {{false, true, true}, B::N1, {true, false, true}}, {{true, false, true}, B::N1, {true, true, false}},
        {{false, true, true}, B::N2, {true, true, false}}, {{true, true, false}, B::N2, {true, false, true}},
    };
    for (const auto& c : cases) {
        const SpeedsGiven after = clickSpeedBox(c.before, c.box);
        EXPECT_EQ(after.i, c.after.i);
        EXPECT_EQ(after.n1, c.after.n1);
        EXPECT_EQ(after.n2, c.after.n2);
    }
}

// The field not given follows from the other two: i = 1450 / 725 = 2, n2 = 1000 / 2.5 = 400 and n1
// = 3 * 500 = 1500. A zero divisor leaves the target unchanged.
TEST(SpeedTriangleTest, RecomputesTheFieldThatIsNotGiven) {
    SpeedFields f = speeds(0, 1450, 725);
    recomputeSpeeds(f, {false, true, true}, SpeedBox::N2);
    EXPECT_EQ(f.i, 2);
    f = speeds(2.5, 1000, 0);
    recomputeSpeeds(f, {true, true, false}, SpeedBox::N1);
    EXPECT_EQ(f.n2, 400);
    f = speeds(3, 0, 500);
    recomputeSpeeds(f, {true, false, true}, SpeedBox::I);
    EXPECT_EQ(f.n1, 1500);
    f = speeds(0, 1000, 300);
    recomputeSpeeds(f, {true, true, false}, SpeedBox::N1); // i of 0 divides nothing
    EXPECT_EQ(f.n2, 300);
    f = speeds(0, 1000, 0);
    recomputeSpeeds(f, {false, true, true}, SpeedBox::N1);
    EXPECT_EQ(f.i, 0);
}

// The diameter is teeth times pitch over pi: 20 * 8 / pi = 50.93. The teeth count is cut down, not
// rounded: 56 * pi / 8 = 21.99 gives 21. A pitch of 0 gives 0.
TEST(PulleyGeometryTest, TeethAndDiameters) {
    EXPECT_NEAR(pulleyDiameter(20, 8), 50.93, 0.005);
    EXPECT_NEAR(pulleyDiameter(40, 8), 101.86, 0.005);
    EXPECT_EQ(pulleyTeeth(50.93, 8), 20);
    EXPECT_EQ(pulleyTeeth(101.8592, 8), 40);
    EXPECT_EQ(pulleyTeeth(56.0, 8), 21);
    EXPECT_EQ(pulleyTeeth(56.0, 0), 0);
}

// A group comes back only when every code shares one. Mixed codes, an unknown code such as 99,
// duplicates among mixed codes, and an empty list give nothing. Code 12 forms group 0, which has
// no pulley table.
TEST(PitchGroupTest, ListsOnlyForProfilesOfOnePitchGroup) {
    const struct {
        std::vector<int> codes;
        std::optional<int> group;
    } cases[] = {
        {{42, 73}, 8},
        {{42, 10}, std::nullopt},
        {{12}, 0},
        {{42}, 8},
        {{41, 72, 76}, std::nullopt},
        {{42, 73, 77}, 8},
        {{2, 10, 2}, std::nullopt},
        {{}, std::nullopt},
        {{42, 73, 77, 79}, std::nullopt},
        {{99, 99}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharedPitchGroup(c.codes), c.group) << c.codes.size();
    EXPECT_TRUE(hasNoPulleyTable(12));
    EXPECT_FALSE(hasNoPulleyTable(42));
}

// Several button pairs share one factor. The table button itself maps to 0.
TEST(LoadFactorTest, ButtonsOfTheTable) {
    EXPECT_EQ(factorOfButton(5009), 1.9);
    EXPECT_EQ(factorOfButton(5001), factorOfButton(5002));
    EXPECT_EQ(factorOfButton(5006), factorOfButton(5008));
    EXPECT_EQ(factorOfButton(5010), factorOfButton(5012));
    EXPECT_EQ(factorOfButton(factor::kFirstFactor), 1.3);
    EXPECT_EQ(factorOfButton(factor::kLastFactor), 2.3);
    EXPECT_EQ(factorOfButton(factor::kFactorTable), 0.0);
}

// The bounds 20 and 2000 pass. An unreadable text gives the language 1 input message, and with
// noValue set the asterisk text passes.
TEST(CentreDistanceTest, BoundsAndMessages) {
    const struct {
        const char* text;
        bool noValue;
        const char* message;
    } cases[] = {
        {"20", false, nullptr},
        {"2000", false, nullptr},
        {"19.99", false, "20 mm < a < 2000 mm !"},
        {"2000.5", false, "20 mm < a < 2000 mm !"},
        {"abc", false, "Please input the proper values !"},
        {"*****", true, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkCentreDistance(c.text, c.noValue, 1).value_or("pass"), c.message ? c.message : "pass") << c.text;
}

// Mode 0 ignores its text. A given mode with 0 or a blank text is refused in the chosen language,
// here French for 2.
TEST(ShaftDiameterTest, AGivenModeNeedsAValue) {
    EXPECT_FALSE(checkShafts(0, "******", 0, "******", 0));
    EXPECT_FALSE(checkShafts(3, "-4", 2, "1e6", 0)); // negatives and any size pass
    EXPECT_EQ(checkShafts(1, "0", 0, "", 2).value_or(""), "Entrer correctement les valeurs !");
    EXPECT_TRUE(checkShafts(0, "", 2, "******", 0));
}

} // namespace
} // namespace tbassist
