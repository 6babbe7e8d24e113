#include "host/model/help_text_split.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct SplitCase {
    const char* hilfText;
    const char* text;
    const char* datei;
};

class HelpTextSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HelpTextSplit, GivesTextAndHelpFile) {
    const SplitCase& c = GetParam();
    std::string text = "old text", datei = "old file";
    HilfTextTrennen(c.hilfText, text, datei);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(datei, c.datei);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTextSplit,
    ::testing::Values(SplitCase{"Power at the motor#[KEILRIEM.HLP]", "Power at the motor", "KEILRIEM.HLP"},
                      SplitCase{"Power at the motor", "Power at the motor", ""},
                      SplitCase{"Power#[", "Power", ""}, SplitCase{"#[C:\\HILFE\\A B.HLP]", "", "C:\\HILFE\\A B.HLP"},
                      // Only the first mark splits; the rest belongs to the file.
                      SplitCase{"a#[b#[c]", "a", "b#[c"},
                      // A missing bracket keeps the name whole.
                      SplitCase{"Note#[FILE.HLP", "Note", "FILE.HLP"}, SplitCase{"", "", ""}));

} // namespace
} // namespace host
