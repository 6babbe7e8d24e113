// Reading the input records: names, statuses, flag runs and the separate flags.
#include "engines/common/shell/input_reader.h"

#include "common/testing/recording_messages.h"
#include "common/testing/test_exchange.h"

#include <gtest/gtest.h>

namespace engines {
namespace {

using common::testing::RecordingMessages;
using common::testing::TestTable;

// One table read by ReadInputVariables: values come back scaled or made absolute, each status
// follows its slot, the duplicate names c2 and BEARB resolve in opposite ways, and no message is
// shown.
TEST(InputReader, VBeltFieldsTakeValueStatusScaleAndAbsolute) {
    RecordingMessages shown;
    TestTable table;
    table.add("P", 7.5);
    table.add("n1", 1450, 0);
    table.add("a", 0.000001, 2);
    table.add("c2min", -1.1);
    table.add("riVal", 3.9);
    table.add("p", 99); // names are case-sensitive
    table.add("c2", 1.2);
    table.add("c2", 1.4); // the last slot of a name wins
    table.add("preis", 1);
    table.add("BEARB", 0, 2);
    table.add("BEARB", 0, 1); // only the first BEARB counts
    // The message file passed here is empty; none of its texts is expected to be shown.
    const auto read = ReadInputVariables(table.slots(), common::MessageFile());
    // P is given as 7.5 and read back as 7500, so the reader multiplies it by 1000.
    EXPECT_DOUBLE_EQ(read.inputs.power, 7500);
    EXPECT_EQ(read.inputs.powerStatus, 2);
    EXPECT_DOUBLE_EQ(read.inputs.speed1, 1450);
    EXPECT_EQ(read.inputs.speed1Status, 0);
    EXPECT_EQ(read.inputs.centreDistanceStatus, 0) << "a tiny centre distance has no status";
    // c2min is given as -1.1 and read as 1.1: its absolute value is taken.
    EXPECT_DOUBLE_EQ(read.inputs.c2Min, 1.1);
    // riVal 3.9 gives 3 belts: the fraction is dropped, not rounded.
    EXPECT_EQ(read.inputs.beltCount, 3);
    EXPECT_DOUBLE_EQ(read.inputs.serviceFactor, 1.4);
    EXPECT_EQ(read.flags.price, 1);
    // The modes follow the status of the first BEARB slot, which is 2 here.
    EXPECT_FALSE(read.flags.processingMode1);
    EXPECT_TRUE(read.flags.processingMode2);
    EXPECT_TRUE(shown.shown.empty());
}

// A slot named RTG<k> opens a run whose following slots are taken as flags in order, whatever
// their own names are.
TEST(InputReader, FlagRunsReadByPositionWhateverTheNames) {
    TestTable table;
    table.add("RTG1", 1);
    table.add("x", 0);
    table.add("c2", 1); // inside the run: a flag, not the service factor
    table.add("y", 1);
    table.add("c2", 1.3); // after the run of four: read by name again
    table.add("RTG12", 0);
    table.add("b", 0);
    table.add("c", 2.7);
    const auto read = ReadInputVariables(table.slots(), common::MessageFile());
    const auto& f = read.inputs.sectionFlags;
    // The run puts RTG1's own value in element 0 and the next three slots in elements 1 to 3.
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[3], 1);
    EXPECT_DOUBLE_EQ(read.inputs.serviceFactor, 1.3);
    // The run opened by RTG12 sets element 78 from its third slot, c, whose 2.7 is stored as 2.
    EXPECT_EQ(f[78], 2);
}

TEST(InputReader, RunCutShortByTheTableStopsAtTheLastSlot) {
    TestTable table;
    table.add("P", 1);
    table.add("RTG1", 1);
    table.add("next", 1);
    // The run wants four slots; the table ends after two. What lies beyond must not be read.
    table.add("beyond", 1);
    // first(3) keeps P, RTG1 and next, so only two of the run's four slots lie inside the span.
    const auto slots = table.slots().first(3);
    const auto read = ReadRibbedInputs(slots);
    EXPECT_EQ(read.inputs.profileFlags[0], 1);
    EXPECT_EQ(read.inputs.profileFlags[1], 1);
    // Element 2 stays 0; had beyond been read, it would be 1.
    EXPECT_EQ(read.inputs.profileFlags[2], 0);
}

// A bush kind that an engine does not offer is replaced by 0 and one message is shown each time;
// the V-belt reader keeps the same value 2.
TEST(InputReader, BushKindReplacementsShowTheirMessage) {
    RecordingMessages shown;
    TestTable table;
    table.add("taper", 3);
    common::MessageFile messages; // empty: message 53 is an empty text
    EXPECT_EQ(ReadInputVariables(table.slots(), messages).inputs.bushKind, 0);
    // One message is shown although its text is empty.
    ASSERT_EQ(shown.shown.size(), 1u);

    TestTable two;
    two.add("taper", 2);
    EXPECT_EQ(ReadRibbedInputs(two.slots()).inputs.bushKind, 0);
    EXPECT_EQ(ReadTimingInputs(two.slots(), true).inputs.bushKind, 0);
    // The ribbed and timing readers each add one message.
    ASSERT_EQ(shown.shown.size(), 3u);
    // The ribbed reader takes no message file, so its message is a fixed Windows-1252 text.
    EXPECT_EQ(shown.shown[1].text, "es wird zylindrisch gew\xE4hlt!");
    EXPECT_EQ(ReadInputVariables(two.slots(), messages).inputs.bushKind, 2) << "2 is a V-belt bush kind";
}

// Timing reader: which statuses make a value count, and how the second argument decides the
// standard-only options.
TEST(InputReader, TimingStatusRulesAndForcedOptions) {
    TestTable table;
    table.add("P", 5, 0);
    table.add("n1", 1000, 2);
    table.add("lfix", 1200, 1);
    table.add("z1fix", 22, 2);
    table.add("ssjn", 0);
    table.add("lrsjn", 0);
    table.add("BEARB", 0, 1);
    // add returns the slot's index; the reader is expected to report that same index as the
    // internal power slot.
    const int pint = table.add("Pint", 3.5);
    table.add("riemt", 0);
    const auto outside = ReadTimingInputs(table.slots(), false);
    EXPECT_DOUBLE_EQ(outside.inputs.power, 0) << "no status: 0";
    EXPECT_DOUBLE_EQ(outside.inputs.speed1, 1000);
    EXPECT_DOUBLE_EQ(outside.inputs.fixedBeltLength, 0) << "only status 2 gives a fixed length";
    EXPECT_EQ(outside.inputs.fixedTeeth1, 22);
    // With false, both options read as 1 although ssjn and lrsjn hold 0.
    EXPECT_EQ(outside.inputs.standardPulleysOnly, 1);
    EXPECT_EQ(outside.inputs.standardLengthsOnly, 1);
    EXPECT_TRUE(outside.flags.internalMode);
    EXPECT_EQ(outside.inputs.internalPowerSlot, pint);
    EXPECT_DOUBLE_EQ(outside.inputs.internalPower, 3.5);
    const auto update = ReadTimingInputs(table.slots(), true);
    // With true, they follow the table's 0.
    EXPECT_EQ(update.inputs.standardPulleysOnly, 0);
    EXPECT_EQ(update.inputs.standardLengthsOnly, 0);
}

} // namespace
} // namespace engines
