// The delivered ribbed message files hold a text for every message number the results table uses.
// Before any Qt header: the message table's field `slots` is also a Qt keyword macro.
#include "common/message_file.h"

#include "results/ribbedresults/ribbedresults.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ribbedresults {
namespace {

TEST(DeliveredMessages, EveryLanguageHasTheResultsTableTexts) {
    const int used[] = {1,  21, 30, 31, 32, 33, 38, 39, 40, 55, 56, 57, 64, 65, 67, 69,
                        70, 71, 72, 73, 74, 79, 80, 88, 89, 93, 94, 95, 96, 97, 98};
    for (int language : {40, 30, 36, 109, 112}) {
        const std::string name = descriptor().messageFiles.choose(language);
        SCOPED_TRACE(name);
        common::MessageFile table(descriptor().messageLayout);
        ASSERT_EQ(common::LoadMessageFile(table, std::filesystem::path(SUITE_BUILD_DIR) / name), 0);
        for (int number : used)
            EXPECT_FALSE(table.text(number).empty()) << "message " << number;
        for (int number : descriptor().keptSolutionGoneMessages)
            EXPECT_FALSE(table.text(number).empty()) << "message " << number;
    }
}

} // namespace
} // namespace ribbedresults
