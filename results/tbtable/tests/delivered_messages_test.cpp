// The delivered timing message files hold a text for every message number the results table uses.
// Before any Qt header: the message table's field `slots` is also a Qt keyword macro.
#include "common/message_file.h"

#include "results/tbtable/solution_transfer.h"
#include "results/tbtable/tbtable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tbtable {
namespace {

TEST(DeliveredMessages, EveryLanguageHasTheResultsTableTexts) {
    using namespace message;
    const int used[] = {kSpecialBelt,   kSpecialPulley,  kSpecialPulleyBore,
                        kCentreWarning, kFlangesChanged, kSpeedWarning};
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
    // The German file is the fallback, 0 included.
    EXPECT_STREQ(descriptor().messageFiles.choose(0), "messzahn.txt");
    EXPECT_STREQ(descriptor().messageFiles.choose(31), "messzahn.txt");
}

} // namespace
} // namespace tbtable
