/*
 * Tests reading and writing RURUVER.SYS, the settings file in a program directory.
 * ParameterLesen(dir) writes a default file when none exists, reads up to eighteen lines into
 * parameter(), maps folder lines onto the given directory, and returns 0 with one shown message
 * when a folder cannot be used; a missing or broken line falls back to its default and is reported
 * without stopping the read. ParameterSchreiben writes the current settings back to the same file.
 * Each test uses its own temporary directories, and RecordingMessages collects the messages shown.
 */
#include "common/testing/recording_messages.h"
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using platform::testing::TempDir;

std::string fileText(const std::filesystem::path& p) { return platform::readFileBytes(p).value(); }

// ParameterLesen reads into the settings of the current document.
class ParameterFile : public ::testing::Test {
protected:
    // The document exists for the whole test, so parameter() has settings to read into and to
    // return.
    testing::TestDocument document;
};

TEST_F(ParameterFile, MissingFileIsCreatedWithDefaults) {
    TempDir dir;
    common::testing::RecordingMessages messages;
    ASSERT_EQ(ParameterLesen(dir.path()), 1);
    const std::string d = dir.path().string();
    // The default file has eighteen lines: the directory, its FORMULAR and BILD folders as full
    // paths, a 1, five colour lines, the editor line, five numbers, two HTML folder names and the
    // DLL folder.
    EXPECT_EQ(fileText(dir / "RURUVER.SYS"), d + "\n" + d + "/FORMULAR\n" + d +
                                                 "/BILD\n1\n255 0 0\n0 0 255\n128 0 128\n128 0 0\n192 192 192\n"
                                                 "1 notepad.exe\n0\n1\n0\n0\n0\nHTML\nBildHTML\n" +
                                                 d + "/DLL\n");
    const Parameter& p = parameter();
    EXPECT_EQ(p.ProgrammVerzeichnis, d);
    EXPECT_EQ(p.FarbeEingabe, (Colour{255, 0, 0}));
    EXPECT_EQ(p.FarbeHintergrund, (Colour{192, 192, 192}));
    EXPECT_EQ(p.GleicherNameSpeichern, 1); // running value differs from the file's 0
    // The help file is not a line of the file; it is expected as RURUVER.HLP in the given
    // directory.
    EXPECT_EQ(p.Hilfedatei, d + "/RURUVER.HLP");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ParameterFile, AMissingPictureDirectoryIsCreated) {
    TempDir dir;
    // FORMULAR exists beforehand through the placeholder file; BILD does not.
    dir.write("FORMULAR/.keep", "");
    common::testing::RecordingMessages messages;
    // The defaults name BILD: the next start reads them back.
    ASSERT_EQ(ParameterLesen(dir.path()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "BILD"));
    std::filesystem::remove(dir / "BILD");
    // The second read finds the file written by the first, which names BILD, and creates the
    // removed folder again without a message.
    ASSERT_EQ(ParameterLesen(dir.path()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "BILD"));
    EXPECT_TRUE(messages.shown.empty());

    // Only inside a directory that exists.
    dir.write("RURUVER.SYS", ".\nFORMULAR\nNO/PICTURES\n1\n");
    // The third line names PICTURES inside NO, which does not exist, so the read fails and neither
    // folder is made.
    EXPECT_EQ(ParameterLesen(dir.path()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "NO"));
}

TEST_F(ParameterFile, APictureDirectoryOutsideTheSuiteIsReportedNotCreated) {
    TempDir suite;
    TempDir elsewhere;
    suite.write("FORMULAR/.keep", "");
    const std::string outside = (elsewhere / "PICTURES").string();
    // The same outside folder as an absolute path, with a trailing separator, and relative through
    // ".." out of the suite directory.
    const std::string cases[] = {outside, outside + "/", "../" + elsewhere.path().filename().string() + "/UP"};
    for (const std::string& line : cases) {
        suite.write("RURUVER.SYS", ".\nFORMULAR\n" + line + "\n1\n");
        common::testing::RecordingMessages messages;
        EXPECT_EQ(ParameterLesen(suite.path()), 0) << line;
        ASSERT_EQ(messages.shown.size(), 1u) << line;
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with the text.
        EXPECT_EQ(messages.shown[0].text.rfind("Invalid directory: ", 0), 0u) << messages.shown[0].text;
    }
    // elsewhere staying empty shows no folder was created there.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(ParameterFile, ReadsEveryLineAndExpandsDotDot) {
    TempDir dir;
    dir.write("suite/formular/.keep", "");
    dir.write("suite/Bilder/.keep", "");
    // Lines end in CR LF and use backslashes; "..\\SUITE\\" resolves from the suite directory to
    // the folder suite although the case differs, as "FORMULAR\\" and "bilder" match formular and
    // Bilder.
    dir.write("suite/RURUVER.SYS", "..\\SUITE\\\r\nFORMULAR\\\r\nbilder\r\n0\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n10 11 12\r\n"
                                   "13 14 15\r\n0 gedit\r\n1\r\n0\r\n42\r\n1\r\n1\r\nhtm\r\nhtmbild\r\nNOWHERE\\\r\n");
    common::testing::RecordingMessages messages;
    ASSERT_EQ(ParameterLesen(dir / "suite"), 1);
    const Parameter& p = parameter();
    EXPECT_EQ(p.ProgrammVerzeichnis, (dir / "suite").string());
    // Kept as written with its trailing backslash removed, although the folder on disk is
    // formular.
    EXPECT_EQ(p.FormularOrdner, "FORMULAR");
    EXPECT_EQ(p.BildOrdner, "bilder");
    EXPECT_EQ(p.AutoBerechnung, 0);
    EXPECT_EQ(p.FarbeEingabe, (Colour{1, 2, 3}));
    EXPECT_EQ(p.FarbeHintergrund, (Colour{13, 14, 15}));
    EXPECT_EQ(p.ExternerEditor, 0);
    EXPECT_EQ(p.EditorProgramm, "gedit");
    // The thirteenth line is read as a number and, as checked below, written back unchanged.
    EXPECT_EQ(p.Zeile13, 42);
    EXPECT_EQ(p.GleicherNameSpeichern, 1);
    EXPECT_EQ(p.HtmlBildOrdner, "htmbild");
    EXPECT_EQ(p.DllOrdner, "NOWHERE"); // cannot be entered: kept, no message
    EXPECT_TRUE(messages.shown.empty());

    // Written back: trailing separators gone, the kept line unchanged.
    ASSERT_EQ(ParameterSchreiben(), 1);
    // readLines gives the lines without their line ends, so eighteen entries mean eighteen lines
    // were written.
    auto lines = platform::readLines(dir / "suite/RURUVER.SYS").value();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[1], "FORMULAR");
    EXPECT_EQ(lines[12], "42");
    EXPECT_EQ(lines[17], "NOWHERE");
}

TEST_F(ParameterFile, WindowsDirectoriesReachTheSuiteFolders) {
    TempDir dir;
    dir.write("Formular/.keep", "");
    dir.write("bild/.keep", "");
    dir.write("RURUVER.SYS", "C:\\KALDOR\r\nC:\\KALDOR\\FORMULAR\r\nC:\\KALDOR\\BILD\\\r\n");
    common::testing::RecordingMessages messages;
    ASSERT_EQ(ParameterLesen(dir.path()), 1);
    // The drive path of the first line is replaced by the directory the file lies in.
    EXPECT_EQ(parameter().ProgrammVerzeichnis, dir.path().string());
    EXPECT_EQ(parameter().FormularOrdner, "C:\\KALDOR\\FORMULAR"); // kept as written, mapped when used
    EXPECT_EQ(parameter().BildOrdner, "C:\\KALDOR\\BILD");
    // resolveDirectory maps the kept Windows path onto the Formular folder in the given directory,
    // matching FORMULAR against Formular.
    EXPECT_EQ(resolveDirectory(parameter().FormularOrdner, dir.path()), dir / "Formular");
    ASSERT_EQ(messages.shown.size(), 1u); // lines 4 to 18 are missing
}

TEST_F(ParameterFile, DirectoryThatCannotBeEnteredStopsTheStart) {
    TempDir dir;
    // NO_FORMS does not exist, so the second line names a folder that cannot be entered.
    dir.write("RURUVER.SYS", ".\nNO_FORMS\n.\n1\n");
    common::testing::RecordingMessages messages;
    EXPECT_EQ(ParameterLesen(dir.path()), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The box names the folder and the file to correct.
    EXPECT_EQ(messages.shown[0].text.rfind("Invalid directory: NO_FORMS\n\nCreate this folder, or correct it in " +
                                               (dir / "RURUVER.SYS").string(),
                                           0),
              0u)
        << messages.shown[0].text;
}

// A settings file copied with its installation names the old program directory: the folders inside it are taken
// from the directory the file lies in, folders elsewhere stay; a folder missing here is reported by its new name.
TEST_F(ParameterFile, ACopiedInstallationUsesItsOwnFolders) {
    TempDir dir;
    TempDir elsewhere;
    dir.write("FORMULAR/.keep", "");
    dir.write("BILD/.keep", "");
    elsewhere.write("shared-forms/.keep", "");
    const std::string old = "/no/such/old-suite";
    // The old directory does not exist; its FORMULAR and BILD lines become the folders of those
    // names in dir, and the missing DLL line defaults to DLL in dir.
    dir.write("RURUVER.SYS", old + "\n" + old + "/FORMULAR\n" + old + "/BILD/\n1\n");
    common::testing::RecordingMessages messages;
    ASSERT_EQ(ParameterLesen(dir.path()), 1);
    EXPECT_EQ(parameter().ProgrammVerzeichnis, dir.path().string());
    EXPECT_EQ(parameter().FormularOrdner, (dir / "FORMULAR").string());
    EXPECT_EQ(parameter().BildOrdner, (dir / "BILD").string());
    EXPECT_EQ(parameter().DllOrdner, (dir / "DLL").string());

    const std::string shared = (elsewhere / "shared-forms").string();
    // The forms folder lies outside the old directory and is kept; "/no/such/old-suite-pictures"
    // only begins with the old directory's text without lying inside it, so it is not mapped and
    // the read fails.
    dir.write("RURUVER.SYS", old + "\n" + shared + "\n" + old + "-pictures\n1\n");
    messages.shown.clear();
    EXPECT_EQ(ParameterLesen(dir.path()), 0); // the pictures' folder is not inside the old directory
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown[0].text.find(old + "-pictures"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(parameter().FormularOrdner, (dir / "FORMULAR").string()); // settings of the failed read not taken

    // With FORMULAR removed, the mapped folder cannot be entered, and the message names it by its
    // path in dir, not by the old path.
    std::filesystem::remove_all(dir / "FORMULAR");
    dir.write("RURUVER.SYS", old + "\n" + old + "/FORMULAR\n" + old + "/BILD\n1\n");
    messages.shown.clear();
    EXPECT_EQ(ParameterLesen(dir.path()), 0);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text.rfind("Invalid directory: " + (dir / "FORMULAR").string(), 0), 0u)
        << messages.shown[0].text;
}

TEST_F(ParameterFile, ShortOrBrokenFileFallsBackLineByLine) {
    TempDir dir;
    // The fourth line is not a number and the fifth holds only two of three colour values, so both
    // take their defaults; the file ends after five lines.
    dir.write("RURUVER.SYS", ".\n.\n.\nx\n1 2\n");
    common::testing::RecordingMessages messages;
    // The read still succeeds, with a single message listing the bad and missing lines, from 4 and
    // 5 on through the missing ones.
    ASSERT_EQ(ParameterLesen(dir.path()), 1);
    EXPECT_EQ(parameter().AutoBerechnung, 1);
    EXPECT_EQ(parameter().FarbeEingabe, (Colour{255, 0, 0}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("4, 5, 6, 7, 8, 9, 10"), std::string::npos);
}

} // namespace
} // namespace host
