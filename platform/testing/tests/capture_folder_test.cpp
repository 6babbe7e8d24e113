// Where the tests' pictures go: the folder SUITE_CAPTURE_DIR names, made when missing; a folder that cannot be
// made fails the test that asked for it.
#include "platform/testing/capture_folder.h"

#include "platform/base/text_file.h"
#include "platform/testing/scoped_environment.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace platform::testing {
namespace {

TEST(CaptureFolderTest, KeptFolderIsMadeAndOneThatCannotBeMadeFailsTheTest) {
    const TempDir dir;
    ASSERT_TRUE(writeFileAtomically(dir / "file", "x"));
    {
        const ScopedEnvironmentVariable kept(kCaptureDirVariable, (dir / "a" / "b").string());
        const CaptureFolder captures;
        EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
        EXPECT_EQ(captures.captureLine("x.png"), "capture " + (dir / "a" / "b" / "x.png").string() + "\n");
    }
    const ScopedEnvironmentVariable kept(kCaptureDirVariable, (dir / "file" / "below").string());
    EXPECT_NONFATAL_FAILURE(CaptureFolder{}, "capture folder");
}

} // namespace
} // namespace platform::testing
