// The solutions file of a design pass, written in one go: the same bytes as appends that open the file each time.
#include "engines/common/solutions/solution_file.h"

#include "platform/base/text_file.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engines {
namespace {

RibbedSolution sampleRibbed(int z) {
    RibbedSolution s;
    s.section = 1;
    s.sectionCode = "PJ";
    s.pulley1Designation = "PJ 50 x 20";
    s.pulley2Designation = "PJ 125 x 20";
    s.z = z, s.nr = 5.2, s.dw1 = 50, s.dw2 = 125, s.lwst = 1000, s.anom = 310.5, s.v = 7.6;
    return s;
}

TEST(SolutionsFilePass, OneOpenFileWritesWhatSeparateAppendsWrite) {
    platform::testing::TempDir dir;
    std::filesystem::create_directories(dir / "kept");
    std::filesystem::create_directories(dir / "each");
    {
        SolutionsFile kept(dir / "kept" / "RESRIPP.DAT");
        for (int z = 4; z <= 6; ++z)
            ASSERT_EQ(AppendRibbedSolution(sampleRibbed(z), kept), 0);
        RibbedSolution broken = sampleRibbed(7);
        broken.v = std::nan("");
        EXPECT_EQ(AppendRibbedSolution(broken, kept), 1);
        // The file is there from the first solution; the solutions are in it once the pass finishes.
        EXPECT_EQ(readRibbedSolutions(kept.path())->size(), 0u);
        EXPECT_EQ(kept.finish(), 0);
        EXPECT_EQ(readRibbedSolutions(kept.path())->size(), 3u);
        EXPECT_EQ(kept.finish(), 0);
    }
    for (int z = 4; z <= 6; ++z)
        ASSERT_EQ(AppendRibbedSolution(sampleRibbed(z), dir / "each" / "RESRIPP.DAT"), 0);
    EXPECT_EQ(platform::readFileBytes(dir / "kept" / "RESRIPP.DAT").value(),
              platform::readFileBytes(dir / "each" / "RESRIPP.DAT").value());
}

// A file that cannot be opened or written is given up with the system's reason, so that the search stops and
// the engine reports it: a file that cannot be opened at the first solution, a lost write when the pass
// finishes. A solution that is not finite is refused without giving the file up.
TEST(SolutionsFilePass, AFileThatCannotBeWrittenIsGivenUpWithTheReason) {
    platform::testing::TempDir dir;
    struct Case {
        std::filesystem::path file;
        bool failsAtOpen;
        const char* reason;
        bool fullDisk;
    };
    const Case cases[] = {{dir / "RESULTAT" / "RESRIPP.DAT", true, "No such file or directory", false},
                          {dir / "FULL.DAT", false, "File too large", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::optional<platform::testing::FileSizeLimit> fullDisk;
        if (c.fullDisk)
            fullDisk.emplace(16);
        SolutionsFile file(c.file);
        RibbedSolution notFinite = sampleRibbed(4);
        notFinite.dw1 = std::numeric_limits<double>::infinity();
        EXPECT_EQ(AppendRibbedSolution(notFinite, file), 1);
        EXPECT_FALSE(file.failed());
        EXPECT_EQ(AppendRibbedSolution(sampleRibbed(4), file), c.failsAtOpen ? 1 : 0);
        EXPECT_EQ(file.finish(), 1);
        EXPECT_TRUE(file.failed());
        EXPECT_EQ(file.writeFailure(), c.reason);
        std::filesystem::create_directories(dir / "RESULTAT");
        EXPECT_EQ(AppendRibbedSolution(sampleRibbed(5), file), 1); // given up for the pass
        EXPECT_EQ(file.finish(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "RESULTAT" / "RESRIPP.DAT"));
}

// A write that fails half way (the disk full, here the file size limit of a child process) leaves an empty file,
// not the part of the list that reached the disk.
TEST(SolutionsFilePass, AWriteThatFailsHalfWayLeavesNoPartOfTheList) {
    platform::testing::TempDir dir;
    const std::filesystem::path path = dir / "RESRIPP.DAT";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SolutionsFile file(path);
        int failed = 0;
        for (int z = 0; z < 200 && failed == 0; ++z)
            failed = AppendRibbedSolution(sampleRibbed(4 + z % 3), file);
        if (failed == 0)
            failed = file.finish();
        ::_exit(failed == 1 && file.writeFailure() == "File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with the reason";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// A reader takes the solutions before the first one it cannot read and says on which line that one starts.
TEST(SolutionsFilePass, ReadersNameTheLineOfTheFirstUnreadableSolution) {
    platform::testing::TempDir dir;
    const std::filesystem::path file = dir / "RESRIPP.DAT";
    for (int z : {4, 5, 6})
        ASSERT_EQ(AppendRibbedSolution(sampleRibbed(z), file), 0);
    const std::string whole = platform::readFileBytes(file).value();
    std::vector<size_t> lineStarts{0};
    for (size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1))
        lineStarts.push_back(at + 1);
    struct Case {
        const char* damage;
        std::string bytes;
        size_t read;
        int unreadableLine;
    };
    std::string badLine5 = whole;
    badLine5.replace(lineStarts[4], 3, "x y");
    std::string badLine2 = whole;
    badLine2.replace(lineStarts[1], 3, "x y");
    const Case cases[] = {{"none", whole, 3, 0},
                          {"line 5 garbled", badLine5, 1, 4},
                          {"the last solution cut", whole.substr(0, lineStarts[7]), 2, 7},
                          {"line 2 garbled", badLine2, 0, 1},
                          {"empty", "", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        int unreadableLine = -1;
        const auto read = readRibbedSolutions(file, unreadableLine);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read->size(), c.read);
        EXPECT_EQ(unreadableLine, c.unreadableLine);
    }
}

} // namespace
} // namespace engines
