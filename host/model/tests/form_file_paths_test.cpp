// Tests of the path helpers: splitting a path, file existence.
#include "host/model/form_file_paths.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The directory keeps its leading separator but not its trailing one, and a root-only directory
// comes out empty. The extension starts at the last dot of the file name alone, so a dot in a
// directory is ignored, and a trailing dot gives no extension. Both backslash and slash act as
// separators.
TEST(FormFilePaths, PfadZerlegenSplitsDriveDirectoryNameExtension) {
    const struct {
        const char* path;
        PathPieces expected;
    } cases[] = {
        {"C:\\FORM\\TEST.DLP", {"C", "\\FORM", "TEST", "DLP"}},
        {"TEST", {"", "", "TEST", ""}},
        {"TEST.", {"", "", "TEST", ""}},
        {"\\TEST.DLP", {"", "", "TEST", "DLP"}},
        {"C:TEST.DLP", {"C", "", "TEST", "DLP"}},
        {"C:\\A.B\\TEST", {"C", "\\A.B", "TEST", ""}},
        {"/home/u/forms/belt.v2.dlp", {"", "/home/u/forms", "belt.v2", "dlp"}},
    };
    for (const auto& c : cases) {
        const PathPieces t = PfadZerlegen(c.path);
        EXPECT_EQ(t.drive, c.expected.drive) << c.path;
        EXPECT_EQ(t.verzeichnis, c.expected.verzeichnis) << c.path;
        EXPECT_EQ(t.name, c.expected.name) << c.path;
        EXPECT_EQ(t.extension, c.expected.extension) << c.path;
    }
}

// DateiExistiert matches each path component without regard to case. It returns 1 for a file found
// that way and 0 for a directory, a missing file or an empty path.
TEST(FormFilePaths, DateiExistiertFindsFilesWithoutRegardToCase) {
    platform::testing::TempDir dir;
    dir.write("Forms/Belt.dlp", "x");
    EXPECT_EQ(DateiExistiert((dir / "forms/BELT.DLP").string()), 1);
    EXPECT_EQ(DateiExistiert(joinPath((dir / "FORMS").string(), "belt.DLP")), 1);
    EXPECT_EQ(DateiExistiert((dir / "forms").string()), 0); // a directory
    EXPECT_EQ(DateiExistiert((dir / "forms/none.dlp").string()), 0);
    EXPECT_EQ(DateiExistiert(""), 0);
    // joinPath adds a backslash only when the directory does not already end with one, and an
    // empty directory gives the name alone.
    EXPECT_EQ(joinPath("C:\\F", "A.DLP"), "C:\\F\\A.DLP");
    EXPECT_EQ(joinPath("C:\\F\\", "A.DLP"), "C:\\F\\A.DLP");
    EXPECT_EQ(joinPath("", "A.DLP"), "A.DLP");
}

} // namespace
} // namespace host
