// The first advice string of each language, shared by the V-belt and ribbed-belt advice files.
#include "results/common/advice_file.h"

#include <gtest/gtest.h>

namespace results {
namespace {

TEST(AdviceFile, EachLanguageStartsAtItsOwnStringsAndOthersAtTheEnglishOnes) {
    struct Case {
        int languageCode;
        int first;
    };
    const Case cases[] = {{0, 600}, {40, 600}, {36, 620}, {112, 630}, {109, 640}, {31, 610}, {7, 610}, {-1, 610}};
    for (const Case& c : cases)
        EXPECT_EQ(firstAdviceString(c.languageCode), c.first) << c.languageCode;
}

} // namespace
} // namespace results
