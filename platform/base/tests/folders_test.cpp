#include "platform/base/folders.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;

// A folder is made where it is missing and a real folder is taken as it stands; a link planted at the name,
// even one that leads to a folder, and a file are refused, and nothing is made behind the link.
TEST(Folders, MadeExclusivelyAndNeverThroughALink) {
    TempDir dir;
    dir.write("shared/existing/page.dmf", "kept");
    dir.write("shared/a file", "kept");
    dir.write("private/secret", "kept");
    fs::create_symlink(dir / "private", dir / "shared" / "planted");
    fs::create_symlink(dir / "nowhere", dir / "shared" / "dangling");

    EXPECT_TRUE(makeFolder(dir / "shared" / "new").ok());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "shared" / "new")));
    EXPECT_TRUE(makeFolder(dir / "shared" / "existing").ok());
    EXPECT_TRUE(fs::exists(dir / "shared" / "existing" / "page.dmf"));
    for (const char* refused : {"planted", "dangling", "a file"}) {
        const Status made = makeFolder(dir / "shared" / refused);
        EXPECT_FALSE(made.ok()) << refused;
        EXPECT_NE(made.error().find("Cannot create " + (dir / "shared" / refused).string()), std::string::npos)
            << made.error();
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "private"), {}), 1);
    EXPECT_FALSE(makeFolder(dir / "missing" / "page").ok()) << "a missing parent is not made";

    EXPECT_TRUE(makeFolders(dir / "missing" / "a" / "b").ok());
    EXPECT_TRUE(fs::is_directory(dir / "missing" / "a" / "b"));
    fs::create_symlink(dir / "private", dir / "missing" / "planted");
    EXPECT_FALSE(makeFolders(dir / "missing" / "planted").ok() || makeFolders(dir / "shared" / "planted").ok());
}

unsigned modeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// With the usual mask 022, what the suite makes in a folder that a group shares (group-writable and setgid) is
// shared the same way, so that a colleague can add pages beside a file and replace it; elsewhere the mask decides,
// in a folder that everyone may write as well. A secret is its owner's alone, a team's secret the group's as well
// in the group's folder only.
TEST(Folders, WhatIsMadeInAGroupsSharedFolderIsSharedAsItIs) {
    const mode_t mask = ::umask(022);
    TempDir dir;
    for (const auto& [name, mode] : {std::pair{"team", 02775u}, std::pair{"own", 0755u}, std::pair{"everyone", 01777u}}) {
        fs::create_directories(dir / name);
        ASSERT_EQ(::chmod((dir / name).c_str(), mode), 0);
    }
    EXPECT_TRUE(makeFolders(dir / "team" / "SQLite-1" / "inner").ok());
    EXPECT_TRUE(makeFolder(dir / "own" / "SQLite-1").ok());
    EXPECT_TRUE(makeFolder(dir / "everyone" / "SQLite-1").ok());
    EXPECT_TRUE(writeFileAtomically(dir / "team" / "SQLite-1" / "00000001.DMF", "page").ok());
    EXPECT_TRUE(writeFileAtomically(dir / "team" / "secret", "key", FileAccess::OwnerOnly).ok());
    EXPECT_TRUE(writeFileAtomically(dir / "own" / "SQLite-1" / "00000001.DMF", "page").ok());
    for (const char* folder : {"team", "own", "everyone"})
        EXPECT_TRUE(writeFileAtomically(dir / folder / "team-secret", "key", FileAccess::OwnerOrTeam).ok());
    ::umask(mask);

    EXPECT_EQ(modeOf(dir / "team" / "SQLite-1"), 02775u);
    EXPECT_EQ(modeOf(dir / "team" / "SQLite-1" / "inner"), 02775u);
    EXPECT_EQ(modeOf(dir / "team" / "SQLite-1" / "00000001.DMF"), 0664u);
    EXPECT_EQ(modeOf(dir / "team" / "secret"), 0600u);
    EXPECT_EQ(modeOf(dir / "team" / "team-secret"), 0660u);
    EXPECT_EQ(modeOf(dir / "own" / "team-secret"), 0600u);
    EXPECT_EQ(modeOf(dir / "everyone" / "team-secret"), 0600u);
    EXPECT_EQ(modeOf(dir / "own" / "SQLite-1"), 0755u);
    EXPECT_EQ(modeOf(dir / "own" / "SQLite-1" / "00000001.DMF"), 0644u);
    EXPECT_EQ(modeOf(dir / "everyone" / "SQLite-1"), 0755u);
}

} // namespace
} // namespace platform
