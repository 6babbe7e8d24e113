// Design runs of the ribbed-belt search on small catalogues: worked drives, the ratio band, preselection,
// rejections and unreadable files.
#include "engines/common/ribbeddata/ribbed_rating.h"
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "engines/ribbedcalc/design/ribbed_profile_design.h"
#include "engines/ribbedcalc/design/tests/ribbed_design_fixture.h"
#include "platform/base/language_codes.h"

#include <cmath>
#include <numeric>

namespace engines {
namespace {

// Profile indices as used in profileFlags and CheckProfileLimits.
constexpr int PJ = 1, PK = 2;

class RibbedDesign : public testing::RibbedDesignFixture {
protected:
    void SetUp() override {
        RibbedDesignFixture::SetUp();
        // PJ is listed at diameters 50 and 100 with 2 and 4 ribs. PK is listed at 100 and 300 with
        // 4 and 6 ribs, and at 320 with 6 only. The belt file gives two lengths per profile.
        writePreis("RIPP_SZ.DAT", "PJ 50 2 N 8 0.10 7.5\nPJ 50 4 N 8 0.12 8.5\nPJ 100 2 N 10 0.40 9.5\n"
                                  "PJ 100 4 N 10 0.45 10.5\n"
                                  "PK 100 4 N 12 0.8 12\nPK 100 6 N 12 1.0 14\nPK 300 4 N 16 4.0 30\n"
                                  "PK 300 6 N 16 5.0 34\nPK 320 6 N 16 5.5 36\n");
        writePreis("RIPP_R.DAT", "PJ 610 0 0 5.5\nPJ 711 0 0 6.0\nPK 1270 0 0 9.0\nPK 1500 0 0 9.5\n");
    }

    int design(int profile, const RibbedInputs& in, RibbedDesignFlags flags = {}) {
        // priceFiles stays nullptr, so each call reads the price files from disk. The design power
        // passed in is the service factor times the power.
        const RibbedDesignTarget target{&context, dir / "RESULTAT" / "RESRIPP.DAT", flags};
        return DesignRibbedProfile(profile, profile == PJ ? "PJ" : "PK", in, in.serviceFactor * in.power, solutionCount,
                                   counts, target);
    }
};

// Mode 3 pins both reference diameters. The effective 52.5 and 102.5 give the ratio 1.952 and a
// belt speed of 52.5 × 1450 / 19100 ≈ 3.99 m/s.
TEST_F(RibbedDesign, EffectiveDiametersSetRatioAndBeltSpeed) {
    RibbedInputs in = baseInputs();
    in.power = 100;
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 50;
    in.pulley2DiameterMode = 3, in.pulley2Diameter = 100;
    ASSERT_EQ(design(PJ, in), 0);
    ASSERT_EQ(solutionCount, 1);
    const auto found = solutions();
    ASSERT_EQ(found.size(), 1u);
    const RibbedSolution& s = found[0];
    EXPECT_NEAR(s.ieff, 102.5 / 52.5, 0.0005); // 1.952, not 2
    EXPECT_NEAR(s.v, 52.5 * 1450 / 19100, 0.005);
    EXPECT_EQ(s.dw1, 50);
    EXPECT_EQ(s.dw2, 100);
    EXPECT_NEAR(s.n2a, 1450 / (102.5 / 52.5), 0.01);
    // PJ is rated at the reference diameter of the small pulley.
    EXPECT_NEAR(s.PN, *RibbedNominalPower(25000, PJ, 1450, 50, 102.5 / 52.5) * 0.001, 0.0005);
    // A low tension per rib: no deflections and no test force, while R is given.
    EXPECT_EQ(s.z, 2);
    EXPECT_EQ(s.Ea, 0);
    EXPECT_EQ(s.Fp, 0);
    EXPECT_GT(s.R, 0);
    EXPECT_EQ(s.pulley1Designation, " 2 PJ 50"); // as read back: with the blank written before it
    EXPECT_EQ(s.ribbedValue1, 8);
    EXPECT_EQ(s.ribbedValue2, 10);
    EXPECT_EQ(s.bush1Code, "---- ");
    EXPECT_EQ(s.sectionCode, "PJ");
    EXPECT_EQ(s.section, PJ);
    EXPECT_NE(protocolText().find("d1: 50mm  d2:100mm"), std::string::npos);
}

// The deflection test comes whole: a tension per rib within the profile's deflection steps (10 to 115 N for PJ)
// gives the test force with its deflections, one outside them neither. A short service life rates a rib high,
// so that few ribs carry a high tension each.
TEST_F(RibbedDesign, ATestForceComesWithItsDeflection) {
    // The loops run two service lives by five powers. At least one drive must land on each side of
    // the PJ deflection steps.
    int aboveTheSteps = 0, withinTheSteps = 0;
    for (const double serviceLifeH : {16.0, 25000.0}) {
        for (const double powerW : {500.0, 1500.0, 3000.0, 4500.0, 6000.0}) {
            SCOPED_TRACE(std::to_string(serviceLifeH) + " h, " + std::to_string(powerW) + " W");
            RibbedInputs in = baseInputs();
            in.power = powerW;
            in.laufz = serviceLifeH;
            in.pulley1DiameterMode = 3, in.pulley1Diameter = 50;
            in.pulley2DiameterMode = 3, in.pulley2Diameter = 100;
            solutionCount = 0;
            ASSERT_EQ(design(PJ, in), 0);
            for (const RibbedSolution& s : solutions()) {
                const double perRib = s.T / s.z;
                if (perRib >= 10 && perRib <= 115) {
                    ++withinTheSteps;
                    EXPECT_GT(s.Fp, 0) << perRib;
                    EXPECT_GT(s.Ea, 0) << perRib;
                } else {
                    aboveTheSteps += perRib > 115;
                    EXPECT_EQ(s.Fp, 0) << perRib;
                    EXPECT_EQ(s.Ea, 0) << perRib;
                }
            }
        }
    }
    EXPECT_GT(aboveTheSteps, 0);
    EXPECT_GT(withinTheSteps, 0);
}

// The flat driven pulley adds 3.5 to the driven diameter: (303.2 + 3.5) / 103.2 ≈ 2.972. Its width
// is the rib width 3.56 × (z − 1) + 5, plus 15 for a centre distance above 500.
TEST_F(RibbedDesign, FlatDrivenPulleyCountsItsAllowanceAndIsDesignatedByWidth) {
    RibbedInputs in = baseInputs();
    in.keilf = 1;
    in.ratio = 3;
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
    in.pulley2DiameterMode = 3, in.pulley2Diameter = 300;
    ASSERT_EQ(design(PK, in), 0);
    const auto found = solutions();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].ieff, (303.2 + 3.5) / 103.2, 0.0005); // 2.972: below 3 is no fault here
    const double width = found[0].b2;
    EXPECT_GT(found[0].anom, 500);
    EXPECT_DOUBLE_EQ(width, 3.56 * (found[0].z - 1) + 5.0 + 15.0); // flat addition 15 for a in (500, 750]
    EXPECT_EQ(found[0].pulley2Designation, " PK 300 x " + std::to_string(static_cast<int>(std::lround(width))));
}

// A ratio of 3.2 lies inside the widened band 2..3.333 and is designed. A ratio of 3.45 lies
// outside it and is counted once in counts[6].
TEST_F(RibbedDesign, SpeedTwoLimitsWidenTheRatioBand) {
    // Band: ratio 2..3 widened by n1 / n2 = 1500 / 450 to 3.333.
    struct Case {
        double ratio;
        bool designed;
    };
    for (const Case c : {Case{3.2, true}, Case{3.45, false}}) {
        RibbedInputs in = baseInputs();
        in.speed1 = 1500;
        in.ratio = c.ratio;
        in.ratioMin = 2, in.ratioMax = 3;
        in.speed2Min = 400, in.speed2Max = 450;
        in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
        counts = {};
        solutionCount = 0;
        ASSERT_EQ(design(PK, in), 0);
        EXPECT_EQ(solutionCount, c.designed ? 1 : 0) << c.ratio;
        EXPECT_EQ(counts[6], c.designed ? 0 : 1) << c.ratio;
    }
}

// Each case refuses the only candidate for its own reason, and the counter index names that
// reason. The pulley 1 minimum of 400 lies above every PK diameter (100, 300, 320), so that case
// counts three refusals.
TEST_F(RibbedDesign, RefusedCandidatesAreCountedByReason) {
    struct Case {
        const char* what;
        void (*change)(RibbedInputs&);
        int counter;
        int count = 1;
    };
    const Case cases[] = {
        // Each of the three catalogue diameters is tried once and refused.
        {"pulley 1 minimum", [](RibbedInputs& in) { in.pulley1DiameterMode = 1, in.pulley1Diameter = 400; }, 1, 3},
        {"width maximum", [](RibbedInputs& in) { in.pulleyWidthMode = 2, in.pulleyWidthLimit = 5; }, 5},
        {"shaft 1 exact", [](RibbedInputs& in) { in.shaft1DiameterMode = 3, in.shaft1Diameter = 20; }, 3},
        {"centre distance range",
         [](RibbedInputs& in) { in.centreDistance = 400, in.centreDistanceStatus = 2, in.centreDistanceMax = 300; }, 7},
        {"shaft load maximum", [](RibbedInputs& in) { in.shaftLoadMode = 2, in.shaftLoadLimit = 1; }, 8},
        {"ribs maximum", [](RibbedInputs& in) { in.power = 5000, in.beltCountMode = 2, in.beltCount = 1; }, 9},
        {"service factor", [](RibbedInputs& in) { in.c2Min = 50; }, 0},
    };
    // Pinning d1 to 100 with ratio 3 gives one candidate drive, which every case but the changed
    // limit would admit.
    for (const Case& c : cases) {
        RibbedInputs in = baseInputs();
        in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
        in.ratio = 3;
        c.change(in);
        counts = {};
        solutionCount = 0;
        ASSERT_EQ(design(PK, in), 0) << c.what;
        EXPECT_EQ(solutionCount, 0) << c.what;
        EXPECT_EQ(counts[static_cast<size_t>(c.counter)], c.count) << c.what;
    }
}

// With sc2, the factor used lies at or above 0.8 of the resulting factor and less than 0.05 above
// it, the bound the test name calls its steps. The design power follows from that factor.
TEST_F(RibbedDesign, Sc2RaisesTheServiceFactorUsedInSteps) {
    RibbedInputs in = baseInputs();
    in.serviceFactor = 1.0;
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
    in.ratio = 3;
    in.beltCountMode = 3, in.beltCount = 6; // a resulting factor well above 1
    ASSERT_EQ(design(PK, in, {.sc2 = true}), 0);
    const auto found = solutions();
    ASSERT_EQ(found.size(), 1u);
    const RibbedSolution& s = found[0];
    ASSERT_GT(s.c2Res, 1.25);
    EXPECT_GE(s.serviceFactorUsed / s.c2Res, 0.8 - 1e-9);
    EXPECT_LT((s.serviceFactorUsed - 0.05) / s.c2Res, 0.8);
    EXPECT_NEAR(s.designPower, s.serviceFactorUsed * in.power, 0.01);
}

// 103.2 mm at 12000 1/min is about 64.8 m/s. Without the processing mode, counts[10] records the
// refusal. With it, the count stays at 1 and the drive is designed.
TEST_F(RibbedDesign, BeltSpeedLimitIsLiftedOnlyWithProcessingModeAndSvmax) {
    RibbedInputs in = baseInputs();
    in.speed1 = 12000; // 103.2 mm at 12000 1/min: about 65 m/s, above 1.2 x 50
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
    in.ratio = 3;
    ASSERT_EQ(design(PK, in, {.svmax = true}), 0);
    EXPECT_EQ(counts[10], 1);
    context.firstProcessingMode = true;
    ASSERT_EQ(design(PK, in, {.svmax = true}), 0);
    EXPECT_EQ(counts[10], 1);
    EXPECT_EQ(solutionCount, 1);
}

// For d1 = 50 and ratio 1.9, x = 95. The first walk takes 90, the largest not above. The second
// takes the nearest, where 90 and 100 tie at a distance of 5 and the larger, 100, wins.
TEST_F(RibbedDesign, ADiameterOnTwoLinesIsTriedWithBothDrivenPulleys) {
    writePreis("RIPP_SZ.DAT", "PK 50 4 N 12 0.2 9\nPK 50 6 N 12 0.3 10\nPK 90 4 N 12 0.6 12\nPK 90 6 N 12 0.7 13\n"
                              "PK 100 4 N 12 0.8 14\nPK 100 6 N 12 0.9 15\n");
    RibbedInputs in = baseInputs();
    in.ratio = 1.9; // x = 95 for d1 = 50
    in.standardPulleysOnly = 1;
    ASSERT_EQ(design(PK, in), 0);
    std::vector<double> drivenOf50;
    for (const RibbedSolution& s : solutions())
        if (s.dw1 == 50)
            drivenOf50.push_back(s.dw2);
    EXPECT_EQ(drivenOf50, (std::vector<double>{90, 100})); // largest not above 95, then the nearest (tie: larger)
}

// At 20 kW the drive needs more than the six ribs listed. With catalogue pulleys required, it is
// refused under counts[9]. Without that requirement, it is designed with the generic designation
// and price 0.
TEST_F(RibbedDesign, StandardPulleysOnlyRefusesADriveWithoutCatalogPulleys) {
    RibbedInputs in = baseInputs();
    in.power = 20000; // more ribs than the catalogue offers
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 100;
    in.ratio = 3;
    in.standardPulleysOnly = 1;
    ASSERT_EQ(design(PK, in), 0);
    EXPECT_EQ(counts[9], 1);

    in.standardPulleysOnly = 0;
    counts = {};
    ASSERT_EQ(design(PK, in), 0);
    const auto found = solutions();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].pulley1Price, 0);
    EXPECT_EQ(found[0].pulley1Designation, " " + std::to_string(found[0].z) + " PK 100");
}

// Removing the belt file makes the profile return 1. The message names the full path and the
// reason, and the protocol records message 20 with the path as written.
TEST_F(RibbedDesign, UnreadableFilesEndTheProfileWithAMessage) {
    std::filesystem::remove(dir / "PREIS" / "RIPP_R.DAT");
    context.languageCode = platform::language::kEnglish;
    ASSERT_EQ(design(PK, baseInputs()), 1);
    ASSERT_FALSE(shown.shown.empty());
    EXPECT_EQ(shown.shown.back().text, "error reading data for belt-type PK\nThe catalogue " +
                                           (dir / "PREIS" / "RIPP_R.DAT").string() +
                                           " cannot be read: the file does not exist");
    EXPECT_EQ(shown.shown.back().caption, "ZERVOLAN") << "the program's own caption";
    EXPECT_EQ(solutionCount, 0);
    EXPECT_NE(protocolText().find(messages.text(20) + ": PREIS//RIPP_R.DAT"), std::string::npos);
}

// Trace lines end in CRLF. The shown messages are the same lines without the line end, first the
// preselection and last the solution.
TEST_F(RibbedDesign, DebugModeWritesTheTraceAndShowsIt) {
    platform::TextModeFile debugLog;
    ASSERT_TRUE(debugLog.open(dir / "debug.log", platform::TextModeFile::Mode::Truncate).ok());
    context.debug = true;
    context.debugLog = &debugLog;
    RibbedInputs in = baseInputs();
    in.profileFlags = {0, 1, 0, 0, 0};
    in.power = 100;
    in.pulley1DiameterMode = 3, in.pulley1Diameter = 50;
    in.pulley2DiameterMode = 3, in.pulley2Diameter = 100;
    DesignAllRibbedProfiles(in, 0, solutionCount, counts, context);
    debugLog.close();
    ASSERT_EQ(solutionCount, 1);
    const std::string trace = platform::readFileBytes(dir / "debug.log").value();
    for (const char* line : {"Vorauswahl Profil(1) = 400\r\n", "Auslegen Profil: PJ (1) \r\n",
                             "Bezug: 50.0/100.0    Wirk: 52.5/102.5 \r\n", "1. Loesung: Profil: 1 AnzRiemen: 2\r\n"})
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    ASSERT_FALSE(shown.shown.empty());
    EXPECT_EQ(shown.shown.front().text, "Vorauswahl Profil(1) = 400");
    EXPECT_EQ(shown.shown.back().text, "1. Loesung: Profil: 1 AnzRiemen: 2");
}

// The speed limit is strict: 8000 is admitted and 8000.5 refused, and profile 7, outside 0..4, is
// admitted. The protocol carries message 4 for the refused run and the heading with message 19 for
// the admitted one.
TEST_F(RibbedDesign, PreselectionBySpeedLimit) {
    EXPECT_EQ(CheckProfileLimits(PK, 5e6, 8000), kProfileAdmissible);
    EXPECT_EQ(CheckProfileLimits(PK, 5e6, 8000.5), kSpeedAboveProfileLimit);
    EXPECT_EQ(CheckProfileLimits(7, 1, 1e9), kProfileAdmissible);

    RibbedInputs in = baseInputs();
    in.profileFlags = {0, 0, 1, 0, 0};
    in.speed1 = 8000.5;
    DesignAllRibbedProfiles(in, 0, solutionCount, counts, context);
    in.speed1 = 8000;
    DesignAllRibbedProfiles(in, 0, solutionCount, counts, context);
    const std::string text = protocolText();
    EXPECT_NE(text.find("PK: " + messages.text(4) + "\n"), std::string::npos);
    EXPECT_NE(text.find(messages.text(19) + " PK\n" + std::string(49, '-')), std::string::npos);

    // With the processing mode every selected profile is designed.
    context.firstProcessingMode = true;
    in.speed1 = 20000;
    // Solutions plus refusals must grow, so the profile was designed at 20000 1/min despite its
    // speed limit.
    const auto before = solutionCount + std::accumulate(counts.begin(), counts.end(), 0);
    DesignAllRibbedProfiles(in, 0, solutionCount, counts, context);
    EXPECT_GT(solutionCount + std::accumulate(counts.begin(), counts.end(), 0), before);
}

} // namespace
} // namespace engines
