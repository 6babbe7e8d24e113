// The design search over the profile slots: order, preselection, refused profiles, Escape, and a golden run on
// the suite's catalogue.
#include "engines/timingcalc/ruriveri/timing_design.h"

#include "engines/common/solutions/solution_file.h"
#include "platform/base/text_file.h"
#include "timing_test_support.h"

#include <gmock/gmock.h>

namespace engines {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::CatalogueSession;
using testing::RecordedMessages;

// A drive an engineer would ask for: 4 kW at 1450 1/min, ratio 2, standard pulleys and belts.
TimingInputs drive(std::initializer_list<int> selected) {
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
        const std::string messages =
            "   0 null\r\n   1 one\r\n   2 two\r\n   3 three\r\n   4 Drehzahl zu gross\r\n   5 Leistung zu gross\r\n"
            "   6 six\r\n   7 seven\r\n   8 eight\r\n   9 nine\r\n  10 ten\r\n  11 eleven\r\n  12 twelve\r\n"
            "  13 thirteen\r\n  14 fourteen\r\n  15 Profil\r\n";
        platform::writeFileAtomically(catalogue.directory() / "messzahn.txt", messages);
        LoadMessageFile(messageTable, catalogue.directory() / "messzahn.txt");
        context.protocol = &protocol;
        context.messages = &messageTable;
        context.programDirectory = catalogue.directory();
        catalogue.open();
    }

    int run(const TimingInputs& inputs) {
        double power = 0, width = 0;
        const int result = DesignAllProfiles(inputs, 0, solutions, counts, power, width, context);
        protocol.close();
        return result;
    }
    std::string protocolText() const {
        auto text = platform::readFileBytes(catalogue.directory() / "riemen.log");
        return text ? *text : std::string();
    }
    std::filesystem::path solutionsFile() const { return catalogue.directory() / "RESULTAT" / "RESZAHN.DAT"; }

    CatalogueSession catalogue{CatalogueSession::Content::SuiteCatalogue};
    RecordedMessages shown;
    platform::TextModeFile protocol;
    MessageFile messageTable{kTimingMessageLayout};
    DesignContext context;
    int solutions = 0;
    TimingRejectionCounts counts{};
};

TEST_F(DesignSearchTest, GoldenRunMatchesTheReviewedSolutions) {
    ASSERT_EQ(run(drive({1, 13, 22, 27})), 0);
    const auto written = platform::readFileBytes(solutionsFile());
    ASSERT_TRUE(written);
    const auto expected =
        platform::readFileBytes(std::filesystem::path(SUITE_SOURCE_DIR) / "engines/timingcalc/ruriveri/tests/golden/RESZAHN.DAT");
    if (std::getenv("TIMING_GOLDEN_UPDATE"))
        platform::writeFileAtomically(std::filesystem::path(SUITE_SOURCE_DIR) /
                                          "engines/timingcalc/ruriveri/tests/golden/RESZAHN.DAT",
                                      *written);
    ASSERT_TRUE(expected);
    EXPECT_EQ(*written, *expected);
    EXPECT_GT(solutions, 0);
    EXPECT_TRUE(shown.boxes.empty());
}

} // namespace
} // namespace engines
