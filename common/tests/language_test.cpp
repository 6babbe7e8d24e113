// The language code from the exchange and per-language tables.
#include "common/language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common {
namespace {

// The code is read from the slot whose index is given, here table[2]. 30.9 truncates to 30, and
// ThirtyBecomesThirtyOne turns 30 into 31. A null table gives 0.
TEST(Language, LanguageCodeComesFromTheSlotAfterTheVariables) {
    DLL6Variable table[3]{};
    table[2].Wert = 30.9;
    EXPECT_EQ(GetLanguageCode(table, 2, LanguageVariant::ThirtyBecomesThirtyOne), 31);
    EXPECT_EQ(GetLanguageCode(table, 2, LanguageVariant::Plain), 30);
    EXPECT_EQ(GetLanguageCode(nullptr, 2, LanguageVariant::Plain), 0);
}

// NaN, infinities and values beyond the int range cannot be converted. Each of them gives code 0
// rather than a clamped or wrapped code.
TEST(Language, ALanguageValueThatIsNoIntGivesCodeZero) {
    DLL6Variable table[1]{};
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
        table[0].Wert = value;
        EXPECT_EQ(GetLanguageCode(table, 0, LanguageVariant::Plain), 0) << value;
    }
}

TEST(Language, TableChoosesByCodeAndFallsBackToOther) {
    // Each entry lists the codes that share one file: 0 and 40 both give de.txt. A code named by
    // no entry, such as 112, gets the fallback.
    const LanguageTable files({{{0, 40}, "de.txt"}, {{30, 31}, "en.txt"}, {{36}, "fr.txt"}}, "other.txt");
    EXPECT_STREQ(files.choose(0), "de.txt");
    EXPECT_STREQ(files.choose(40), "de.txt");
    EXPECT_STREQ(files.choose(31), "en.txt");
    EXPECT_STREQ(files.choose(36), "fr.txt");
    EXPECT_STREQ(files.choose(112), "other.txt");
}

} // namespace
} // namespace common
