// Colour marks of a list line.
#include "results/common/marked_line.h"

namespace results {
namespace {

// Calls `visit` for each complete mark: the opening tilde's place, the code letter and the closing tilde's place.
template <typename Visit>
void forEachMark(std::string_view line, Visit visit) {
    size_t pos = 0;
    while (pos + 1 < line.size()) {
        const size_t open = line.find('~', pos);
        if (open == std::string_view::npos || open + 1 >= line.size())
            return;
        const size_t close = line.find('~', open + 2);
        if (close == std::string_view::npos)
            return;
        visit(open, line[open + 1], close);
        pos = close + 1;
    }
}

} // namespace

void insertMark(std::string& line, size_t first, size_t last, char letter) {
    if (first > last || last >= line.size())
        return;
    line.insert(last + 1, 1, '~');
    line.insert(first, std::string{'~', letter});
}

std::vector<MarkedStretch> markedStretches(std::string_view line) {
    std::vector<MarkedStretch> stretches;
    size_t removed = 0; // mark characters before the current place
    forEachMark(line, [&](size_t open, char letter, size_t close) {
        const size_t first = open - removed;
        removed += 2;
        if (close > open + 2)
            stretches.push_back({first, close - 1 - removed, letter});
        removed += 1;
    });
    return stretches;
}

std::string withoutMarks(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    size_t from = 0;
    forEachMark(line, [&](size_t open, char, size_t close) {
        shown.append(line.substr(from, open - from));
        shown.append(line.substr(open + 2, close - open - 2));
        from = close + 1;
    });
    shown.append(line.substr(from));
    return shown;
}

} // namespace results
