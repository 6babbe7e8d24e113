// The calculation protocol riemen.log: rejection counters and the closing summary of a design pass.
#pragma once

#include "common/message_file.h"
#include "platform/base/text_mode_file.h"

#include <array>

namespace engines {

// Rejected candidate drives by reason (V-belt and ribbed design searches).
using RejectionCounts = std::array<int, 11>;
// Rejected candidate drives by reason (timing design search).
using TimingRejectionCounts = std::array<int, 19>;

// Writes the summary after a pass: the number of solutions, a dash line, and when there is no solution a
// heading and one line per counter above 0, in the engine's order.
void WriteProtocolSummary(platform::TextModeFile& protocol, const common::MessageFile& messages, int solutions,
                          const RejectionCounts& counts);
void WriteTimingProtocolSummary(platform::TextModeFile& protocol, const common::MessageFile& messages, int solutions,
                                const TimingRejectionCounts& counts);

} // namespace engines
