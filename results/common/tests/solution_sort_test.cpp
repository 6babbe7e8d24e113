// The re-sort: the quicksort's order, the key reader on marked and unpriced lines, every column of a table.
#include "results/common/solution_sort.h"

#include <gtest/gtest.h>

#include <array>

namespace results {
namespace {

std::vector<int> positionsAfterSort(const std::vector<double>& keys) {
    std::vector<SortEntry> entries;
    for (size_t i = 0; i < keys.size(); ++i)
        entries.push_back({static_cast<int>(i), keys[i]});
    SortSolutionIndex(entries, 0, static_cast<int>(entries.size()) - 1);
    std::vector<int> positions;
    for (const auto& e : entries)
        positions.push_back(e.position);
    return positions;
}

TEST(SortSolutionIndex, OrdersAscendingAndKeepsItsOwnOrderOfTies) {
    const struct {
        std::vector<double> keys;
        std::vector<int> positions;
    } cases[] = {
        {{}, {}},
        {{5}, {0}},
        {{2, 1}, {1, 0}},
        {{1, 2, 3}, {0, 1, 2}},
        {{3, 2, 1}, {2, 1, 0}},
        {{9.5, 88.2, 45.67}, {0, 2, 1}},
        // ties: the quicksort's own order, the same on every run
        {{2, 1, 2, 1}, {3, 1, 2, 0}},
        {{4, 4, 4}, {0, 1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionsAfterSort(c.keys), c.positions);
}

// The columns of a V-belt line: the number first, ten values last.
const std::array<SortColumn, 12> kColumns{{{1, SortColumn::From::Start, 0},
                                           {2, SortColumn::From::End, 9},
                                           {3, SortColumn::From::End, 8},
                                           {4, SortColumn::From::End, 7},
                                           {5, SortColumn::From::End, 6},
                                           {6, SortColumn::From::End, 5},
                                           {7, SortColumn::From::End, 4},
                                           {8, SortColumn::From::End, 3},
                                           {9, SortColumn::From::End, 2},
                                           {10, SortColumn::From::End, 1},
                                           {11, SortColumn::From::End, 0},
                                           {12, SortColumn::From::Start, 0}}};

TEST(SortKey, ReadsTheWholeFieldOfMarkedLines) {
    // z and d1 marked, a five-digit speed, a total of five digits before the point.
    const std::string line =
        " 7) SPZ      1512  ~R 2~   100   200    ~R500~  12725 ~B   6494~   1.55    1390  12345.67";
    const std::array<double, 12> expected{7, 1512, 2, 100, 200, 500, 12725, 6494, 1.55, 1390, 12345.67, 7};
    for (size_t k = 0; k < kColumns.size(); ++k) {
        auto key = readSortKey(line, kColumns[k]);
        ASSERT_TRUE(key) << "key " << kColumns[k].key;
        EXPECT_DOUBLE_EQ(*key, expected[k]) << "key " << kColumns[k].key;
    }
    EXPECT_FALSE(readSortKey(" 1) SPZ 1512 2 100 200 500 725 1494 1.55 1390    ----", kColumns[10]));
}

TEST(SortKey, EveryColumnOfOneTableWithTiesAndUnpricedLines) {
    const std::vector<std::string> lines{
        " 1) SPZ      1512   2   100   200    500    725    1494   1.55    1390    150.00",
        " 2) SPA      1800   3    90   180    ~R700~    725    1300   1.40    1500      ----",
        " 3) SPB      1250   2   125   250    400    700    1900   1.55    1800     99.50",
        " 4) XPZ      1512   1   100   224    500    640   ~B 6200~   1.10    1200      ----",
    };
    const struct {
        int key;
        std::vector<int> order;
    } cases[] = {
        // equal lengths (1, 4), belts (1, 3), centre distances (1, 4) and speeds (1, 2) in the quicksort's order
        {1, {0, 1, 2, 3}},
        {2, {2, 0, 3, 1}},
        {3, {3, 0, 2, 1}},
        {4, {1, 0, 3, 2}},
        {5, {1, 0, 3, 2}},
        {6, {2, 0, 3, 1}},
        {7, {3, 2, 1, 0}},
        {8, {1, 0, 2, 3}},
        {9, {3, 1, 2, 0}},
        {10, {3, 0, 1, 2}},
        {12, {0, 1, 2, 3}},
        // unpriced lines last
        {11, {2, 0, 1, 3}},
        {99, {0, 1, 2, 3}}, // an unknown key keeps the order
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedOrder(lines, kColumns, c.key), c.order) << "key " << c.key;
    EXPECT_TRUE(sortedOrder({}, kColumns, 11).empty());
}

} // namespace
} // namespace results
