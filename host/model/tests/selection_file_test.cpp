// The formula manager's selection file: single lines, trees of items with the lines they refuse, and the merge
// of *.dfm files into FManager.sel.
#include "host/model/selection_file.h"

#include "common/testing/recording_messages.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Each case gives a line, the level ParseSelectionLine must return (-1 for a refused line) and the
// text and file it must fill in. A level is read from the front of its word, so "12x" gives 12,
// and "[us_keil2.dlp]1" has no blank before its level and gives 0.
TEST(ParseSelectionLine, TextFileAndLevel) {
    struct Case {
        const char* line;
        int level;
        const char* text;
        const char* file;
    };
    const Case cases[] = {
        {"\"Drives\" 0", 0, "Drives", ""},
        {"\"V-belt drive\" [us_keil2.dlp] 1", 1, "V-belt drive", "us_keil2.dlp"},
        {"\"V-belt drive\" [us_keil2.dlp]1", 0, "V-belt drive", "us_keil2.dlp"}, // the blank before '[' counts
        {"\"Drives\" 1 ", 0, "Drives", ""},                                      // a blank after the level
        {"\"A b c\"\t2", 2, "A b c", ""},
        {"\"Two words\" [x y.dlp] 3", 3, "Two words", "x y.dlp"},
        {"\"Open [bracket\" 1", 1, "Open [bracket", ""},
        {"\"Drives\" -1", -1, "", ""},
        {"Drives 0", -1, "", ""},       // no quoted text
        {"\"Drives 0", -1, "", ""},     // no closing quote
        {"\"Drives\"", -1, "", ""},     // neither blank nor tab
        {" \"Drives\"", -1, "", ""},    // a blank only as the first character
        {"\"D\" 12x", 12, "D", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Both outputs start as "old" so the checks below see what the parse wrote; they are
        // compared only for an accepted line, so what a refused line leaves in them is not fixed
        // here.
        std::string text = "old", file = "old";
        const int level = ParseSelectionLine(c.line, text, file);
        EXPECT_EQ(level, c.level);
        if (level >= 0) {
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(file, c.file);
        }
    }
}

// The tree as "level text [file] ^parent" lines.
std::vector<std::string> tree(const SelectionFile& s) {
    std::vector<std::string> out;
    // Each item prints its level, its text, its file in brackets when it has one, and after '^'
    // the index of its parent in items, -1 for a top-level item.
    for (const SelectionItem& item : s.items)
        out.push_back(std::to_string(item.level) + " " + item.text + (item.file.empty() ? "" : " [" + item.file + "]") +
                      " ^" + std::to_string(item.parent));
    return out;
}

TEST(SelectionFile, ItemsHangUnderTheLastItemOneLevelUp) {
    // The '#' line, the empty line and "garbage line" give no item and are not counted as refused.
    // CRLF and LF line ends both split lines, and the last line needs no line end.
    const SelectionFile s = readSelectionText("# the suite's forms\r\n"
                                              "\r\n"
                                              "\"Drives\" 0\r\n"
                                              "\"V-belt\" [us_keil2.dlp] 1\r\n"
                                              "\"Special\" 1\r\n"
                                              "\"Deep\" [deep.dlp] 2\r\n"
                                              "garbage line\r\n"
                                              "\"Tools\" 0\n"
                                              "\"Length\" [Crestil.dlp] 1\n"
                                              "\"Under Special\" [u.dlp] 2");
    // Indices count items only, so Tools is 4 and Length's parent ^4 points to it; Deep's parent 2
    // is Special, the level-1 item seen last before it, not V-belt.
    EXPECT_EQ(tree(s), (std::vector<std::string>{"0 Drives ^-1", "1 V-belt [us_keil2.dlp] ^0", "1 Special ^0",
                                                 "2 Deep [deep.dlp] ^2", "0 Tools ^-1", "1 Length [Crestil.dlp] ^4",
                                                 // the last level-1 item is Length now
                                                 "2 Under Special [u.dlp] ^5"}));
    EXPECT_EQ(s.refusedLines, 0);
}

// Each case gives the text, the items loaded, the lines refused, the 1-based number of the first
// refused line and its reason; with nothing refused that line is 0 and the reason empty.
TEST(SelectionFile, RefusedLinesAreCountedAndTheRestLoads) {
    struct Case {
        std::string text;
        int items;
        int refused;
        int firstLine;
        const char* reason;
    };
    // 1002 level-0 lines, each naming a form file, pass the limit of 1000 forms by two.
    std::string many;
    for (int k = 0; k < 1002; ++k)
        many += "\"F" + std::to_string(k) + "\" [f.dlp] 0\n";
    const Case cases[] = {
        {"\"A\" 0\n\"B\" 10\n\"C\" 1\n", 2, 1, 2, "level above 9"},
        {"\"A\" 2\n\"B\" 0\n", 1, 1, 1, "no item of level 1 before it"},
        {"\"A\" 0\n\"" + std::string(300, 'x') + "\" 1\n\"B\" 1\n", 2, 1, 2, "longer than 300 characters"},
        {many + "\"Heading\" 0\n", 1001, 2, 1001, "more than 1000 forms"},
        {"\"A\" 0\n\"B\" 1\n\"C\" 2\n\"D\" 3\n\"E\" 4\n\"F\" 5\n\"G\" 6\n\"H\" 7\n\"I\" 8\n\"J\" 9\n", 10, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const SelectionFile s = readSelectionText(c.text);
        EXPECT_EQ(static_cast<int>(s.items.size()), c.items);
        EXPECT_EQ(s.refusedLines, c.refused);
        EXPECT_EQ(s.firstRefusedLine, c.firstLine);
        EXPECT_EQ(s.firstRefusedReason, c.reason);
    }
}

// The path is empty while no selection file exists or the named one is absent. Matching ignores
// case, and of a given path only the file name is sought in dir, so "C:\elsewhere\PROJECT.SEL"
// finds Project.sel.
TEST(SelectionFile, PathInTheProgramDirectoryWhateverDirectoryWasGiven) {
    platform::testing::TempDir dir;
    EXPECT_TRUE(selectionFilePath(dir.path(), "").empty());
    dir.write("fmanager.SEL", "x");
    dir.write("Project.sel", "x");
    EXPECT_EQ(selectionFilePath(dir.path(), ""), dir / "fmanager.SEL");
    EXPECT_EQ(selectionFilePath(dir.path(), "C:\\elsewhere\\PROJECT.SEL"), dir / "Project.sel");
    EXPECT_TRUE(selectionFilePath(dir.path(), "other.man").empty());
}

// MergeDfmFiles returns how many .dfm files it merged; with none it returns 0 and makes no
// selection file.
TEST(MergeDfmFiles, AppendedInNameOrderAndDeleted) {
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    EXPECT_EQ(MergeDfmFiles(dir.path()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / kSelectionFileName));

    dir.write("FManager.sel", "\"Drives\" 0\r\n\"V-belt\" [a.dlp] 1"); // no line end at its end
    dir.write("b.DFM", "\"Second\" [b.dlp] 1\r\n");
    dir.write("a.dfm", "\"First\" [c.dlp] 1\r\n");
    dir.write("notes.txt", "stays");
    // Both merge files count, whatever the case of their extension. a.dfm comes before b.DFM, the
    // unterminated last line of FManager.sel gets CRLF before they are appended, and notes.txt is
    // neither merged nor deleted.
    EXPECT_EQ(MergeDfmFiles(dir.path()), 2);
    EXPECT_EQ(platform::readFileBytes(dir / "FManager.sel").value(),
              "\"Drives\" 0\r\n\"V-belt\" [a.dlp] 1\r\n\"First\" [c.dlp] 1\r\n\"Second\" [b.dlp] 1\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.dfm"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b.DFM"));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
    EXPECT_TRUE(messages.shown.empty());

    // Without FManager.sel the merge makes it.
    std::filesystem::remove(dir / "FManager.sel");
    dir.write("c.dfm", "\"Only\" 0\n");
    EXPECT_EQ(MergeDfmFiles(dir.path()), 1);
    // With no selection file to extend, the result is the merge file's text as it was, its LF line
    // end kept.
    EXPECT_EQ(platform::readFileBytes(dir / "FManager.sel").value(), "\"Only\" 0\n");
}

// When FManager.sel cannot be written the merge returns 0, leaves a.dfm in place and reports
// exactly one error.
TEST(MergeDfmFiles, AFailedWriteKeepsTheMergeFiles) {
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    // FManager.sel is a directory: it cannot be read or replaced.
    std::filesystem::create_directory(dir / "FManager.sel");
    dir.write("a.dfm", "\"A\" 0\n");
    EXPECT_EQ(MergeDfmFiles(dir.path()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.dfm"));
    EXPECT_EQ(messages.errors().size(), 1u);
}

} // namespace
} // namespace host
