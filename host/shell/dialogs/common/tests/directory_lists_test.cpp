// The directory and file list pair: patterns without regard to case, ".." to go up, an explicit directory.
#include "host/shell/dialogs/common/directory_lists.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

// Letters are compared without regard to case. "?" takes exactly one character, ";" separates
// alternatives, and "*" also matches an empty name.
TEST(DirectoryListsTest, PatternsIgnoreCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.DTA", "antrieb.dta", true}, {"*.dta", "ANTRIEB.DTA", true}, {"*.DTA", "antrieb.dtax", false},
        {"A?.STA", "ab.sta", true},     {"A?.STA", "abc.sta", false},   {"*.TXT;*.DTA", "x.dta", true},
        {"*.TXT;*.DTA", "x.dlp", false}, {"*", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesFilePattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(DirectoryListsTest, ListsAnExplicitDirectoryWithDotDotFirst) {
    platform::testing::TempDir dir;
    std::filesystem::create_directories(dir / "data" / "sub");
    std::filesystem::create_directories(dir / "data" / "Alt");
    std::ofstream(dir / "data" / "antrieb.dta") << "1";
    std::ofstream(dir / "data" / "B.DTA") << "1";
    std::ofstream(dir / "data" / "c.txt") << "1";

    // Names are sorted bytewise, so "B.DTA" comes before "antrieb.dta". ".." comes first except at
    // the root, and c.txt is filtered out.
    const DirectoryListing listing = listDirectory((dir / "data").string(), "*.DTA");
    EXPECT_EQ(listing.files, (std::vector<std::string>{"B.DTA", "antrieb.dta"}));
    EXPECT_EQ(listing.directories, (std::vector<std::string>{"..", "Alt", "sub"}));
    // The root directory has no ".." entry.
    EXPECT_TRUE(listDirectory("/", "*").directories.empty() || listDirectory("/", "*").directories.front() != "..");
    EXPECT_TRUE(listDirectory((dir / "missing").string(), "*").files.empty());

    // The actual spelling on disk is returned. A wildcard pattern and a directory name both find
    // nothing.
    EXPECT_EQ(findFileIgnoringCase((dir / "data").string(), "ANTRIEB.DTA"), "antrieb.dta");
    EXPECT_EQ(findFileIgnoringCase((dir / "data").string(), "B.DTA"), "B.DTA");
    EXPECT_FALSE(findFileIgnoringCase((dir / "data").string(), "*.DTA"));
    EXPECT_FALSE(findFileIgnoringCase((dir / "data").string(), "sub"));

    // enter follows directories and "..", but refuses a file. A failed change to a missing
    // directory keeps the current one.
    DirectoryFileLists lists(1, 2, 3);
    lists.setDirectory((dir / "data").string());
    EXPECT_TRUE(lists.enter("sub"));
    EXPECT_EQ(lists.directory(), (dir / "data" / "sub").string());
    EXPECT_TRUE(lists.enter(".."));
    EXPECT_EQ(lists.directory(), (dir / "data").string());
    EXPECT_FALSE(lists.enter("antrieb.dta"));
    EXPECT_FALSE(lists.change((dir / "missing").string()));
    EXPECT_EQ(lists.directory(), (dir / "data").string());
}

} // namespace
} // namespace host
