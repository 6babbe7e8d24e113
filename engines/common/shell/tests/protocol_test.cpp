// The closing summary of a design pass in riemen.log.
#include "engines/common/shell/protocol.h"

#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace engines {
namespace {

// Each of the 40 message lines reads T<n>, so every expected line names the message line that was
// written.
class ProtocolSummary : public ::testing::Test {
protected:
    void SetUp() override {
        std::string file;
        for (int n = 0; n < 40; ++n)
            file += "000 T" + std::to_string(n) + "\n";
        ASSERT_EQ(common::LoadMessageFile(messages, dir.write("m.txt", file)), 0);
    }
    template <typename Write>
    std::string written(Write write) {
        platform::TextModeFile log;
        EXPECT_TRUE(log.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate).ok());
        write(log);
        log.close();
        auto bytes = platform::readFileBytes(dir / "riemen.log");
        std::string text = bytes.value();
        // Text mode can end lines with "\r\n"; dropping '\r' lets the expectations use "\n" alone
        // on every platform.
        std::erase(text, '\r');
        return text;
    }
    platform::testing::TempDir dir;
    common::MessageFile messages;
    const std::string dashes = std::string(45, '-') + "\n";
};

TEST_F(ProtocolSummary, SolutionsFoundWriteOnlyTheCount) {
    RejectionCounts counts{};
    counts[0] = 5;
    // With 3 solutions found, only the count and the dashes are written; the nonzero counter 0 is
    // not listed.
    EXPECT_EQ(written([&](auto& log) { WriteProtocolSummary(log, messages, 3, counts); }), "\nT18 3\n" + dashes);
}

TEST_F(ProtocolSummary, NoSolutionListsCountersInOrderWithSuffixes) {
    RejectionCounts counts{};
    // Counters are listed in index order 0, 2, 10, and zero counters are skipped. Each count is
    // right-aligned in seven columns, so 123 gets four blanks.
    counts[10] = 1, counts[2] = 12, counts[0] = 123;
    EXPECT_EQ(written([&](auto& log) { WriteProtocolSummary(log, messages, 0, counts); }),
              "\nT18 0\n" + dashes + "\nT6\n" + dashes + "    123 x T16\n     12 x T12 2\n      1 x T2\n");
}

TEST_F(ProtocolSummary, TimingSummaryHasItsOwnMessagesAndOrder) {
    TimingRejectionCounts counts{};
    counts[15] = 2, counts[6] = 1, counts[12] = 4;
    // The timing summary has its own order: counter 12 comes before 6, and 6 before 15. Its count
    // line is also followed by an extra blank line.
    EXPECT_EQ(written([&](auto& log) { WriteTimingProtocolSummary(log, messages, 0, counts); }),
              "\nT17 0\n\n" + dashes + "\nT2\n" + dashes + "      4 x T23\n      1 x T12 1\n      2 x T26\n");
    const TimingRejectionCounts none{};
    // With every counter zero, only the headings remain.
    EXPECT_EQ(written([&](auto& log) { WriteTimingProtocolSummary(log, messages, 0, none); }),
              "\nT17 0\n\n" + dashes + "\nT2\n" + dashes);
}

} // namespace
} // namespace engines
