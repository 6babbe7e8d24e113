// The V-belt design search: a golden run, hand-checked drives and the section walk.
#include "engines/vbeltcalc/design/vbelt_design.h"

#include "design_fixture.h"
#include "engines/common/solutions/solution_file.h"
#include "platform/base/language_codes.h"
#include "platform/base/text_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

namespace engines {
namespace {

using testing::DesignFixture;

std::filesystem::path goldenPath(const char* name) {
    return std::filesystem::path(SUITE_SOURCE_DIR) / "engines/vbeltcalc/design/tests/golden" / name;
}

// Set SUITE_UPDATE_GOLDEN=1 to rewrite the expected files after a reviewed change.
void expectGolden(const std::string& actual, const char* name) {
    if (std::getenv("SUITE_UPDATE_GOLDEN")) {
        std::ofstream(goldenPath(name), std::ios::binary) << actual;
        return;
    }
    const auto expected = platform::readFileBytes(goldenPath(name));
    ASSERT_TRUE(expected) << name;
    EXPECT_EQ(actual, *expected) << name;
}

TEST(VBeltDesign, GoldenRunOfTwoSections) {
    DesignFixture fx;
    int solutions = 0;
    RejectionCounts counts{};
    EXPECT_EQ(DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context), 0);
    WriteProtocolSummary(fx.protocolFile, fx.messages, solutions, counts);
    EXPECT_GT(solutions, 3);
    expectGolden(fx.solutionsText(), "two_sections.reskeil.dat");
    expectGolden(fx.protocolText(), "two_sections.riemen.log");
    EXPECT_TRUE(fx.shown.shown.empty());
}

} // namespace
} // namespace engines

namespace engines {
namespace {

// The first drive of the golden run, checked against the textbook formulas of an open belt drive.
TEST(VBeltDesign, HandCheckedDrive) {
    DesignFixture fx;
    fx.inputs.sectionFlags[1] = 0;
    int solutions = 0;
    RejectionCounts counts{};
    DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context);
    const auto read = readVBeltSolutions(fx.dir / "RESULTAT" / "RESKEIL.DAT");
    ASSERT_TRUE(read);
    ASSERT_FALSE(read->empty());
    const VBeltSolution& s = read->front();
    EXPECT_DOUBLE_EQ(s.dw1, 112);
    EXPECT_DOUBLE_EQ(s.dw2, 224);
    EXPECT_DOUBLE_EQ(s.lwst, 1400); // nearest catalogue length to 2a + pi/2 (d1 + d2) + (d2 - d1)^2 / 4a
    const double a0 = 1.35 * 336;
    EXPECT_NEAR(s.theoreticalLength, 2 * a0 + M_PI / 2 * 336 + 112.0 * 112 / (4 * a0), 0.5);
    const double g = (1400 - 336 * M_PI / 2) / 4;
    EXPECT_NEAR(s.anom, g + std::sqrt(g * g - 112.0 * 112 / 8), 0.01);
    EXPECT_NEAR(s.v, M_PI * 0.112 * 1450 / 60 * 196.85, 1.0); // ft/min
    EXPECT_EQ(s.z, 3);
    EXPECT_NEAR(s.nr, 2.86, 0.005);
    EXPECT_EQ(s.pulley1Designation, "3-SPZ 112");
    EXPECT_NEAR(s.c2Res, s.z * 1.2 / s.nr, 0.01); // c2r / c2 = z / zr
}

TEST(VBeltDesign, SectionsBeyondTheirLimitsGetOneProtocolLine) {
    DesignFixture fx;
    fx.inputs.power = 60000; // design power 72 kW: above SPZ, within SPA
    fx.inputs.sectionFlags[2] = 0;
    int solutions = 0;
    RejectionCounts counts{};
    DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context);
    const std::string protocol = fx.protocolText();
    EXPECT_EQ(protocol.rfind("SK_SPZ: " + fx.messages.text(5) + "\r\n", 0), 0u);
    EXPECT_NE(protocol.find(" SK_SPA\r\n"), std::string::npos);
    DesignFixture again;
    again.inputs = fx.inputs;
    again.context.firstProcessingMode = true;
    DesignAllTypes(again.inputs, 0, solutions, counts, again.context);
    EXPECT_NE(again.protocolText().find(" SK_SPZ\r\n"), std::string::npos);
}

TEST(VBeltDesign, MissingCatalogueShowsTheReadErrorAndOtherSectionsGoOn) {
    DesignFixture fx;
    fx.context.languageCode = platform::language::kEnglish;
    fx.inputs.sectionFlags[4] = 1; // SK_3V: no inch files in the fixture
    int solutions = 0;
    RejectionCounts counts{};
    DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context);
    ASSERT_EQ(fx.shown.shown.size(), 1u);
    EXPECT_EQ(fx.shown.shown[0].text, "error reading data for belt-type SK_3V\nThe catalogue " +
                                          (fx.dir.path() / "PREIS" / "SKU_SZ.DAT").string() +
                                          " cannot be read: the file does not exist");
    EXPECT_EQ(solutions, 7);
    EXPECT_NE(fx.protocolText().find(fx.messages.text(20) + ": PREIS//SKU_SZ.DAT\r\n"), std::string::npos);
}

// A catalogue file the design cannot take: one box for the file however many sections read it, naming the belt
// type, the file and why in the run's language, under the program's caption.
TEST(VBeltDesign, ABrokenCatalogueIsNamedOnceWithItsReasonInTheRunsLanguage) {
    struct Case {
        const char* name;
        int language;
        std::function<void(DesignFixture&)> breakIt;
        std::string reason;
    };
    const Case cases[] = {
        {"cut short after its header", platform::language::kEnglish,
         [](DesignFixture& fx) { fx.dir.write("PREIS/SKD_R.DAT", testing::kHeader); },
         "its lines for SK_SPZ are missing or damaged"},
        {"a folder in the file's place", platform::language::kEnglish,
         [](DesignFixture& fx) {
             std::filesystem::remove(fx.dir / "PREIS/SKD_R.DAT");
             std::filesystem::create_directory(fx.dir / "PREIS/SKD_R.DAT");
         },
         "it is a directory"},
        {"cut short, in German", platform::language::kGerman,
         [](DesignFixture& fx) { fx.dir.write("PREIS/SKD_R.DAT", testing::kHeader); },
         "ihre Zeilen f\xfcr SK_SPZ fehlen oder sind besch\344digt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignFixture fx;
        fx.context.languageCode = c.language;
        c.breakIt(fx);
        int solutions = 0;
        RejectionCounts counts{};
        DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context);
        ASSERT_EQ(fx.shown.shown.size(), 1u);
        const std::string file = (fx.dir.path() / "PREIS" / "SKD_R.DAT").string();
        const std::string named = c.language == platform::language::kGerman
                                      ? "Der Katalog " + file + " kann nicht gelesen werden: "
                                      : "The catalogue " + file + " cannot be read: ";
        EXPECT_EQ(fx.shown.shown[0].text, "error reading data for belt-type SK_SPZ\n" + named + c.reason);
        EXPECT_EQ(fx.shown.shown[0].caption, "ZERVOLAN") << "the program's own caption";
    }
}

// A maximum number of belts holds also when the catalogue pulley or the service-factor retry adds grooves.
TEST(VBeltDesign, MaximumNumberOfBeltsIsNeverExceeded) {
    DesignFixture fx;
    fx.inputs.beltCountMode = 2;
    fx.inputs.beltCount = 2;
    int solutions = 0;
    RejectionCounts counts{};
    DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context);
    const auto read = readVBeltSolutions(fx.dir / "RESULTAT" / "RESKEIL.DAT");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->empty());
    for (const VBeltSolution& s : *read)
        EXPECT_LE(s.z, 2);
    EXPECT_GT(counts[9], 0);
}

TEST(VBeltDesign, GivenCentreDistanceTooShortForThePulleysIsRejectedNotWritten) {
    DesignFixture fx;
    fx.inputs.centreDistance = 20;
    fx.inputs.centreDistanceStatus = 2;
    fx.inputs.standardLengthsOnly = 0;
    fx.inputs.centreDistanceMax = 1e9;
    int solutions = 0;
    RejectionCounts counts{};
    DesignAllTypes(fx.inputs, 0, solutions, counts, fx.context);
    EXPECT_EQ(solutions, 0);
    EXPECT_GT(counts[7], 0);
    EXPECT_EQ(fx.solutionsText(), "");
}

} // namespace
} // namespace engines

namespace engines {
namespace {

// A drive that cannot be written is not a solution, and one with a value that is not finite is no rejection
// of the geometry either: the counters stay those of the run that wrote its drives.
TEST(VBeltDesign, DrivesNotWrittenAreNoSolutionsAndAnUnwritableFileStopsTheSearch) {
    DesignFixture written;
    written.inputs.sectionFlags[1] = 0;
    int writtenSolutions = 0;
    RejectionCounts writtenCounts{};
    DesignAllTypes(written.inputs, 0, writtenSolutions, writtenCounts, written.context);
    ASSERT_GT(writtenSolutions, 0);

    DesignFixture unwritable;
    unwritable.inputs = written.inputs;
    std::filesystem::create_directories(unwritable.dir / "RESULTAT" / "RESKEIL.DAT");
    std::string reported;
    unwritable.context.solutionsNotWritten = [&](const std::filesystem::path& file, const std::string& reason) {
        reported = file.filename().string() + ": " + reason;
    };
    int solutions = 0;
    RejectionCounts counts{};
    DesignAllTypes(unwritable.inputs, 0, solutions, counts, unwritable.context);
    // The first drive that cannot be written stops the search, which tells why.
    EXPECT_EQ(solutions, 0);
    EXPECT_EQ(reported, "RESKEIL.DAT: Is a directory");

    DesignFixture infinite;
    infinite.inputs = written.inputs;
    std::string belts = testing::kHeader;
    for (const char* l : {"630", "710", "800", "900", "1000", "1120", "1250", "1400", "1600", "1800", "2000"})
        belts += std::string("SK_SPZ ") + l + " 1e400\r\n";
    infinite.dir.write("PREIS/SKD_R.DAT", belts);
    solutions = 0;
    counts = {};
    DesignAllTypes(infinite.inputs, 0, solutions, counts, infinite.context);
    EXPECT_EQ(solutions, 0);
    EXPECT_EQ(counts, writtenCounts);
    EXPECT_EQ(infinite.solutionsText(), "");
}

} // namespace
} // namespace engines
