#include "platform/base/file_stamp.h"
#include "platform/base/regular_file.h"
#include "platform/base/text_file.h"
#include "platform/base/text_lines.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using platform::testing::TempDir;

TEST(TextFile, LinesWithEitherLineEnd) {
    TempDir dir;
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"", {}},
        {"x\ry\n", {"x\ry"}}, // a lone CR is part of the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto path = dir.write("t.txt", c.bytes);
        auto lines = readLines(path);
        ASSERT_TRUE(lines.ok());
        EXPECT_EQ(lines.value(), c.lines);
        // The same lines taken off a text one by one.
        std::vector<std::string> taken;
        for (std::string_view rest = c.bytes; !rest.empty();)
            taken.emplace_back(takeLine(rest));
        EXPECT_EQ(taken, c.lines);
    }
}

TEST(TextFile, LineReaderHonoursTheByteLimit) {
    TempDir dir;
    auto path = dir.write("t.txt", "123456789\r\nab\nlast");
    LineReader reader;
    ASSERT_TRUE(reader.open(path).ok());
    std::string line;
    ASSERT_TRUE(reader.next(line, 4));
    EXPECT_EQ(line, "1234");
    ASSERT_TRUE(reader.next(line, 4));
    EXPECT_EQ(line, "5678");
    ASSERT_TRUE(reader.next(line, 4));
    EXPECT_EQ(line, "9");
    ASSERT_TRUE(reader.next(line, 4));
    EXPECT_EQ(line, "ab");
    ASSERT_TRUE(reader.next(line, 4));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(reader.next(line, 4));

    ASSERT_TRUE(reader.open(path).ok());
    ASSERT_TRUE(reader.next(line, 4, LongLine::Drop));
    EXPECT_EQ(line, "1234");
    ASSERT_TRUE(reader.next(line, 4, LongLine::Drop));
    EXPECT_EQ(line, "ab");
}

TEST(TextFile, MissingOrUnreadableFilesGiveAnError) {
    TempDir dir;
    auto missing = readFileBytes(dir / "nope.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nope.txt"), std::string::npos);
    EXPECT_FALSE(readLines(dir.path()).ok()); // a directory
    LineReader reader;
    EXPECT_FALSE(reader.open(dir / "nope.txt").ok());
    std::string line;
    EXPECT_FALSE(reader.next(line));
}

// A FIFO planted at a work file's name (nobody writes into it) is refused at once by every reader and appender,
// with a message naming the file, instead of stopping the program; so is a device.
TEST(TextFile, AFifoOrDeviceAtTheNameIsRefusedWithoutWaiting) {
    TempDir dir;
    const auto fifo = dir / "ERGEBNIS.TXT";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        const auto bytes = readFileBytes(path);
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error(), "Cannot open " + path.string() + ": it is not a regular file");
        FileStamp stamp;
        EXPECT_FALSE(readFileBytes(path, stamp));
        EXPECT_FALSE(readFileBytesAt(path, 0, 1));
        EXPECT_FALSE(readLines(path));
        LineReader reader;
        EXPECT_FALSE(reader.open(path));
    }
    const Status appended = appendToFile(fifo, "x");
    ASSERT_FALSE(appended);
    EXPECT_NE(appended.error().find("ERGEBNIS.TXT"), std::string::npos) << appended.error();
}

TEST(TextFile, BytesAtAPlaceAndTheStampOfTheVersionRead) {
    TempDir dir;
    const auto path = dir.write("f.bin", "0123456789");
    EXPECT_EQ(readFileBytesAt(path, 3, 4).value(), "3456");
    EXPECT_FALSE(readFileBytesAt(path, 8, 4)) << "past the end";
    EXPECT_FALSE(readFileBytesAt(path, -1, 1));
    FileStamp stamp;
    EXPECT_EQ(readFileBytes(path, stamp).value(), "0123456789");
    EXPECT_EQ(stamp, fileStamp(path));
}

// Another process's lock on a file (a reader's shared one): the version lock never waits past its limit, asks its
// wait between attempts, and is taken once the other lets go.
TEST(FileVersionLockTest, AHeldFileIsWaitedForWithinBounds) {
    TempDir dir;
    const auto path = dir.write("form.dlp", "form");
    const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);

    const FileVersionLock timedOut(path, {.limit = std::chrono::milliseconds(200)});
    EXPECT_FALSE(timedOut.held());
    EXPECT_EQ(timedOut.outcome(), FileVersionLock::Outcome::TimedOut);

    int asked = 0;
    const FileVersionLock cancelled(path, {.waitAgain = [&] { return ++asked < 3; }});
    EXPECT_FALSE(cancelled.held());
    EXPECT_EQ(cancelled.outcome(), FileVersionLock::Outcome::Cancelled);
    EXPECT_EQ(asked, 3);

    asked = 0;
    const FileVersionLock taken(path, {.waitAgain = [&] {
        if (++asked == 2)
            ::close(reader);
        return true;
    }});
    EXPECT_TRUE(taken.held());
    EXPECT_EQ(taken.outcome(), FileVersionLock::Outcome::Held);
    EXPECT_EQ(asked, 2);

    const FileVersionLock missing(dir / "none.dlp");
    EXPECT_EQ(missing.outcome(), FileVersionLock::Outcome::NoFile);
}

TEST(TextFile, AtomicWriteReplacesOnlyOnSuccess) {
    TempDir dir;
    auto path = dir.write("f.txt", "old");
    ASSERT_TRUE(writeLines(path, {"a", "b"}).ok());
    EXPECT_EQ(readFileBytes(path).value(), "a\r\nb\r\n");
    ASSERT_TRUE(writeLines(path, {"c"}, LineEnd::Lf).ok());
    EXPECT_EQ(readFileBytes(path).value(), "c\n");
    EXPECT_FALSE(writeFileAtomically(dir / "missing-dir/f.txt", "x").ok());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1); // no temp left over
}

TEST(TextFile, OwnerOnlyFilesAreReadableByTheOwnerAlone) {
    namespace fs = std::filesystem;
    TempDir dir;
    const auto path = dir.write("secret.ini", "old");
    fs::permissions(path, fs::perms::all);
    ASSERT_TRUE(writeFileAtomically(path, "new", FileAccess::OwnerOnly).ok());
    EXPECT_EQ(readFileBytes(path).value(), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(TextFile, ReplacementWithoutCommitLeavesTargetAlone) {
    TempDir dir;
    auto path = dir.write("f.bin", "old");
    {
        FileReplacement replacement(path);
        ASSERT_TRUE(replacement.write("half").ok());
    }
    EXPECT_EQ(readFileBytes(path).value(), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    FileReplacement replacement(path);
    ASSERT_TRUE(replacement.write("new").ok());
    ASSERT_TRUE(replacement.commit().ok());
    EXPECT_EQ(readFileBytes(path).value(), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Links planted at the names a save used to write first lead nowhere: the new file is made under a name of its
// own, the file outside stays as it was and the target is a plain file afterwards.
TEST(TextFile, ANewFileNeverGoesThroughAPlantedLink) {
    namespace fs = std::filesystem;
    TempDir dir;
    const auto outside = dir.write("outside/victim.txt", "victim");
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write);
    const auto path = dir.write("forms/f.dlp", "old");
    for (int pid = ::getpid(); pid < ::getpid() + 50; ++pid)
        fs::create_symlink(outside, dir / ("forms/f.dlp.tmp" + std::to_string(pid)));
    FileReplacement replacement(path);
    ASSERT_TRUE(replacement.created().ok());
    ASSERT_TRUE(replacement.write("new").ok());
    ASSERT_TRUE(replacement.commit().ok());
    EXPECT_EQ(readFileBytes(path).value(), "new");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readFileBytes(outside).value(), "victim");
    EXPECT_EQ(fs::status(outside).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A replacement stays in the folder it began in: when that folder is moved away and another takes its name before
// the commit, the new file replaces the file in the moved folder, and the one now at the name stays as it was; a
// replacement given up leaves nothing in either.
TEST(TextFile, AReplacementStaysInTheFolderItBeganIn) {
    namespace fs = std::filesystem;
    TempDir dir;
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "committed" : "given up");
        const auto path = dir.write("forms/f.dlp", "old");
        std::optional<FileReplacement> replacement(std::in_place, path);
        ASSERT_TRUE(replacement->write("new").ok());
        fs::rename(dir / "forms", dir / "moved");
        dir.write("forms/f.dlp", "another");
        if (committed) {
            ASSERT_TRUE(replacement->commit().ok());
        }
        replacement.reset();
        EXPECT_EQ(readFileBytes(dir / "moved" / "f.dlp").value(), committed ? "new" : "old");
        EXPECT_EQ(readFileBytes(path).value(), "another");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "moved"), {}), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "forms"), {}), 1);
        fs::remove_all(dir / "moved");
        fs::remove_all(dir / "forms");
    }
}

// A link that someone else planted at the target's own name is replaced, not written through; the user's own
// link is followed (next test).
TEST(TextFile, ALinkOfAnotherUserIsReplacedItself) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting a link as another user needs root";
    TempDir dir;
    const auto outside = dir.write("outside/victim.txt", "victim");
    fs::create_directories(dir / "shared");
    const fs::path planted = dir / "shared" / "vorspann.txt";
    fs::create_symlink(outside, planted);
    ASSERT_EQ(::lchown(planted.c_str(), 4321, 4321), 0);
    ASSERT_TRUE(writeFileAtomically(planted, "mine").ok());
    EXPECT_FALSE(fs::is_symlink(planted));
    EXPECT_EQ(readFileBytes(planted).value(), "mine");
    EXPECT_EQ(readFileBytes(outside).value(), "victim");
}

// The new file of a process that was killed while writing is removed by the next replacement of the same
// target, or by a sweep of its folder; a file that a live writer still holds is left alone.
TEST(TextFile, LeftoversOfAKilledWriterAreRemoved) {
    namespace fs = std::filesystem;
    TempDir dir;
    const auto path = dir.write("forms/us_keil2.dlp", "old");
    const auto other = dir.write("forms/other.dlp", "old");
    for (const fs::path& target : {path, other}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileReplacement replacement(target);
            (void)replacement.write("half");
            ::_exit(0); // as a kill would: no destructor runs
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    const auto count = [&] { return std::distance(fs::directory_iterator(dir / "forms"), {}); };
    ASSERT_EQ(count(), 4);

    ASSERT_TRUE(writeFileAtomically(path, "new").ok());
    EXPECT_EQ(readFileBytes(path).value(), "new");
    EXPECT_EQ(count(), 3); // both files and the other's leftover
    FileReplacement live(path);
    EXPECT_EQ(removeLeftoverReplacements(dir / "forms"), 1); // the other's leftover, not the live one
    EXPECT_EQ(count(), 3);
    ASSERT_TRUE(live.commit().ok());
    EXPECT_EQ(count(), 2);
}

// A sweep removes only what a writer of the suite left: a regular file of this user with the exact name shape
// of a new file. Names that merely look like one, another user's file, a folder and a link stay.
TEST(TextFile, ASweepLeavesLookAlikesAndOtherUsersFilesAlone) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string shape = ".tmp~0123456789abcdef";
    const char* lookAlikes[] = {
        "Bericht.tmp-backup",          "Angebot.tmp-Mai-24",          "Kunde.tmp2024",
        "us_keil2.dlp.tmp-before",     "us_keil2.dlp.tmp12345",       "a.dlp.tmp~0123456789ABCDEF",
        "a.dlp.tmp~0123456789abcdeg",  "a.dlp.tmp~0123456789abcde",   "a.dlp.tmp~0123456789abcdef0",
        ".tmp~0123456789abcdef",
    };
    for (const char* name : lookAlikes)
        dir.write(std::string("shared/") + name, "a colleague's");
    dir.write("shared/folder.dlp" + shape + "/inside", "kept");
    fs::create_symlink(dir / "outside", dir / "shared" / ("link.dlp" + shape));
    dir.write("shared/mine.dlp" + shape, "left by a killed save");
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        const auto theirs = dir.write("shared/theirs.dlp" + shape, "a colleague's save");
        ASSERT_EQ(::chown(theirs.c_str(), 12345, 12345), 0);
    }

    EXPECT_EQ(removeLeftoverReplacements(dir / "shared"), 1);
    EXPECT_FALSE(fs::exists(dir / "shared" / ("mine.dlp" + shape)));
    for (const char* name : lookAlikes)
        EXPECT_TRUE(fs::exists(dir / "shared" / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "shared" / ("folder.dlp" + shape) / "inside"));
    EXPECT_TRUE(fs::is_symlink(dir / "shared" / ("link.dlp" + shape)));
    if (asRoot) {
        EXPECT_TRUE(fs::exists(dir / "shared" / ("theirs.dlp" + shape)));
    }

    // A replacement of the target sweeps by the same rule.
    const auto target = dir.write("shared/Kunde", "old");
    ASSERT_TRUE(writeFileAtomically(target, "new").ok());
    EXPECT_TRUE(fs::exists(dir / "shared" / "Kunde.tmp2024"));
}

// A replaced file stays what it was apart from its bytes: the link to it stays a link, its permissions and
// owner stay; a file without write permission is not replaced.
TEST(TextFile, ReplacementKeepsLinksPermissionsAndOwner) {
    TempDir dir;
    namespace fs = std::filesystem;
    const fs::path target = dir.write("forms/real.dlp", "old");
    fs::create_symlink("forms/real.dlp", dir / "link.dlp");
    ASSERT_TRUE(writeFileAtomically(dir / "link.dlp", "through the link").ok());
    EXPECT_TRUE(fs::is_symlink(dir / "link.dlp"));
    EXPECT_EQ(readFileBytes(target).value(), "through the link");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2); // forms and the link, no temporary

    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(::chown(target.c_str(), 4321, 4321) == 0, ::geteuid() == 0);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    ASSERT_TRUE(writeFileAtomically(target, "private").ok());
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);

    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Status refused = writeFileAtomically(dir / "link.dlp", "not wanted");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "Cannot write " + target.string() + ": Permission denied");
    EXPECT_EQ(readFileBytes(target).value(), "private");
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);
}

} // namespace
} // namespace platform
