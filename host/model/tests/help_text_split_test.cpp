#include "host/model/help_text_split.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(HilfTextTrennen, GivesTheTextAndTheHelpFile) {
    struct Case {
        const char* hilfText;
        const char* text;
        const char* datei;
    };
    const Case cases[] = {
        {"Power at the motor#[KEILRIEM.HLP]", "Power at the motor", "KEILRIEM.HLP"},
        {"Power at the motor", "Power at the motor", ""},
        {"Power#[", "Power", ""},
        {"#[C:\\HILFE\\A B.HLP]", "", "C:\\HILFE\\A B.HLP"},
        // Only the first mark splits; the rest belongs to the file.
        {"a#[b#[c]", "a", "b#[c"},
        // A missing bracket keeps the name whole.
        {"Note#[FILE.HLP", "Note", "FILE.HLP"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hilfText);
        std::string text = "old text", datei = "old file";
        HilfTextTrennen(c.hilfText, text, datei);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(datei, c.datei);
    }
}

} // namespace
} // namespace host
