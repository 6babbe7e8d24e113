// Loading message-text files: number column, short lines, capacities and long lines.
// Qt first on purpose: its keyword macros (slots, signals, emit) must not break the header.
#include <QObject>

#include "common/message_file.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Builds `count` lines of the form "NNN " + text + n. For example, n = 7 and text "x" give "007
// x7\n". The four-byte number column is what the loader skips.
std::string numberedLines(int count, const std::string& text) {
    std::string file;
    for (int n = 0; n < count; ++n)
        file += (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n) + " " + text + std::to_string(n) + "\n";
    return file;
}

// The table is cleared before the file is opened, so a failed load leaves every message empty.
TEST(MessageFile, MissingFileReturnsOneAndLeavesTheTableEmpty) {
    MessageFile table;
    EXPECT_EQ(LoadMessageFile(table, "/nonexistent/messkeil.txt"), 1);
    EXPECT_EQ(table.text(0), "");
}

TEST(MessageFile, NumberColumnIsSkippedAndShortLinesGiveEmptyMessages) {
    platform::testing::TempDir dir;
    // Message 0 keeps the blank after the number column; line 2 holds only its column; CR LF ends too.
    const auto file = dir.write("m.txt", "000  Bitte warten\n001\r\n002 Text two\r\n003\n004 last without line feed");
    MessageFile table(kTimingMessageLayout);
    ASSERT_EQ(LoadMessageFile(table, file), 0);
    EXPECT_EQ(table.text(0), " Bitte warten");
    EXPECT_EQ(table.text(1), "");
    EXPECT_EQ(table.text(2), "Text two");
    EXPECT_EQ(table.text(3), "");
    EXPECT_EQ(table.text(4), "last without line feed");
    EXPECT_EQ(table.text(5), "") << "beyond the file";
    EXPECT_EQ(table.text(99), "") << "beyond the table";
}

TEST(MessageFile, CapacityAndTextLengthDependOnTheEngine) {
    platform::testing::TempDir dir;
    const std::string seventy(70, 'x');
    const auto file = dir.write("m.txt", numberedLines(120, seventy));
    MessageFile belt(kBeltMessageLayout);
    MessageFile timing(kTimingMessageLayout);
    ASSERT_EQ(LoadMessageFile(belt, file), 0);
    ASSERT_EQ(LoadMessageFile(timing, file), 0);
    EXPECT_EQ(belt.text(98), seventy + "98");
    EXPECT_EQ(belt.text(99), "");
    EXPECT_EQ(timing.text(59), std::string(60, 'x'));
    EXPECT_EQ(timing.text(60), "");
}

// The 101-byte line is read as 79 bytes: bytes 4 to 77 give 74 characters, since the cut byte is
// dropped. The remaining 22 bytes, from index 79, then lose four more as a number column. This
// leaves substr(83), which pushes "after" to message 3.
TEST(MessageFile, LongLineSplitsAtTheReadBuffer) {
    platform::testing::TempDir dir;
    std::string line = "044 ";
    for (int c = 5; c <= 100; ++c)
        line += static_cast<char>('!' + (c % 90));
    ASSERT_EQ(line.size(), 100u);
    const auto file = dir.write("m.txt", "000 a\n" + line + "\n002 after\n");
    MessageFile table;
    ASSERT_EQ(LoadMessageFile(table, file), 0);
    EXPECT_EQ(table.text(1), line.substr(4, 74)) << "characters 5 to 78";
    EXPECT_EQ(table.text(2), line.substr(83)) << "characters 84 to 100";
    EXPECT_EQ(table.text(3), "after");
}

TEST(MessageFile, ResultsTableKeepsOneHundredAndOneMessagesOfSixtyBytes) {
    platform::testing::TempDir dir;
    const std::string seventy(70, 'y');
    MessageFile table(kMessageTableLayout);
    ASSERT_EQ(LoadMessageFile(table, dir.write("m.txt", numberedLines(120, seventy))), 0);
    EXPECT_EQ(table.text(0), std::string(60, 'y'));
    EXPECT_EQ(table.text(100), std::string(60, 'y'));
    EXPECT_EQ(table.text(101), "") << "line 101 and later are not read";

    MessageFile empty(kMessageTableLayout);
    ASSERT_EQ(LoadMessageFile(empty, dir.write("empty.txt", "")), 0);
    EXPECT_EQ(empty.text(0), "");
}

// After the CR is stripped the long line is 95 bytes. Its first 79 bytes give 74 z, cut to 60. The
// remaining 16 bytes (15 z and a line feed) lose four as a number column and then the line feed,
// leaving 11 z. "b" is pushed to message 3.
TEST(MessageFile, ResultsTableLongLineMovesTheLaterMessages) {
    platform::testing::TempDir dir;
    const std::string longLine = "001 " + std::string(90, 'z');
    MessageFile table(kMessageTableLayout);
    ASSERT_EQ(LoadMessageFile(table, dir.write("m.txt", "000 a\r\n" + longLine + "\r\n002 b\r\n")), 0);
    EXPECT_EQ(table.text(0), "a") << "CR LF stripped";
    EXPECT_EQ(table.text(1), std::string(60, 'z'));
    EXPECT_EQ(table.text(2), std::string(11, 'z')) << "the remaining 15 bytes, the first four skipped";
    EXPECT_EQ(table.text(3), "b");
}

TEST(MessageFile, TimingResultsTableCutsEachLineAfterItsSeventySixthByte) {
    platform::testing::TempDir dir;
    const std::string text(78, 't');
    MessageFile table(kTimingTableLayout);
    ASSERT_EQ(
        LoadMessageFile(table, dir.write("m.txt", "000 " + text.substr(0, 70) + "\n001 " + text.substr(0, 75) + "\n")),
        0);
    EXPECT_EQ(table.text(0), std::string(70, 't')) << "short lines lose only their line feed";
    EXPECT_EQ(table.text(1), std::string(71, 't')) << "bytes 5 to 75 of a line of 80";
    EXPECT_EQ(table.slotCount(), 60);
}

} // namespace
} // namespace common
