// The label layouts: every combination of the four parts maps to its `Anzeig` or is refused.
#include "host/draw/label_layout.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(LabelLayout, EachOfTheSixteenCombinationsHasItsAnzeigOrNone) {
    // Bits: name 8, short name 4, colons 2, brackets 1; -1 for a refused combination.
    const int expected[16] = {-1, -1, -1, -1, 6, 9, 8, 7, 5, -1, 4, -1, 3, 2, 1, 0};
    for (int bits = 0; bits < 16; ++bits) {
        const LabelParts parts{(bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0};
        const std::optional<int> anzeig = anzeigOf(parts);
        EXPECT_EQ(anzeig.value_or(-1), expected[bits]) << bits;
        if (anzeig) {
            EXPECT_EQ(labelParts(*anzeig), parts) << bits;
        }
    }
    EXPECT_FALSE(labelParts(10));
    EXPECT_FALSE(labelParts(-1));
}

} // namespace
} // namespace host
