// Colour marks: placed between the characters, found by their stretches, removed without a trace.
#include "results/common/marked_line.h"

#include <gtest/gtest.h>

namespace results {
namespace {

TEST(MarkedLine, MarksFromTheRightKeepEveryCharacter) {
    std::string line = " 1) 3V      100.25 10 10.60 12.50 100.00";
    const std::string shown = line;
    insertMark(line, 34, 39, 'R'); // the centre distance 100.00
    insertMark(line, 19, 20, 'R'); // z of 10, with no blank on either side to spare
    EXPECT_EQ(line, " 1) 3V      100.25 ~R10~ 10.60 12.50 ~R100.00~");
    EXPECT_EQ(withoutMarks(line), shown);
    const auto stretches = markedStretches(line);
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(shown.substr(stretches[0].first, stretches[0].last - stretches[0].first + 1), "10");
    EXPECT_EQ(stretches[0].letter, 'R');
    EXPECT_EQ(shown.substr(stretches[1].first, stretches[1].last - stretches[1].first + 1), "100.00");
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

TEST(MarkedLine, MarkBeyondTheLineIsLeftOut) {
    std::string line = "12345";
    insertMark(line, 3, 9, 'R');
    EXPECT_EQ(line, "12345");
}

} // namespace
} // namespace results
