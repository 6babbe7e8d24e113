// Colour marks of a list line.
#include "results/common/marked_line.h"

#include <algorithm>

namespace results {
namespace {

struct Decoded {
    std::string shown;
    std::vector<MarkedStretch> stretches;
};

// Outside a stretch "~~" is a tilde of the text and "~" with another character opens a stretch; inside one
// (marks cover numbers only) the first tilde closes it.
Decoded decode(std::string_view line) {
    Decoded out;
    out.shown.reserve(line.size());
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '~' || i + 1 >= line.size()) {
            out.shown += line[i++];
            continue;
        }
        if (line[i + 1] == '~') {
            out.shown += '~';
            i += 2;
            continue;
        }
        const size_t close = line.find('~', i + 2);
        if (close == std::string_view::npos) {
            out.shown.append(line.substr(i));
            break;
        }
        const size_t first = out.shown.size();
        out.shown.append(line.substr(i + 2, close - i - 2));
        if (close > i + 2)
            out.stretches.push_back({first, out.shown.size() - 1, line[i + 1]});
        i = close + 1;
    }
    return out;
}

} // namespace

std::string markLine(std::string_view shown, std::vector<MarkedStretch> stretches) {
    std::sort(stretches.begin(), stretches.end(),
              [](const MarkedStretch& a, const MarkedStretch& b) { return a.first < b.first; });
    std::string line;
    line.reserve(shown.size() + 3 * stretches.size() + 4);
    size_t next = 0; // the first stretch not yet placed
    size_t openUntil = std::string_view::npos;
    for (size_t column = 0; column < shown.size(); ++column) {
        while (openUntil == std::string_view::npos && next < stretches.size() && stretches[next].first < column)
            ++next; // overlaps the stretch before it
        if (openUntil == std::string_view::npos && next < stretches.size() && stretches[next].first == column) {
            const MarkedStretch& s = stretches[next++];
            // A stretch holds a number: one holding a tilde of the text is not marked.
            if (s.last >= column && s.last < shown.size() &&
                shown.substr(column, s.last - column + 1).find('~') == std::string_view::npos) {
                line += '~';
                line += s.letter;
                openUntil = s.last;
            }
        }
        if (shown[column] == '~')
            line += "~~";
        else
            line += shown[column];
        if (column == openUntil) {
            line += '~';
            openUntil = std::string_view::npos;
        }
    }
    return line;
}

std::vector<MarkedStretch> markedStretches(std::string_view line) { return decode(line).stretches; }

std::string withoutMarks(std::string_view line) { return decode(line).shown; }

} // namespace results
