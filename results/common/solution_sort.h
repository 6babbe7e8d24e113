// The re-sort of a results list: one key reader for every column and the sort of the three results tables.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace results {

struct SortEntry {
    int position = 0; // the line's place in the list before the sort
    double key = 0;
};

// Sorts entries lo to hi (inclusive) ascending by key: a quicksort with the last entry as pivot. The order
// among equal keys is the one this quicksort leaves (not stable, but always the same for the same input).
void SortSolutionIndex(std::span<SortEntry> entries, int lo, int hi);

// Where a column's value stands in a list line: the n-th blank-separated field counted from the start or from
// the end of the line (0 the first or the last), after the marks are removed. Counting from the end keeps the
// place right when a designation before it holds blanks.
struct SortColumn {
    int key;
    enum class From { Start, End } from;
    int field;
};

// The columns of a list line "n) designation" followed by ten values (keys 2 to 11, counted from the end, so that
// a designation may hold blanks): key 1 and key 12 sort by the solution number, which restores the file's order.
const std::vector<SortColumn>& numberAndTenValueColumns();

// A line's key for `column`: its whole field read as a number (a leading solution number "12)" reads as 12).
// Nothing when the field holds no number ("----"), so such lines can be put last.
std::optional<double> readSortKey(std::string_view line, const SortColumn& column);

// The order of `lines` sorted by the column of `key` (an index of `columns`): for each new place the line's
// old place. Lines without a key go last, in their quicksort order. An unknown key keeps the order.
std::vector<int> sortedOrder(const std::vector<std::string>& lines, std::span<const SortColumn> columns, int key);

} // namespace results
