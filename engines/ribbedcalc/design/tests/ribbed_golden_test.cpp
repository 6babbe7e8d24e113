// A full design pass on the delivered price files against a reviewed solutions file and protocol.
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "engines/ribbedcalc/design/tests/ribbed_design_fixture.h"

#include <cstdlib>
#include <fstream>

namespace engines {
namespace {

std::string bytesOf(const std::filesystem::path& file) {
    auto read = platform::readFileBytes(file);
    return read.ok() ? read.value() : std::string("<unreadable>");
}

class RibbedGolden : public testing::RibbedDesignFixture {};

// 4 kW at 2900 1/min, ratio 2.5, service factor 1.3 (resulting 1.2 to 1.9), ratio 2.3 to 2.7, standard
// pulleys and lengths, bored pulleys, profiles PJ, PK and PL.
TEST_F(RibbedGolden, DeliveredCatalogueDrive) {
    copyDeliveredPreis();
    RibbedInputs in = baseInputs();
    in.power = 4000;
    in.speed1 = 2900;
    in.ratio = 2.5;
    in.serviceFactor = 1.3;
    in.c2Min = 1.2, in.c2Max = 1.9;
    in.ratioMin = 2.3, in.ratioMax = 2.7;
    in.standardPulleysOnly = 1;
    in.standardLengthsOnly = 1;
    in.profileFlags = {0, 1, 1, 1, 0};
    ASSERT_EQ(DesignAllRibbedProfiles(in, 0, solutionCount, counts, context), 0);
    WriteProtocolSummary(protocol, messages, solutionCount, counts);
    protocol.close();

    const std::filesystem::path golden =
        std::filesystem::path(SUITE_SOURCE_DIR) / "engines/ribbedcalc/design/tests/golden";
    const std::string solutions = bytesOf(dir / "RESULTAT" / "RESRIPP.DAT");
    const std::string log = bytesOf(dir / "riemen.log");
    // RIBBED_GOLDEN_OUT=<dir> writes the outputs of this run for review.
    if (const char* out = std::getenv("RIBBED_GOLDEN_OUT")) {
        std::ofstream(std::filesystem::path(out) / "resripp.dat", std::ios::binary) << solutions;
        std::ofstream(std::filesystem::path(out) / "riemen.log", std::ios::binary) << log;
    }
    EXPECT_GT(solutionCount, 0);
    EXPECT_EQ(solutions, bytesOf(golden / "resripp.dat"));
    EXPECT_EQ(log, bytesOf(golden / "riemen.log"));
    EXPECT_TRUE(shown.shown.empty());
}

} // namespace
} // namespace engines
