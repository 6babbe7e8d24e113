// Colour marks of a list line: "~" and a code letter open a marked stretch, a single "~" closes it, and a tilde
// of the line's own text is written "~~".
//
// The marks stand between the characters of the line as it is shown: they take no column of their own, so
// removing them gives back the formatted line whole and a mark never hides a digit, whatever the layout. A
// tilde in a designation is data: it is doubled when the line is marked and shown single.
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

// The marked line of the shown line `shown` with the stretches (in columns of `shown`, in any order): its own
// tildes doubled and each stretch enclosed in its marks. A stretch beyond the line, or one overlapping a stretch
// before it, is left out.
std::string markLine(std::string_view shown, std::vector<MarkedStretch> stretches);

// The stretches of a marked line, in columns of the shown line, in order. An opening without its closing
// tilde marks nothing.
std::vector<MarkedStretch> markedStretches(std::string_view line);

// The line as it is shown and written to files: every mark removed, doubled tildes single.
std::string withoutMarks(std::string_view line);

} // namespace results
