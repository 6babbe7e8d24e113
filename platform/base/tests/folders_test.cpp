#include "platform/base/folders.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
} // namespace platform
