// The recent-file list: its order, size and menu texts, and how it is kept in the settings file.
#include "host/shell/program/recent_files.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>


namespace host {
namespace {

// Each case opens its paths in order, then removes its paths, then compares the whole list.
struct ListCase {
    const char* name;
    std::vector<std::string> opened;   // in order
    std::vector<std::string> removed;  // afterwards
    std::vector<std::string> expected; // newest first
};

TEST(RecentFileList, KeepsTheLastFilesNewestFirst) {
    // Paths are normalized lexically, so x/.. collapses, but names are compared case-sensitively.
    // Reopening a file never duplicates it, and removing an unknown path changes nothing.
    const std::vector<ListCase> cases{
        {"one file", {"/f/A.dlp"}, {}, {"/f/A.dlp"}},
        {"newest first", {"/f/A.dlp", "/f/B.dlp", "/f/C.dlp"}, {}, {"/f/C.dlp", "/f/B.dlp", "/f/A.dlp"}},
        {"opened again moves to the top", {"/f/A.dlp", "/f/B.dlp", "/f/C.dlp", "/f/A.dlp"}, {},
         {"/f/A.dlp", "/f/C.dlp", "/f/B.dlp"}},
        {"the top opened again stays alone", {"/f/A.dlp", "/f/A.dlp"}, {}, {"/f/A.dlp"}},
        {"four at most, the oldest falls off",
         {"/f/A.dlp", "/f/B.dlp", "/f/C.dlp", "/f/D.dlp", "/f/E.dlp"},
         {},
         {"/f/E.dlp", "/f/D.dlp", "/f/C.dlp", "/f/B.dlp"}},
        {"one file in two spellings", {"/f/A.dlp", "/f/x/../A.dlp"}, {}, {"/f/A.dlp"}},
        {"names differing in case are two files", {"/f/a.dlp", "/f/A.dlp"}, {}, {"/f/A.dlp", "/f/a.dlp"}},
        {"a file that cannot be opened leaves", {"/f/A.dlp", "/f/B.dlp", "/f/C.dlp"}, {"/f/B.dlp"},
         {"/f/C.dlp", "/f/A.dlp"}},
        {"removing a file not in the list", {"/f/A.dlp"}, {"/f/Z.dlp"}, {"/f/A.dlp"}},
    };
    for (const ListCase& c : cases) {
        // No settings file is bound, so these lists stay in memory only.
        RecentFileList list;
        for (const std::string& path : c.opened)
            list.add(path);
        for (const std::string& path : c.removed)
            list.remove(path);
        EXPECT_EQ(list.files(), c.expected) << c.name;
    }
}

TEST(RecentFileList, ARelativePathBecomesAbsolute) {
    RecentFileList list;
    list.add("FORMULAR/A.dlp");
    ASSERT_EQ(list.files().size(), 1u);
    // The relative path is joined to the current directory.
    EXPECT_EQ(list.files().front(), (std::filesystem::current_path() / "FORMULAR/A.dlp").string());
}

TEST(RecentFileList, MenuTextsNumberTheFilesAndShortenLongPaths) {
    RecentFileList list;
    list.add("/home/user/projects/customers/2024/north/Pump.dlp");
    list.add("/other/Fan.dlp");
    list.add("/suite/FORMULAR/R&D.dlp");
    list.add("/suite/FORMULAR/Demo.dlp");
    // Newest first and numbered with &n. Files in the form directory show their name only, and &
    // is doubled so it is not read as an accelerator. A long path keeps its first directory, its
    // last directory and the name, with ... in between.
    const std::vector<std::string> expected{"&1 Demo.dlp", "&2 R&&D.dlp", "&3 /other/Fan.dlp",
                                            "&4 /home/.../north/Pump.dlp"};
    EXPECT_EQ(list.menuTexts("/suite/FORMULAR"), expected);
    // The form directory given with a trailing separator is the same directory.
    EXPECT_EQ(list.menuTexts("/suite/FORMULAR/").front(), "&1 Demo.dlp");
    // A name in UTF-8 is shown in the menu's Windows-1252.
    RecentFileList umlaut;
    umlaut.add("/suite/FORMULAR/Gr\xC3\xBC\xC3\x9F" "e.dlp");
    EXPECT_EQ(umlaut.menuTexts("/suite/FORMULAR").front(), "&1 Gr\xFC\xDF" "e.dlp");
}

TEST(RecentFileList, IsKeptInTheSettingsFileBesideOtherSettings) {
    platform::testing::TempDir dir;
    const auto a = dir.write("FORMULAR/A.dlp", "form");
    const auto b = dir.write("FORMULAR/B.dlp", "form");
    const auto settings = dir.write("config/zervolan.ini", "[StartPanel]\r\nHost=/suite\r\n");
    {
        RecentFileList list;
        list.keepIn(settings);
        EXPECT_TRUE(list.files().empty());
        list.add(a.string());
        list.add(b.string());
    }
    RecentFileList again;
    again.keepIn(settings);
    EXPECT_EQ(again.files(), (std::vector<std::string>{b.string(), a.string()}));
    platform::ProfileFile profile(settings);
    ASSERT_TRUE(profile.load());
    EXPECT_EQ(profile.getString("StartPanel", "Host"), "/suite");
    // File1 holds the newest file, and the StartPanel section is kept beside the list.
    EXPECT_EQ(profile.getString("Recent File List", "File1"), b.string());

    // A file deleted since, an empty key, a repeated one and one beyond the size are left out on reading.
    std::filesystem::remove(b);
    const auto c = dir.write("FORMULAR/C.dlp", "form");
    const auto d = dir.write("FORMULAR/D.dlp", "form");
    const auto e = dir.write("FORMULAR/E.dlp", "form");
    // Traced on reading: File1's file is deleted and File2 is empty, so both are skipped. File3
    // and File4 are kept, File5 and File0 fall outside the keys taken, and the result is a then c.
    profile.setString("Recent File List", "File2", "");
    profile.setString("Recent File List", "File3", a.string());
    profile.setString("Recent File List", "File4", c.string());
    profile.setString("Recent File List", "File5", d.string());
    profile.setString("Recent File List", "File0", e.string());
    ASSERT_TRUE(profile.save());
    RecentFileList read;
    read.keepIn(settings);
    EXPECT_EQ(read.files(), (std::vector<std::string>{a.string(), c.string()}));
    // Written back, the stale keys are gone.
    read.add(d.string());
    platform::ProfileFile written(settings);
    ASSERT_TRUE(written.load());
    EXPECT_EQ(written.keys("Recent File List"), (std::vector<std::string>{"File1", "File2", "File3"}));
}

TEST(RecentFileList, WithoutASettingsFileNothingIsWritten) {
    platform::testing::TempDir dir;
    RecentFileList list;
    // Without keepIn, add changes only the list in memory, so the directory stays empty.
    list.add((dir / "A.dlp").string());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace
} // namespace host
