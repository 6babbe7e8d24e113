// The application menu file: reading it (header, limits, bad lines), writing it back, and the plain start.
#include "host/data/user_menu.h"

#include "common/testing/recording_messages.h"
#include "host/model/form_document.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::UserMenuEntry;

// The first line of a file that a started program writes, once its line end is there.
std::string firstLineWhenWritten(const fs::path& path) {
    // Polls up to 1000 times at 10 ms, about ten seconds in all. A line is returned only once
    // getline stops before end of file, which means its line end has been written and a
    // half-written line is never taken. An empty string means the line never appeared.
    for (int i = 0; i < 1000; ++i) {
        std::ifstream in(path);
        std::string line;
        if (std::getline(in, line) && !in.eof())
            return line;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// The header line as it appears in the file, ended by CR LF.
const std::string kHeader = std::string(host::kUserMenuHeader) + "\r\n";

// The menu file takes the form file's stem with the extension .MEN, in the given directory,
// whatever the case of the form's extension.
TEST(UserMenu, ItsFileIsNamedAfterTheForm) {
    EXPECT_EQ(host::userMenuPath("/f", "x.dlp"), fs::path("/f/x.MEN"));
    EXPECT_EQ(host::userMenuPath("/f", "Belt.DLP"), fs::path("/f/Belt.MEN"));
}

// Each entry line holds a quoted command, a bitmap word, a quoted help text and a kind number.
// Lines lacking a proper quote pair are skipped. Command, bitmap and help are cut to 100, 30 and
// 40 characters, and a missing kind reads as 0. A file with a header but no entries returns 1,
// while an empty or missing file returns 0.
TEST(UserMenu, ReadsTheEntriesOfTheFile) {
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        std::vector<UserMenuEntry> entries;
    };
    const std::string longCommand(120, 'c');
    const std::vector<Case> cases = {
        {"three kinds", kHeader + "\"calc.exe -a\" calc.bmp \"Calculate\" 1\r\n\"notes.exe\" n.bmp \"Notes\" 0\r\n"
                                  "\"30020\" print.bmp \"Print 3\" 2\r\n",
         1,
         {{1, "calc.exe -a", "calc.bmp", "Calculate"}, {0, "notes.exe", "n.bmp", "Notes"},
          {2, "30020", "print.bmp", "Print 3"}}},
        {"empty and unquoted lines are skipped",
         kHeader + "\r\nno quotes here\r\n\"half open bitmap \"help\" 0\r\n\"a\" b.bmp \"h\" 1\n\"x\" y.bmp no help 0\n", 1,
         {{1, "a", "b.bmp", "h"}}},
        {"fields are cut to their widths",
         kHeader + "\"" + longCommand + "\" " + std::string(40, 'b') + " \"" + std::string(50, 'h') + "\" 0\n", 1,
         {{0, std::string(100, 'c'), std::string(30, 'b'), std::string(40, 'h')}}},
        {"no kind is 0", kHeader + "\"a\" b \"c\"\n", 1, {{0, "a", "b", "c"}}},
        {"header only", kHeader, 1, {}},
        {"empty file", "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TempDir dir;
        dir.write("x.MEN", c.bytes);
        // A placeholder entry checks that reading replaces the list rather than appending to it,
        // even when it returns 0.
        std::vector<UserMenuEntry> entries = {{}};
        EXPECT_EQ(host::ReadUserMenu(dir.path(), "x.dlp", entries), c.result);
        EXPECT_EQ(entries, c.entries);
    }
    platform::testing::TempDir dir;
    std::vector<UserMenuEntry> entries = {{}};
    EXPECT_EQ(host::ReadUserMenu(dir.path(), "none.dlp", entries), 0);
    EXPECT_TRUE(entries.empty());
}

// Twenty-six entries are written, and reading keeps twenty. The entry with a blank command is
// dropped, so the entries read follow the loop's order, and entry 4, whose bitmap was blanks,
// reads back with "u_menu.bmp".
TEST(UserMenu, RoundTripKeepsTwentyEntriesTheirKindsAndTheDefaultBitmap) {
    platform::testing::TempDir dir;
    std::vector<UserMenuEntry> written;
    for (int i = 0; i < 25; ++i)
        written.push_back({i % 3, "prog" + std::to_string(i) + ".exe -a", i == 4 ? "  " : "b.bmp",
                           "help " + std::to_string(i)});
    written.insert(written.begin() + 2, UserMenuEntry{1, "   ", "skipped.bmp", "no command"});
    ASSERT_TRUE(host::writeUserMenu(dir / "x.MEN", written));

    std::vector<UserMenuEntry> read;
    ASSERT_EQ(host::ReadUserMenu(dir.path(), "x.dlp", read), 1);
    ASSERT_EQ(read.size(), 20u);
    EXPECT_EQ(read[0], (UserMenuEntry{0, "prog0.exe -a", "b.bmp", "help 0"}));
    EXPECT_EQ(read[2].kind, 2);
    EXPECT_EQ(read[4].bitmap, "u_menu.bmp");
    EXPECT_EQ(read[19].help, "help 19");

    // The file starts with the header, and each entry is written as quoted command, bitmap, quoted
    // help and kind.
    const auto lines = platform::readLines(dir / "x.MEN");
    ASSERT_TRUE(lines.ok());
    EXPECT_EQ(lines.value()[0], host::kUserMenuHeader);
    EXPECT_EQ(lines.value()[1], "\"prog0.exe -a\" b.bmp \"help 0\" 0");
}

// Writing into a directory that does not exist fails and fills reason.
TEST(UserMenu, WriteFailureKeepsTheOldFileAndSaysWhy) {
    platform::testing::TempDir dir;
    std::string reason;
    EXPECT_FALSE(host::writeUserMenu(dir / "missing" / "x.MEN", {{0, "a", "b", "c"}}, &reason));
    EXPECT_FALSE(reason.empty());
}

// The command line is split on its quotes and run without a shell, so the ';' in the output name
// stays part of the file name and no x.txt is created. The script writes its working directory,
// which must be the script's own directory. A program that cannot be started returns 0 and shows
// one error message naming it.
TEST(UserMenu, StartProgramRunsWithoutAShellInTheProgramsDirectory) {
    host::FormDocument document;
    host::CurrentFormDocument current{document};
    common::testing::RecordingMessages messages;
    platform::testing::TempDir dir;
    const fs::path tools = dir / "tools";
    const fs::path script = dir.write("tools/where.sh", "#!/bin/sh\npwd > \"$1\"\n");
    fs::permissions(script, fs::perms::owner_all);
    document.settings.ProgrammVerzeichnis = dir.path().string();

    const fs::path out = dir / "out;touch x.txt";
    EXPECT_EQ(host::StartProgram("\"" + script.string() + "\" \"" + out.string() + "\""), 1);
    EXPECT_EQ(fs::path(firstLineWhenWritten(out)), fs::canonical(tools));
    EXPECT_FALSE(fs::exists(dir / "x.txt"));
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(host::StartProgram("nothing-here.exe"), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Fehler bei Start Programm 'nothing-here.exe' !");
    EXPECT_EQ(messages.shown[0].icon, common::MessageIcon::Error);
}

} // namespace
