// The closing summary of the calculation protocol.
#include "engines/common/shell/protocol.h"

#include <span>

namespace engines {
namespace {

// Written after the solution count, and again after the no-solution heading so that the reason
// lines sit below a second dash line.
constexpr const char* kDashLine = "---------------------------------------------\n";

// One reason line of the summary: counter indexes the engine's counts array and message is the
// text number in its message file.
struct SummaryLine {
    int counter;
    int message;
    const char* suffix; // written after the text, with a blank before it, or nullptr
};

// What differs per engine: the message heading the count, the message heading the reason list,
// whether a blank line precedes the first dash line, and the reason lines in print order.
struct SummaryLayout {
    int solutionsMessage;
    int noSolutionMessage;
    bool lineFeedBeforeDashes;
    std::span<const SummaryLine> lines;
};

// Each of the 11 belt-drive counters appears once; messages 12 and 13 serve two counters each and
// are told apart by the suffixes "1" and "2".
constexpr SummaryLine kBeltDriveLines[] = {
    {0, 16, nullptr}, {1, 12, "1"},    {2, 12, "2"},     {3, 13, "1"},     {4, 13, "2"},     {5, 9, nullptr},
    {6, 11, nullptr}, {7, 7, nullptr}, {8, 15, nullptr}, {9, 17, nullptr}, {10, 2, nullptr},
};

// Each timing counter from 0 to 18 appears once, in print order rather than index order, so
// counter 12 is printed first.
constexpr SummaryLine kTimingLines[] = {
    {12, 23, nullptr}, {13, 24, nullptr}, {0, 6, nullptr},   {16, 32, nullptr}, {8, 19, nullptr},
    {17, 33, nullptr}, {18, 34, nullptr}, {14, 25, nullptr}, {1, 8, nullptr},   {2, 9, nullptr},
    {3, 10, nullptr},  {4, 11, nullptr},  {5, 14, nullptr},  {9, 20, nullptr},  {10, 21, nullptr},
    {11, 22, nullptr}, {6, 12, "1"},      {7, 13, "2"},      {15, 26, nullptr},
};

// counts is indexed by line.counter with no range check, so every counter in a layout must be
// below N.
template <size_t N>
void writeSummary(platform::TextModeFile& protocol, const common::MessageFile& messages, int solutions,
                  const std::array<int, N>& counts, const SummaryLayout& layout) {
    protocol.print("\n%s %d\n", messages.text(layout.solutionsMessage).c_str(), solutions);
    if (layout.lineFeedBeforeDashes)
        protocol.write("\n");
    protocol.write(kDashLine);
    // With at least one solution the summary ends after the first dash line and no reasons are
    // listed.
    if (solutions > 0)
        return;
    protocol.print("\n%s\n", messages.text(layout.noSolutionMessage).c_str());
    protocol.write(kDashLine);
    for (const SummaryLine& line : layout.lines) {
        const int count = counts[static_cast<size_t>(line.counter)];
        // Zero and negative counters are skipped, so a reason that rejected no candidate prints no
        // line.
        if (count <= 0)
            continue;
        const std::string& text = messages.text(line.message);
        // Example: belt counter 1 at 5 prints four blanks, "  5 x ", the text of message 12, a
        // blank and "1".
        if (line.suffix)
            protocol.print("    %3d x %s %s\n", count, text.c_str(), line.suffix);
        else
            protocol.print("    %3d x %s\n", count, text.c_str());
    }
}

} // namespace

void WriteProtocolSummary(platform::TextModeFile& protocol, const common::MessageFile& messages, int solutions,
                          const RejectionCounts& counts) {
    // V-belt and ribbed: message 18 heads the count, message 6 the reason list, with no extra line
    // feed.
    writeSummary(protocol, messages, solutions, counts, {18, 6, false, kBeltDriveLines});
}

void WriteTimingProtocolSummary(platform::TextModeFile& protocol, const common::MessageFile& messages, int solutions,
                                const TimingRejectionCounts& counts) {
    // Timing: message 17 heads the count, message 2 the reason list, and a blank line comes before
    // the first dash line.
    writeSummary(protocol, messages, solutions, counts, {17, 2, true, kTimingLines});
}

} // namespace engines
