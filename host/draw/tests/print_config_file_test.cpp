// The printer configuration file: sections, copies, bad page numbers, the summary and the two passes.
#include "host/draw/print_config_file.h"

#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <fstream>

namespace host::testing {
namespace {

using Pages = std::array<int, 10>;

// Each case is parsed from memory under the name DRUCK.CFG. The cases show the reader's rules: the
// first line is skipped even if it looks like a section, and a repeated section replaces the
// earlier one. Lines outside a section's data line are ignored, and only the first ten page
// numbers are kept. An empty data line gives an empty list, and copies stay 1 when there is no
// [Count] section.
TEST(PrintConfigFile, Sections) {
    struct Case {
        const char* name;
        std::string text;
        // Compared as a ten-slot array, so the unlisted slots are zero: {1, 3} means 1, 3 and then
        // eight zeros.
        Pages portrait;
        Pages landscape;
        int copies;
    };
    const std::vector<Case> cases = {
        {"both kinds and copies",
         "Konfig\r\n[Hoch]\r\n1 3\r\n[Quer]\r\n5 6 7\r\n[Count]\r\n2\r\n",
         {1, 3},
         {5, 6, 7},
         2},
        {"line 1 is never a section", "[Hoch]\n1 2\n[Quer]\n2 4\n", {}, {2, 4}, 1},
        {"a later section replaces an earlier one", "x\n[Hoch]\n1 2 3\n[Hoch]\n4\n", {4}, {}, 1},
        {"other lines are ignored", "x\nnote\n[Quer]\n0 0 5\nmore\n", {}, {0, 0, 5}, 1},
        {"ten pages at most", "x\n[Hoch]\n1 2 3 4 5 6 7 8 9 10 1\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 1},
        {"an empty list", "x\n[Hoch]\n\n[Count]\n3\n", {}, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is only the file name used in error messages.
        auto config = readPrintConfig(c.text, "DRUCK.CFG");
        ASSERT_TRUE(config.ok()) << config.error();
        EXPECT_EQ(config->portrait, c.portrait);
        EXPECT_EQ(config->landscape, c.landscape);
        EXPECT_EQ(config->copies, c.copies);
    }
}

class PrintConfigErrors : public DrawTest {};

// Each bad text must be refused and must show exactly one message that contains the expected
// wording. Page 11 and page -1 share the range message. A section header with no data line after
// it is reported like an empty file.
TEST_F(PrintConfigErrors, BadFilesAreRefusedWithTheirMessage) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"page 11", "x\n[Hoch]\n1 11\n", "Page no. may not be larger than 10"},
        {"a negative landscape page", "x\n[Quer]\n-1\n", "Page no. may not be larger than 10"},
        {"a section without its data line", "x\n[Hoch]\n1\n[Quer]", "Error file open! : DRUCK.CFG."},
        {"an empty file", "", "Error file open! : DRUCK.CFG."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each case so that the count of one covers this case alone.
        messages.shown.clear();
        EXPECT_FALSE(readPrintConfig(c.text, "DRUCK.CFG").ok());
        ASSERT_EQ(messages.texts().size(), 1u);
        EXPECT_NE(messages.texts()[0].find(c.message), std::string::npos) << messages.texts()[0];
    }
    messages.shown.clear();
    platform::testing::TempDir dir;
    // A file that does not exist on disk is refused with a single message too.
    EXPECT_FALSE(readPrintConfigFile(dir / "none.cfg").ok());
    EXPECT_EQ(messages.texts().size(), 1u);
}

TEST(PrintConfigFile, FilesWithCrLfLinesRead) {
    platform::testing::TempDir dir;
    const struct {
        const char* text;
        PrintConfig expected;
    } files[] = {
        {"Druckkonfiguration\r\n[Hoch]\r\n1 3\r\n[Quer]\r\n5 6 7\r\n[Count]\r\n2\r\n", {{1, 3}, {5, 6, 7}, 2}},
        {"Druckkonfiguration\r\n[Hoch]\r\n\r\n[Quer]\r\n2 4\r\n[Count]\r\n1\r\n", {{}, {2, 4}, 1}},
        {"Druckkonfiguration\r\n[Hoch]\r\n10\r\n[Quer]\r\n\r\n[Count]\r\n4\r\n", {{10}, {}, 4}},
    };
    for (const auto& file : files) {
        const PrintConfig& k = file.expected;
        {
            // Binary mode writes the \r\n bytes unchanged on every platform, so the reader itself
            // must drop the \r. Truncation makes each case start from an empty file.
            std::ofstream out(dir / "DRUCK.CFG", std::ios::binary | std::ios::trunc);
            out << file.text;
        }
        auto read = readPrintConfigFile(dir / "DRUCK.CFG");
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read->portrait, k.portrait);
        EXPECT_EQ(read->landscape, k.landscape);
        EXPECT_EQ(read->copies, k.copies);
    }
}

// The summary joins a list with ", ", writes "-" for an empty list and skips zero slots, so {0, 0,
// 5} reads as 5. A pass takes its page list from the config and copies the other settings from
// base.
TEST(PrintConfigFile, SummaryAndPasses) {
    const PrintConfig both{{1, 3}, {5, 6, 7}, 2};
    EXPECT_EQ(summarizePrintConfig(both), "\n  single sheet: 1, 3\n\n  2 pages on 1 sheet: 5, 6, 7");
    EXPECT_EQ(summarizePrintConfig({{}, {2, 4}, 1}), "\n  single sheet: -\n\n  2 pages on 1 sheet: 2, 4");
    EXPECT_EQ(summarizePrintConfig({{}, {0, 0, 5}, 1}), "\n  single sheet: -\n\n  2 pages on 1 sheet: 5");

    PrintSettings base;
    base.DruckRahmen = true;
    auto portrait = printConfigSettings(both, PrintConfigPass::Portrait, base);
    ASSERT_TRUE(portrait.has_value());
    // Portrait {1, 3} with 2 copies gives 1, 3, 1, 3: the list repeated once per copy.
    EXPECT_EQ(pagesToPrint(*portrait, 10), (std::vector<int>{1, 3, 1, 3}));
    EXPECT_FALSE(portrait->ZweiSeitenProBlatt);
    EXPECT_TRUE(portrait->DruckRahmen);
    auto landscape = printConfigSettings(both, PrintConfigPass::Landscape, base);
    ASSERT_TRUE(landscape.has_value());
    // The landscape range runs from the first listed page (5) to the last (7).
    EXPECT_EQ(landscape->DruckVon, 5);
    EXPECT_EQ(landscape->DruckBis, 7);
    EXPECT_TRUE(landscape->ZweiSeitenProBlatt);
    // An empty portrait list yields no settings, so there is nothing to print in that pass.
    EXPECT_FALSE(printConfigSettings({{}, {2, 4}, 1}, PrintConfigPass::Portrait, base).has_value());
}

} // namespace
} // namespace host::testing
