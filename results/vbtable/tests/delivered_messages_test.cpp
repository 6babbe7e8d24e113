// The delivered V-belt message files hold a text for every message number the results table uses.
// Before any Qt header: the message table's field `slots` is also a Qt keyword macro.
#include "common/message_file.h"

#include "results/vbtable/vbtable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vbtable {
namespace {

TEST(DeliveredMessages, EveryLanguageHasTheResultsTableTexts) {
    const int used[] = {1,  3,  14, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 38, 39, 40,
                        41, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
                        73, 74, 79, 80, 81, 82, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 99, 100};
    for (int language : {40, 30, 36, 109, 112}) {
        const std::string name = descriptor().messageFiles.choose(language);
        SCOPED_TRACE(name);
        common::MessageFile table(common::kMessageTableLayout);
        ASSERT_EQ(common::LoadMessageFile(table, std::filesystem::path(SUITE_BUILD_DIR) / name), 0);
        for (int number : used)
            EXPECT_FALSE(table.text(number).empty()) << "message " << number;
        for (int number : descriptor().keptSolutionGoneMessages)
            EXPECT_FALSE(table.text(number).empty()) << "message " << number;
    }
}

} // namespace
} // namespace vbtable
