// The design search over the profile slots: order, preselection, refused profiles, Escape, and a golden run on
// the suite's catalogue.
#include "engines/timingcalc/ruriveri/timing_design.h"

#include "engines/timingcalc/ruriveri/power_entry.h"
#include "engines/timingcalc/ruriveri/profile_design.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"

#include "engines/common/solutions/solution_file.h"
#include "platform/base/text_file.h"
#include "timing_test_support.h"

#include <gmock/gmock.h>

namespace engines {
namespace {

using common::testing::RecordingMessages;
using testing::CatalogueSession;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A drive an engineer would ask for: 4 kW at 1450 1/min, ratio 2, standard pulleys and belts.
TimingInputs drive(std::initializer_list<int> selected) {
    // Design power is 4000 × 1.4 = 5600 W. The power-limit test below relies on this figure.
    TimingInputs in;
    in.power = 4000;
    in.speed1 = 1450;
    in.ratio = 2;
    in.serviceFactor = 1.4;
    in.ratioTolerancePlus = 3;
    in.ratioToleranceMinus = 3;
    in.c2TolerancePlus = 1.5;
    in.c2ToleranceMinus = 0.2;
    in.standardPulleysOnly = 1;
    in.standardLengthsOnly = 1;
    for (int slot : selected)
        in.profileFlags[slot] = 1;
    return in;
}

class DesignSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(catalogue.directory() / "RESULTAT");
        ASSERT_TRUE(protocol.open(catalogue.directory() / "riemen.log", platform::TextModeFile::Mode::Truncate));
        // Lines use CRLF endings. Entry 5 is the text expected after a refused profile's name, and
        // entry 15 the word the protocol headings are searched for.
        const std::string messages =
            "   0 null\r\n   1 one\r\n   2 two\r\n   3 three\r\n   4 Drehzahl zu gross\r\n   5 Leistung zu gross\r\n"
            "   6 six\r\n   7 seven\r\n   8 eight\r\n   9 nine\r\n  10 ten\r\n  11 eleven\r\n  12 twelve\r\n"
            "  13 thirteen\r\n  14 fourteen\r\n  15 Profil\r\n";
        EXPECT_TRUE(platform::writeFileAtomically(catalogue.directory() / "messzahn.txt", messages));
        common::LoadMessageFile(messageTable, catalogue.directory() / "messzahn.txt");
        context.protocol = &protocol;
        context.messages = &messageTable;
        context.programDirectory = catalogue.directory();
        catalogue.open();
    }

    // Closes the protocol after the pass so `protocolText` reads a finished file. Tests that run
    // several passes call `DesignAllProfiles` directly instead.
    int run(const TimingInputs& inputs) {
        double power = 0, width = 0;
        const int result = DesignAllProfiles(inputs, 0, solutions, counts, power, width, context);
        protocol.close();
        return result;
    }
    // An unreadable or missing log reads as "", so an empty protocol and no protocol look the same
    // here.
    std::string protocolText() const {
        auto text = platform::readFileBytes(catalogue.directory() / "riemen.log");
        return text ? *text : std::string();
    }
    std::filesystem::path solutionsFile() const { return catalogue.directory() / "RESULTAT" / "RESZAHN.DAT"; }

    CatalogueSession catalogue{CatalogueSession::Content::SuiteCatalogue};
    RecordingMessages boxes;
    platform::TextModeFile protocol;
    common::MessageFile messageTable{common::kTimingMessageLayout};
    DesignContext context;
    int solutions = 0;
    TimingRejectionCounts counts{};
};

// After a reviewed change of the design or the catalogue, TIMING_GOLDEN_UPDATE=1 rewrites the expected file.
TEST_F(DesignSearchTest, GoldenRunMatchesTheReviewedSolutions) {
    // Slots 1, 13, 22 and 27 are designed; the solutions file must match the golden file byte for
    // byte.
    ASSERT_EQ(run(drive({1, 13, 22, 27})), 0);
    const auto written = platform::readFileBytes(solutionsFile());
    ASSERT_TRUE(written);
    const auto expected = platform::readFileBytes(std::filesystem::path(SUITE_SOURCE_DIR) /
                                                  "engines/timingcalc/ruriveri/tests/golden/RESZAHN.DAT");
    // `expected` was read before this write, so an update run still compares against the old file
    // and reports any difference; the next run compares against the new one.
    if (std::getenv("TIMING_GOLDEN_UPDATE")) {
        EXPECT_TRUE(platform::writeFileAtomically(std::filesystem::path(SUITE_SOURCE_DIR) /
                                                      "engines/timingcalc/ruriveri/tests/golden/RESZAHN.DAT",
                                                  *written));
    }
    ASSERT_TRUE(expected);
    EXPECT_EQ(*written, *expected);
    EXPECT_GT(solutions, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DesignSearchTest, NoSelectedProfileWritesNothing) {
    // With no slot flagged, the pass must return 0, write no log text, and create no solutions
    // file.
    EXPECT_EQ(run(drive({})), 0);
    EXPECT_EQ(solutions, 0);
    EXPECT_EQ(protocolText(), "");
    EXPECT_FALSE(std::filesystem::exists(solutionsFile()));
}

TEST_F(DesignSearchTest, SlotsRunInSlotOrderAndProfilesBeyondTheirLimitsGetOneLine) {
    // 5.6 kW design power: too much for "BINKA T2,5" (600 W), fine for "AT 5".
    ASSERT_EQ(run(drive({3, 0})), 0);
    const std::string text = protocolText();
    const auto at5 = text.find("Profil AT 5\r\n");
    // A refused profile gets only its name, a colon, message 5 and a separator line; it has no
    // "Profil" heading section.
    const auto t25 =
        text.find("BINKA T2,5: " + messageTable.text(5) + "\r\n-------------------------------------------------\r\n");
    ASSERT_NE(at5, std::string::npos) << text;
    ASSERT_NE(t25, std::string::npos) << text;
    EXPECT_LT(at5, t25);
    EXPECT_EQ(text.find("Profil BINKA T2,5"), std::string::npos);
}

TEST_F(DesignSearchTest, AnUnsupportedProfileIsReportedAndTheLaterSlotsAreStillDesigned) {
    // Slot 31 cannot be designed and is reported in one box, while slot 34 after it is still
    // designed.
    ASSERT_EQ(run(drive({31, 34})), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Profil STD 5M zur Zeit nicht implementiert");
    EXPECT_EQ(boxes.shown[0].caption, common::Caption("ZERVOLAN-INFO"));
    EXPECT_THAT(protocolText(), HasSubstr("Profil VELTA 8M-HL"));
}

TEST_F(DesignSearchTest, EscapeEndsThePassAtOnce) {
    std::string lastStatus;
    context.showStatus = [&](std::string_view status) { lastStatus = status; };
    // `rfind(…, 0) == 0` is a prefix test. Escape reads as pressed from the first status starting
    // with "ZR H:" onward.
    context.escapePressed = [&] { return lastStatus.rfind("ZR H:", 0) == 0; };
    EXPECT_EQ(run(drive({1, 13, 22, 27})), kDesignEscaped);
    const std::string text = protocolText();
    EXPECT_THAT(text, HasSubstr("Profil ZR H"));
    // The pass stops inside the ZR H slot, so the later HTD 8M slot never reaches the protocol.
    EXPECT_EQ(text.find("HTD 8M"), std::string::npos);
    const auto written = readTimingSolutions(solutionsFile());
    ASSERT_TRUE(written);
    // The file written before the stop holds exactly the counted solutions, and none of them has
    // profile code 33.
    EXPECT_EQ(static_cast<int>(written->size()), solutions);
    for (const auto& solution : *written)
        EXPECT_NE(solution.profile, 33);
}

TEST_F(DesignSearchTest, ProfilesRefusedByTheSpecialConditions) {
    TimingInputs in = drive({1});
    in.wh4 = 1;
    ASSERT_EQ(run(in), 0);
    // With `wh4` set, slot 1 is refused once, and the refusal is counted in `counts[12]`.
    EXPECT_EQ(counts[12], 1);
    in = drive({25});
    in.bushKind = 1;
    // With `bushKind` 1, code 40 is refused for lacking taper-bush pulleys while code 42 passes.
    // Setting `wh4` then admits 40 but refuses code 20.
    EXPECT_EQ(CheckProfileConditions(in, 40, 4), kNoTaperBushPulleys);
    EXPECT_EQ(CheckProfileConditions(in, 42, 4), kProfileAdmissible);
    in.wh4 = 1;
    EXPECT_EQ(CheckProfileConditions(in, 40, 4), kProfileAdmissible);
    EXPECT_EQ(CheckProfileConditions(in, 20, 2), kRefusedByWH4);
}

TEST_F(DesignSearchTest, AnExactDiameterKeepsItsValueForEveryPair) {
    // HTD 5M: 50.93 mm gives 32 teeth (50.93 * 3.1415927 / 5 = 32.0006).
    TimingInputs in = drive({26});
    in.pulley1DiameterMode = 3;
    in.pulley1Diameter = 50.93;
    // Diameter mode 3 fixes the diameter. Each pair must keep exactly 50.93 rather than the value
    // recomputed from 32 teeth (32 × 5 / 3.1415927 ≈ 50.9296), which `EXPECT_DOUBLE_EQ` would
    // reject.
    ASSERT_EQ(run(in), 0);
    const auto written = readTimingSolutions(solutionsFile());
    ASSERT_TRUE(written);
    ASSERT_FALSE(written->empty());
    for (const auto& solution : *written) {
        EXPECT_EQ(solution.z1, 32);
        EXPECT_DOUBLE_EQ(solution.dw1, 50.93);
    }
}

TEST_F(DesignSearchTest, DriveDataNoProfileCanCarryEndsWithCountsOnly) {
    TimingInputs in = drive({1, 27});
    // 19000 W × 1.4 = 26600 W. With 18 teeth fixed by mode 3, every pair is rejected under
    // `counts[2]`, and no box is shown.
    in.power = 19000; // 26.6 kW design power: no AT 10 or HTD 8M width carries it at these pulleys
    in.pulley1DiameterMode = 3;
    in.fixedTeeth1 = 18;
    ASSERT_EQ(run(in), 0);
    EXPECT_EQ(solutions, 0);
    EXPECT_GT(counts[2], 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// Records every request and answers power 20 and width 150 while `answer` is true; otherwise it
// reports a cancel. The design reaches this object only through `install_`, which is built from
// `*this`.
class RecordedPowerEntry : public PowerEntry {
public:
    RecordedPowerEntry() : install_(*this) {}
    bool ask(const PowerEntryRequest& request, double& power, double& width) override {
        requests.push_back(request);
        if (!answer)
            return false;
        // The comma operator sets both outputs in one statement.
        power = 20, width = 150;
        return true;
    }
    std::vector<PowerEntryRequest> requests;
    bool answer = true;

private:
    common::ScopedInstall<PowerEntry> install_;
};

TEST_F(DesignSearchTest, InternalEntryGivesTheWidthWhenNoCatalogueWidthFits) {
    // AT 10 with 18 and 36 teeth fixed: no catalogue width carries 26.6 kW.
    TimingInputs in = drive({1});
    in.power = 19000;
    in.standardPulleysOnly = 0; // a 150 mm AT 10 drive is made to order
    in.standardLengthsOnly = 0;
    in.pulley1DiameterMode = in.pulley2DiameterMode = 3;
    in.fixedTeeth1 = 18;
    in.fixedTeeth2 = 36;
    // The test checks that the request carries language code 30, the fixed 18 teeth and the
    // profile name. The answered values must come back through the outputs and as the written
    // `bst`.
    context.firstProcessingMode = true;
    context.languageCode = 30;
    RecordedPowerEntry entry;
    double power = 0, width = 0;
    ASSERT_EQ(DesignAllProfiles(in, 0, solutions, counts, power, width, context), 0);
    ASSERT_FALSE(entry.requests.empty());
    EXPECT_EQ(entry.requests[0].profileName, "AT 10");
    EXPECT_EQ(entry.requests[0].teeth, 18);
    EXPECT_EQ(entry.requests[0].languageCode, 30);
    EXPECT_DOUBLE_EQ(power, 20);
    EXPECT_DOUBLE_EQ(width, 150);
    EXPECT_GT(solutions, 0);
    const auto written = readTimingSolutions(solutionsFile());
    ASSERT_TRUE(written && !written->empty());
    EXPECT_DOUBLE_EQ(written->front().bst, 150);

    // Cancelled: the pair is rejected with count 2; in update mode the stored values are taken unasked.
    entry.answer = false;
    entry.requests.clear();
    // `solutions` and `counts` are reset so the checks after this pass see only its results.
    solutions = 0;
    counts = {};
    ASSERT_EQ(DesignAllProfiles(in, 0, solutions, counts, power, width, context), 0);
    EXPECT_EQ(solutions, 0);
    EXPECT_GT(counts[2], 0);
    // A cancelled entry leaves the `power` output at 0 rather than the 20 from the previous pass.
    EXPECT_DOUBLE_EQ(power, 0);
    // In update mode the stored `internalPower` and `internalWidth` are used. No request is made,
    // and the pair is accepted.
    context.updateMode = true;
    in.internalPower = 20;
    in.internalWidth = 150;
    entry.requests.clear();
    ASSERT_EQ(DesignAllProfiles(in, 0, solutions, counts, power, width, context), 0);
    EXPECT_TRUE(entry.requests.empty());
    EXPECT_GT(solutions, 0);
}

TEST(ProfileDesignTest, TeethCandidatesWithinTheRatioTolerance) {
    const std::vector<int> standard{12, 14, 15, 16, 18, 20, 22, 24, 28, 32};
    // One vector is reused across calls. The sizes 1, then 4, then 20 show each call replaces its
    // contents rather than appending.
    std::vector<std::pair<int, int>> pairs;
    ASSERT_TRUE(TeethCandidates(12, 300, 40, 3, 3, 2, standard, 0, pairs));
    EXPECT_THAT(pairs, ElementsAre(std::pair(20, 40)));
    ASSERT_TRUE(TeethCandidates(12, 300, 40, 10, 10, 2, standard, 1, pairs));
    EXPECT_EQ(pairs.size(), 4u); // 19, 20, 21, 22 from the range
    ASSERT_TRUE(TeethCandidates(12, 300, 100, 100, 90, 1, standard, 3, pairs));
    EXPECT_EQ(pairs.size(), 20u); // at most 20 pairs
    EXPECT_EQ(pairs.back().first, 69);
    // Zero inputs with the list {0, 10} must return false.
    EXPECT_FALSE(TeethCandidates(0, 300, 0, 3, 3, 2, {0, 10}, 0, pairs));
}

TEST(ProfileDesignTest, FlangesOfSpecialAndCataloguePulleys) {
    TimingInputs in;
    // Kind 8 marks a special pulley. Both cases expect two flanges and "ZB/ZBN" on pulley 1.
    auto special = [] {
        PulleyRow p;
        p.kind = 8;
        return p;
    };
    struct Case {
        double ab;
        int flanges2;
        const char* text2;
    };
    // The last field of `FlangedDrive` decides pulley 2: 400 gives two flanges and "ZB/ZBN", while
    // 300 gives none and "OB/OBN".
    for (const Case& c : {Case{400, 2, "ZB/ZBN"}, Case{300, 0, "OB/OBN"}}) {
        PulleyRow p1 = special(), p2 = special();
        FlangeCounts counts;
        ASSERT_TRUE(AssignFlanges(73, in, FlangedDrive{15, 47, 30, 40, 120, c.ab}, p1, p2, counts));
        EXPECT_EQ(counts.count1, 2);
        EXPECT_EQ(p1.designText, "ZB/ZBN");
        EXPECT_EQ(counts.count2, c.flanges2) << c.ab;
        EXPECT_EQ(p2.designText, c.text2) << c.ab;
    }
    // A catalogue pulley beyond its flange limit is refused when WH8 and standard pulleys only are set.
    PulleyRow p1, p2;
    p1.kind = p2.kind = 1;
    FlangeCounts counts;
    // Catalogue pulleys (kind 1) are accepted by default, with two flanges on pulley 1 and none on
    // pulley 2.
    EXPECT_TRUE(AssignFlanges(42, in, FlangedDrive{30, 80, 30, 76, 204, 500}, p1, p2, counts));
    EXPECT_EQ(counts.count1, 2);
    EXPECT_EQ(counts.count2, 0);
    in.shaftPositionCode = 1;
    in.standardPulleysOnly = 1;
    EXPECT_FALSE(AssignFlanges(42, in, FlangedDrive{30, 80, 30, 76, 204, 500}, p1, p2, counts));
}

TEST(ProfileDesignTest, BeltPitchLength) {
    // With equal diameters the length is 2a + πd: 2 × 300 + 3.1415927 × 100 ≈ 914.159.
    EXPECT_NEAR(BeltPitchLength(100, 100, 300), 600 + 3.1415927 * 100, 1e-3);
    // Open belt: 2a sin(beta/2) + pi/2 (d1 + d2) + (1 - beta/180) pi/2 (d2 - d1).
    const double beta = 2 * std::acos(50.0 / 420) * 180 / 3.1415927;
    const double expected =
        420 * std::sin(beta / 2 * 3.1415927 / 180) + 1.57079635 * 150 + (1 - beta / 180) * 1.57079635 * 50;
    EXPECT_NEAR(BeltPitchLength(50, 100, 210), expected, 1e-9);
}

} // namespace
} // namespace engines
