// Colour marks: placed between the characters, found by their stretches, removed without a trace; a tilde of the
// text is data.
#include "results/common/marked_line.h"

#include <gtest/gtest.h>

namespace results {
namespace {

TEST(MarkedLine, MarksKeepEveryCharacter) {
    const std::string shown = " 1) 3V      100.25 10 10.60 12.50 100.00";
    // the centre distance 100.00, and z of 10 with no blank on either side to spare; in any order
    const std::string line = markLine(shown, {{34, 39, 'R'}, {19, 20, 'R'}});
    EXPECT_EQ(line, " 1) 3V      100.25 ~R10~ 10.60 12.50 ~R100.00~");
    EXPECT_EQ(withoutMarks(line), shown);
    const auto stretches = markedStretches(line);
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(shown.substr(stretches[0].first, stretches[0].last - stretches[0].first + 1), "10");
    EXPECT_EQ(stretches[0].letter, 'R');
    EXPECT_EQ(shown.substr(stretches[1].first, stretches[1].last - stretches[1].first + 1), "100.00");
}

// A "~" in a designation is data: it survives the marks, is shown single and does not shift a mark.
TEST(MarkedLine, TildeOfTheTextIsData) {
    const struct {
        const char* shown;
        std::vector<MarkedStretch> marks;
        const char* line;
        size_t marked;
    } cases[] = {
        {" 1) A~R  12 ", {{9, 10, 'R'}}, " 1) A~~R  ~R12~ ", 1},
        {"~R~ 7", {{4, 4, 'B'}}, "~~R~~ ~B7~", 1},
        {"x~ 7~", {{3, 3, 'R'}}, "x~~ ~R7~~~", 1}, // a tilde right after a closing mark
        {"12~3", {{0, 3, 'R'}}, "12~~3", 0},       // a stretch holding a tilde is not marked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string line = markLine(c.shown, c.marks);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(withoutMarks(line), c.shown);
        const auto stretches = markedStretches(line);
        ASSERT_EQ(stretches.size(), c.marked);
        for (size_t i = 0; i < stretches.size(); ++i) {
            EXPECT_EQ(stretches[i].first, c.marks[i].first);
            EXPECT_EQ(stretches[i].last, c.marks[i].last);
        }
    }
}

TEST(MarkedLine, IncompleteOrEmptyMarks) {
    const struct {
        const char* line;
        const char* shown;
        size_t stretches;
    } cases[] = {
        {"abc", "abc", 0},     {"a~Rbc", "a~Rbc", 0}, // no closing tilde: nothing is a mark
        {"a~R~bc", "abc", 0},                         // an empty stretch
        {"~Gx~~By~", "xy", 2},                        // two marks side by side
        {"~", "~", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutMarks(c.line), c.shown) << c.line;
        EXPECT_EQ(markedStretches(c.line).size(), c.stretches) << c.line;
    }
}

TEST(MarkedLine, StretchesBeyondTheLineOrOverlappingAreLeftOut) {
    EXPECT_EQ(markLine("12345", {{3, 9, 'R'}}), "12345");
    EXPECT_EQ(markLine("12345", {{0, 2, 'R'}, {1, 3, 'B'}, {4, 4, 'G'}}), "~R123~4~G5~");
}

} // namespace
} // namespace results
