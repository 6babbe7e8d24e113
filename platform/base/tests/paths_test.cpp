/*
 * Checks that paths written Windows-style, with backslashes, any letter case, a drive letter and
 * "." or ".." parts, are matched to files that exist under a base folder, and that paths for new
 * files reuse existing folders while keeping their own spelling. The fixture writes three files
 * whose folder and file names differ in case from most of the written paths, and every TEST_F
 * depends on that exact spelling. splitPath, toSlashes, replaceLastThree and isInsideDirectory are
 * checked directly against literal results.
 */
#include "platform/base/paths.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;

// Each test gets a fresh TempDir, so SetUp's three files are the only ones present when a case
// runs.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("x/y.dat", "1");
        dir.write("Resultat/reskeil.dat", "2");
        dir.write("FORMULAR/Demo.DLP", "3");
    }
    TempDir dir;
};

TEST_F(PathsTest, ExistingFilesAreFoundWithoutRegardToCase) {
    struct Case {
        const char* written;
        const char* found;
    } cases[] = {
        {"x\\y.dat", "x/y.dat"},
        {"X\\Y.DAT", "x/y.dat"},
        {"RESULTAT\\RESKEIL.DAT", "Resultat/reskeil.dat"},
        {"resultat/Reskeil.dat", "Resultat/reskeil.dat"},
        {"formular\\demo.dlp", "FORMULAR/Demo.DLP"},
        {".\\x\\..\\X\\Y.DAT", "x/y.dat"},
        {"C:\\X\\Y.DAT", "x/y.dat"}, // drive path not at the root: found under the base
        {"C:\\KALDOR\\FORMULAR\\DEMO.DLP", "FORMULAR/Demo.DLP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        auto found = resolveExisting(c.written, dir.path());
        ASSERT_TRUE(found.ok()) << found.error();
        // The expected path is spelled as on disk: "X\\Y.DAT" must give dir / "x/y.dat", not the
        // written case.
        EXPECT_EQ(found.value(), dir / c.found);
    }
}

TEST_F(PathsTest, AbsolutePathsResolve) {
    const std::string written = (dir / "X" / "Y.DAT").string();
    // The base "/nonexistent" cannot help, so the match comes from the absolute path alone, still
    // without regard to the case of "X" and "Y.DAT".
    auto found = resolveExisting(written, "/nonexistent");
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value(), dir / "x/y.dat");
}

TEST_F(PathsTest, MissingFileIsReportedAsWritten) {
    auto found = resolveExisting("PREIS\\KEIL.DAT", dir.path());
    ASSERT_FALSE(found.ok());
    // The error quotes the path as the caller wrote it, backslashes included; an empty path is
    // refused as well.
    EXPECT_NE(found.error().find("PREIS\\KEIL.DAT"), std::string::npos);
    EXPECT_FALSE(resolveExisting("", dir.path()).ok());
}

TEST_F(PathsTest, NewFilesKeepTheirSpellingInsideExistingDirectories) {
    // The existing folder is reached in its on-disk case "Resultat", while the new file keeps
    // "RESZAHN.DAT" as written.
    EXPECT_EQ(resolveForWrite("RESULTAT\\RESZAHN.DAT", dir.path()), dir / "Resultat/RESZAHN.DAT");
    EXPECT_EQ(resolveForWrite("Neu\\Datei.txt", dir.path()), dir / "Neu/Datei.txt");
    EXPECT_EQ(resolveForWrite("x\\Y.DAT", dir.path()), dir / "x/y.dat"); // exists: reached, not doubled
    EXPECT_EQ(resolveForWrite("C:\\KALDOR\\RESULTAT\\ERG.TXT", dir.path()), dir / "Resultat/ERG.TXT");
}

TEST(Paths, MappingAndHelpers) {
    EXPECT_EQ(toSlashes("C:\\x\\y.DAT"), "/x/y.DAT");
    EXPECT_EQ(toSlashes("FORMULAR\\ERGEBNIS.TXT"), "FORMULAR/ERGEBNIS.TXT");
    EXPECT_EQ(replaceLastThree("DEMO.DLP", "STA"), "DEMO.STA");
    // A name shorter than three characters comes back unchanged.
    EXPECT_EQ(replaceLastThree("AB", "STA"), "AB");

    struct Case {
        const char* path;
        PathParts parts;
    } cases[] = {
        {"C:\\KALDOR\\FORMULAR\\demo.dlp", {"C:", "\\KALDOR\\FORMULAR\\", "demo", ".dlp"}},
        {"demo.dlp", {"", "", "demo", ".dlp"}},
        {"dir/sub/name", {"", "dir/sub/", "name", ""}},
        {"a.b.c", {"", "", "a.b", ".c"}},
        {"D:", {"D:", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The drive keeps its colon, the dir keeps its separators including the trailing one, and
        // the ext starts at the last dot, so "a.b.c" gives name "a.b" and ext ".c".
        const PathParts p = splitPath(c.path);
        EXPECT_EQ(p.drive, c.parts.drive);
        EXPECT_EQ(p.dir, c.parts.dir);
        EXPECT_EQ(p.name, c.parts.name);
        EXPECT_EQ(p.ext, c.parts.ext);
    }
}

TEST(Paths, InsideDirectoryCheck) {
    TempDir dir;
    EXPECT_TRUE(isInsideDirectory(dir / "a/b.txt", dir.path()));
    EXPECT_TRUE(isInsideDirectory(dir.path(), dir.path()));
    // A ".." that leaves the folder counts as outside although the text begins with the folder;
    // the folder itself counts as inside.
    EXPECT_FALSE(isInsideDirectory(dir / "../escape.txt", dir.path()));
    EXPECT_FALSE(isInsideDirectory("/etc/passwd", dir.path()));
}

} // namespace
} // namespace platform
