// Exdir.sys: comments, empty lines, the limit of ten and of 255 bytes, a missing file.
#include "host/data/extra_dirs.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file's bytes and the directories ReadExtraDirs should return for them.
struct ExtraDirsCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> dirs;
};

// For n = 2 and "\n", this gives "/forms/d1\n/forms/d2\n".
std::string numberedLines(int n, const char* lineEnd) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "/forms/d" + std::to_string(i) + lineEnd;
    return text;
}

std::vector<std::string> numberedDirs(int n) {
    std::vector<std::string> dirs;
    for (int i = 1; i <= n; ++i)
        dirs.push_back("/forms/d" + std::to_string(i));
    return dirs;
}

// Each list starts as {"stale"}, showing that a read replaces the old entries. Comments never
// count toward the limit of ten, and a 300-byte line comes back as its first 255 bytes.
TEST(ExtraDirs, ReadsTheFileAsATable) {
    const std::string longLine(300, 'x');
    const std::vector<ExtraDirsCase> cases = {
        {"twelve lines give ten", numberedLines(12, "\n"), numberedDirs(10)},
        {"CR LF line ends", numberedLines(3, "\r\n"), numberedDirs(3)},
        {"comments and empty lines", "# forms\n\n/a\r\n#/b\n\r\n/c", {"/a", "/c"}},
        {"comments do not count", "#1\n#2\n#3\n#4\n#5\n#6\n#7\n#8\n#9\n#10\n#11\n/a\n", {"/a"}},
        {"a long line is cut", longLine + "\n/b\n", {std::string(255, 'x'), "/b"}},
        {"only comments", "# none\n#\n", {}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TempDir dir;
        dir.write("Exdir.sys", c.bytes);
        std::vector<std::string> dirs = {"stale"};
        EXPECT_EQ(host::ReadExtraDirs(dir.path(), dirs), 1);
        EXPECT_EQ(dirs, c.dirs);
    }
}

// Without Exdir.sys, the result is 0 and the earlier entries are cleared.
TEST(ExtraDirs, MissingFileGivesZeroAndNoDirectories) {
    platform::testing::TempDir dir;
    std::vector<std::string> dirs = {"stale"};
    EXPECT_EQ(host::ReadExtraDirs(dir.path(), dirs), 0);
    EXPECT_TRUE(dirs.empty());
}

} // namespace
