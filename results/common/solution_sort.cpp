// The re-sort of a results list.
#include "results/common/solution_sort.h"

#include "platform/base/numbers.h"
#include "results/common/marked_line.h"

#include <limits>
#include <utility>

namespace results {
namespace {

// Splits on runs of blanks and tabs, so leading, trailing or repeated blanks give no empty fields:
// " 7)  SPZ 1512" yields "7)", "SPZ" and "1512", and a blank line yields none.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t begin = line.find_first_not_of(" \t", pos);
        if (begin == std::string_view::npos)
            break;
        size_t end = line.find_first_of(" \t", begin);
        if (end == std::string_view::npos)
            end = line.size();
        out.push_back(line.substr(begin, end - begin));
        pos = end;
    }
    return out;
}

} // namespace

// Recurses only into the smaller part and loops over the larger one, so the recursion depth stays
// near log2 of the count even when partitions are lopsided.
void SortSolutionIndex(std::span<SortEntry> e, int lo, int hi) {
    while (lo < hi) {
        if (hi == lo + 1) {
            if (e[lo].key > e[hi].key)
                std::swap(e[lo], e[hi]);
            return;
        }
        const double pivot = e[hi].key;
        int i = lo;
        // Each pass restarts i at lo and finds the first key above the pivot. It then moves j down
        // from hi to the last key below the pivot, and swaps the pair. Repeating ends when no such
        // pair is left.
        for (;;) {
            i = lo;
            while (i < hi && !(e[i].key > pivot))
                ++i;
            // No key exceeds the pivot: i equals hi, and the swap below leaves the pivot where it
            // is.
            if (i >= hi)
                break;
            int j = hi;
            while (j > i && !(e[j].key < pivot))
                --j;
            if (j <= i)
                break;
            std::swap(e[i], e[j]);
        }
        std::swap(e[i], e[hi]);
        // Example keys {2, 1, 2, 1}: pivot 1 lands at 0. The part 1..3 gets pivot 2 and i reaches
        // hi, and the last pair 1..2 is already in order, so positions end as {3, 1, 2, 0}.
        if (i - lo < hi - i) {
            SortSolutionIndex(e, lo, i - 1);
            lo = i + 1;
        } else {
            SortSolutionIndex(e, i + 1, hi);
            hi = i - 1;
        }
    }
}

std::optional<double> readSortKey(std::string_view line, const SortColumn& column) {
    // Marks are removed before splitting, so a marked value such as "~R 2~" becomes the single
    // field "2" rather than two fields.
    const std::string shown = withoutMarks(line);
    const auto all = fields(shown);
    if (column.field < 0 || column.field >= static_cast<int>(all.size()))
        return std::nullopt;
    // Counted from the end, field 0 of twelve fields is index 11.
    const size_t index = column.from == SortColumn::From::Start ? static_cast<size_t>(column.field)
                                                                : all.size() - 1 - static_cast<size_t>(column.field);
    std::string_view text = all[index];
    if (!text.empty() && text.back() == ')')
        text.remove_suffix(1);
    return platform::parseNumber(text);
}

std::vector<int> sortedOrder(const std::vector<std::string>& lines, std::span<const SortColumn> columns, int key) {
    std::vector<int> order(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        order[i] = static_cast<int>(i);
    const SortColumn* column = nullptr;
    // If two columns share a key, the later one is used.
    for (const auto& c : columns)
        if (c.key == key)
            column = &c;
    if (!column || lines.empty())
        return order;
    std::vector<SortEntry> entries(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line without a value (no price) sorts after every line with one, the same way each time.
        entries[i] = {static_cast<int>(i),
                      readSortKey(lines[i], *column).value_or(std::numeric_limits<double>::infinity())};
    }
    SortSolutionIndex(entries, 0, static_cast<int>(entries.size()) - 1);
    // Turns the sorted entries into the result: for each new place, the line's old place.
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].position;
    return order;
}

const std::vector<SortColumn>& numberAndTenValueColumns() {
    using From = SortColumn::From;
    static const std::vector<SortColumn> columns{{1, From::Start, 0}, {2, From::End, 9},  {3, From::End, 8},
                                                 {4, From::End, 7},   {5, From::End, 6},  {6, From::End, 5},
                                                 {7, From::End, 4},   {8, From::End, 3},  {9, From::End, 2},
                                                 {10, From::End, 1},  {11, From::End, 0}, {12, From::Start, 0}};
    return columns;
}

} // namespace results
