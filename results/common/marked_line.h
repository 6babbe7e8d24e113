// Colour marks of a list line: "~" and a code letter open a marked stretch, a single "~" closes it.
//
// The marks stand between the characters of the line as it is shown: they take no column of their own, so
// removing them gives back the formatted line whole and a mark never hides a digit, whatever the layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace results {

// A marked stretch of the shown line: columns `first` to `last` (inclusive) in the colour of `letter` (R red,
// B violet, G green; another letter keeps the normal colour).
struct MarkedStretch {
    size_t first;
    size_t last;
    char letter;
};

// Marks columns `first` to `last` of `line`, which holds no mark right of `first` yet: place marks from the
// right end of the line to its left. Columns beyond the line are not marked.
void insertMark(std::string& line, size_t first, size_t last, char letter);

// The stretches of a marked line, in columns of the shown line, in order. An opening without its closing
// tilde marks nothing.
std::vector<MarkedStretch> markedStretches(std::string_view line);

// The line as it is shown and written to files: every mark removed.
std::string withoutMarks(std::string_view line);

} // namespace results
