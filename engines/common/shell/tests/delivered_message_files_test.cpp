// The message files delivered in the suite directory: present, in Windows-1252, within the line limits,
// with a text for every number its engine uses.
#include "common/message_file.h"
#include "engines/common/shell/engine_profile.h"
#include "engines/common/shell/input_check.h"

#include "platform/base/text_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace engines {
namespace {

// One engine's delivered file: layout supplies messageCount and maxTextBytes, usedNumbers the
// messages the engine's code must find with a text.
struct Delivered {
    EngineKind engine;
    common::MessageFileLayout layout;
    std::vector<int> usedNumbers;
};

// The V-belt list is the ribbed list plus 53 (the refused hub kind) and 83 to 86; the timing
// engine has its own layout and numbering.
const Delivered kEngines[] = {
    {EngineKind::VBelt,
     common::kBeltMessageLayout,
     {0,
      2,
      4,
      5,
      6,
      7,
      9,
      11,
      12,
      13,
      15,
      16,
      17,
      18,
      19,
      20,
      43,
      44,
      45,
      46,
      48,
      53,
      54,
      75,
      76,
      77,
      78,
      83,
      84,
      85,
      86,
      check_message::kRunningTime,
      check_message::kCentreDistanceTooSmall,
      check_message::kCentreDistanceRangeReversed}},
    {EngineKind::Ribbed,
     common::kBeltMessageLayout,
     {0,
      2,
      4,
      5,
      6,
      7,
      9,
      11,
      12,
      13,
      15,
      16,
      17,
      18,
      19,
      20,
      43,
      44,
      45,
      46,
      48,
      54,
      75,
      76,
      77,
      78,
      check_message::kRunningTime,
      check_message::kCentreDistanceTooSmall,
      check_message::kCentreDistanceRangeReversed}},
    {EngineKind::Timing, common::kTimingMessageLayout, {0,  2,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                                                        18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 32, 33, 34}},
};

// Language codes given to messageFileName; each code needs a file for each engine.
const int kLanguages[] = {40, 30, 36, 109, 112};

TEST(DeliveredMessageFiles, EveryEngineAndLanguage) {
    for (const Delivered& delivered : kEngines) {
        for (int language : kLanguages) {
            const std::string name = messageFileName(engineProfile(delivered.engine), language);
            // The file name is the one the engine itself computes, looked up in SUITE_BUILD_DIR.
            const auto path = std::filesystem::path(SUITE_BUILD_DIR) / name;
            SCOPED_TRACE(name);
            const auto lines = platform::readLines(path);
            ASSERT_TRUE(lines.ok()) << lines.error();
            // Fewer lines than messageCount would leave the last message numbers without a text.
            ASSERT_GE(static_cast<int>(lines->size()), delivered.layout.messageCount);
            for (const std::string& line : lines.value()) {
                EXPECT_LE(line.size() + 1, 79u) << line; // with its line feed, within the read buffer
                // The 4 extra bytes are the number and blank ahead of each text, as in "000 M0".
                EXPECT_LE(line.size(), 4 + delivered.layout.maxTextBytes) << line;
                // 0xC3 is the UTF-8 lead byte of the common accented Latin letters, so finding it
                // points to a file saved as UTF-8.
                EXPECT_EQ(line.find('\xC3'), std::string::npos) << "UTF-8 instead of Windows-1252: " << line;
            }
            common::MessageFile table(delivered.layout);
            // Loading must succeed before the used numbers are checked against the table.
            ASSERT_EQ(common::LoadMessageFile(table, path), 0);
            for (int number : delivered.usedNumbers)
                EXPECT_FALSE(table.text(number).empty()) << "message " << number;
        }
    }
}

} // namespace
} // namespace engines
