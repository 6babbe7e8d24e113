// Slots by name, writes by name and the int taken from an exchange value.
#include "common/exchange_access.h"
#include "common/int_conversion.h"
#include "common/testing/test_exchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common {
namespace {

using testing::TestTable;

// Slots 1 and 3 share the name "dup". The default choice gives the first (1) and SlotChoice::Last
// gives 3. A name that appears once gives the same index either way.
TEST(ExchangeAccess, FindSlotTakesTheFirstOrLastOfAName) {
    TestTable table;
    table.add("a", 1);
    table.add("dup", 2);
    table.add("b", 3);
    table.add("dup", 4);
    EXPECT_EQ(findSlot(table.slots(), "dup"), 1);
    EXPECT_EQ(findSlot(table.slots(), "dup", SlotChoice::Last), 3);
    EXPECT_EQ(findSlot(table.slots(), "a", SlotChoice::Last), 0);
    EXPECT_EQ(findSlot(table.slots(), "missing"), std::nullopt);
    // "du" is a prefix of "dup", yet it finds nothing.
    EXPECT_EQ(findSlot(table.slots(), "du"), std::nullopt) << "names match exactly";
    // An empty table finds nothing.
    EXPECT_EQ(findSlot({}, "a"), std::nullopt);
}

// Slot 0 ("first", 1, "keep") is the slot a careless lookup would fall back to. The checks below
// prove that it keeps both its value and its text.
TEST(ExchangeAccess, WriteSlotWritesTheNamedSlotAndNeverSlotZeroForAMissingName) {
    TestTable table;
    table.add("first", 1, 0, "keep");
    table.add("x", 2);
    table.add("x", 3);
    auto writer = table.writer();
    EXPECT_FALSE(writeSlot(table.slots(), writer, "missing", 2, 99, "new"));
    EXPECT_EQ(table[0].Wert, 1);
    EXPECT_STREQ(table[0].Text, "keep");

    // With SlotChoice::Last, only the second "x" (slot 2) takes 7; the first "x" keeps 2.
    EXPECT_TRUE(writeSlot(table.slots(), writer, "x", 2, 7, nullptr, SlotChoice::Last));
    EXPECT_EQ(table[1].Wert, 2);
    EXPECT_EQ(table[2].Wert, 7);
}

// Each row is a double and the int expected, or nullopt where toInt refuses it.
TEST(IntConversion, TruncatesTowardZeroAndRefusesWhatNoIntHolds) {
    struct Case {
        double value;
        std::optional<int> expected;
    } cases[] = {
        {30.9, 30},
        {-2.7, -2},
        {0.0, 0},
        {2147483647.0, 2147483647},
        {2147483647.5, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {2147483648.0, std::nullopt},
        {-2147483649.0, std::nullopt},
        {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
    };
    // The streamed value names the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(toInt(c.value), c.expected) << c.value;
}

} // namespace
} // namespace common
