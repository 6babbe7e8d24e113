// Clearing results, writing options back and the ready status.
#include "engines/common/shell/result_variables.h"

#include "common/testing/test_exchange.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

using common::testing::TestTable;

// V-belt clearing: result names get status 0, the warning gets status 2, texts become one blank,
// and names outside the result list keep their values.
TEST(ResultVariables, CancelledVBeltRunClearsNumbersTextsAndWarnings) {
    TestTable table;
    const int nr = table.add("nr", 3, 2, "keep");
    const int rtext = table.add("rtext", 1, 2, "SPZ");
    const int warn = table.add("warnd", 1, 0, "warning");
    const int gewic = table.add("gewic", 6.4, 2, "kg");
    const int other = table.add("zzz", 5, 2, "x");
    auto writer = table.writer();
    ClearResultVariables(table.slots(), writer);
    EXPECT_EQ(table[nr].Status, 0);
    EXPECT_EQ(table[nr].Wert, 0);
    EXPECT_STREQ(table[nr].Text, "keep") << "numbers are written without a text";
    EXPECT_EQ(table[rtext].Status, 0);
    EXPECT_STREQ(table[rtext].Text, " ");
    // The warning slot ends with status 2 although it held 0, and its text becomes a blank.
    EXPECT_EQ(table[warn].Status, 2);
    EXPECT_STREQ(table[warn].Text, " ");
    // gewic holds a number yet is cleared like a text, with status 0 and a blank text, unlike nr.
    EXPECT_EQ(table[gewic].Status, 0);
    EXPECT_STREQ(table[gewic].Text, " ");
    // zzz is no result name, so its 5 is left.
    EXPECT_EQ(table[other].Wert, 5);

    TestTable ribbed;
    const int ribbedWarn = ribbed.add("warnd", 1, 0, "warning");
    auto ribbedWriter = ribbed.writer();
    ClearRibbedResults(ribbed.slots(), ribbedWriter);
    EXPECT_STREQ(ribbed[ribbedWarn].Text, "warning") << "the ribbed engine has no warning texts";
}

// The timing clear works on its own list of names: z1 and SORT1 are cleared, while nr is left
// alone.
TEST(ResultVariables, TimingClearUsesItsOwnNames) {
    TestTable table;
    const int z1 = table.add("z1", 22, 2, "t");
    const int sort = table.add("SORT1", 1, 2, "Standard");
    const int nr = table.add("nr", 3, 2);
    auto writer = table.writer();
    ClearTimingResults(table.slots(), writer);
    EXPECT_EQ(table[z1].Status, 0);
    EXPECT_STREQ(table[z1].Text, "t");
    EXPECT_STREQ(table[sort].Text, " ");
    EXPECT_EQ(table[nr].Wert, 3);
}

TEST(ResultVariables, OptionsStatusAndInternalPower) {
    TestTable table;
    const int stdSc = table.add("stdSc", 1, 2);
    const int taper = table.add("taper", 0, 2);
    const int statu = table.add("STATU", 0, 0);
    const int ssjn = table.add("ssjn", 1, 2, "ja");
    const int pint = table.add("Pint", 0, 0);
    auto writer = table.writer();
    // stdSc takes the 0 with status 2, and taper takes the 2.
    WriteBackOptions(table.slots(), writer, 0, 1, 2);
    EXPECT_EQ(table[stdSc].Wert, 0);
    EXPECT_EQ(table[stdSc].Status, 2);
    EXPECT_EQ(table[taper].Wert, 2);
    // The design status is the results table's to write, once a drive is chosen.
    EXPECT_EQ(table[statu].Wert, 0);
    EXPECT_EQ(table[statu].Status, 0);

    platform::testing::TempDir dir;
    std::string file;
    // Every line is empty but the last two, ja and nein, which the timing write-back is expected
    // to take as the text of ssjn.
    for (int n = 0; n < 31; ++n)
        file += "000 " + std::string(n == 29 ? "ja" : n == 30 ? "nein" : "") + "\n";
    common::MessageFile messages(common::kTimingMessageLayout);
    ASSERT_EQ(common::LoadMessageFile(messages, dir.write("m.txt", file)), 0);
    WriteBackTimingOptions(table.slots(), writer, messages, 0, 1, 0);
    // ssjn gets 0 and the text nein, replacing its ja.
    EXPECT_EQ(table[ssjn].Wert, 0);
    EXPECT_STREQ(table[ssjn].Text, "nein");

    WriteInternalPower(table.slots(), writer, std::nan(""), 30);
    EXPECT_EQ(table[pint].Status, 0) << "a value that is not finite is never written";
    // A finite value is written: 2.5 replaces the 0.
    WriteInternalPower(table.slots(), writer, 2.5, 30);
    EXPECT_EQ(table[pint].Wert, 2.5);
}

} // namespace
} // namespace engines
