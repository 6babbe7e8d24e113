// The solutions file kept open for a design pass: the same bytes as appends that open the file each time.
#include "engines/common/solutions/solution_file.h"

#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>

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
        for (int z = 4; z <= 6; ++z) {
            ASSERT_EQ(AppendRibbedSolution(sampleRibbed(z), kept), 0);
            // Each solution is in the file as soon as it is appended.
            EXPECT_EQ(readRibbedSolutions(kept.path())->size(), static_cast<size_t>(z - 3));
        }
        RibbedSolution broken = sampleRibbed(7);
        broken.v = std::nan("");
        EXPECT_EQ(AppendRibbedSolution(broken, kept), 1);
    }
    for (int z = 4; z <= 6; ++z)
        ASSERT_EQ(AppendRibbedSolution(sampleRibbed(z), dir / "each" / "RESRIPP.DAT"), 0);
    EXPECT_EQ(platform::readFileBytes(dir / "kept" / "RESRIPP.DAT").value(),
              platform::readFileBytes(dir / "each" / "RESRIPP.DAT").value());
}

TEST(SolutionsFilePass, AFileThatCannotBeOpenedIsTriedAgainAtTheNextSolution) {
    platform::testing::TempDir dir;
    SolutionsFile file(dir / "RESULTAT" / "RESRIPP.DAT");
    EXPECT_EQ(AppendRibbedSolution(sampleRibbed(4), file), 1);
    std::filesystem::create_directories(dir / "RESULTAT");
    EXPECT_EQ(AppendRibbedSolution(sampleRibbed(5), file), 0);
    ASSERT_EQ(readRibbedSolutions(file.path())->size(), 1u);
    EXPECT_EQ(readRibbedSolutions(file.path())->front().z, 5);
}

} // namespace
} // namespace engines
