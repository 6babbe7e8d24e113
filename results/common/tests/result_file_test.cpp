// The result file: font line, header, 40 lines without marks and the dotted line.
#include "results/common/result_file.h"

#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace results {
namespace {

// 42 marked lines go in, but only the first 40 are written, with their marks removed; the dotted
// line follows them.
TEST(ResultFile, FortyLinesThenTheDottedLine) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 42; ++i)
        lines.push_back(std::to_string(i) + ") ~Rx~");
    const std::string text = resultFileText({"H1", "H2"}, lines);
    std::string expected = std::string(kResultFontLine) + "\nH1\nH2\n";
    for (int i = 1; i <= 40; ++i)
        expected += std::to_string(i) + ") x\n";
    expected += "...............................\n";
    EXPECT_EQ(text, expected);
    // With no header and no lines, only the font line remains.
    EXPECT_EQ(resultFileText({}, {}), std::string(kResultFontLine) + "\n");
}

TEST(ResultFile, WrittenWithCrLfAndRefusedWithoutItsFolder) {
    platform::testing::TempDir dir;
    // The temporary directory has no formular folder yet, so the write fails and its error carries
    // the system's reason.
    const auto refused = writeResultFile(dir.path(), {"H"}, {"1) a"});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("No such file or directory"), std::string::npos) << refused.error();
    // The box names the file and the reason, in the program's language.
    EXPECT_EQ(resultFileNotWrittenText(30, "No space left on device"),
              "The results list FORMULAR\\ERGEBNIS.TXT cannot be written:\nNo space left on device");
    EXPECT_EQ(resultFileNotWrittenText(40, "No space left on device"),
              "Die Ergebnisliste FORMULAR\\ERGEBNIS.TXT kann nicht geschrieben werden:\nNo space left on device");
    // Once the folder exists, the same write succeeds.
    std::filesystem::create_directories(dir / "formular");
    ASSERT_TRUE(writeResultFile(dir.path(), {"H"}, {"1) a"}));
    auto bytes = platform::readFileBytes(dir / "formular" / "ERGEBNIS.TXT");
    ASSERT_TRUE(bytes) << bytes.error();
    // The written file ends each line with CR LF, while resultFileText joins lines with LF alone.
    EXPECT_EQ(*bytes, std::string(kResultFontLine) + "\r\nH\r\n1) a\r\n");
}

} // namespace
} // namespace results
