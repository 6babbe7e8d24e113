// Reading the engines' input records from the exchange table.
#pragma once

#include "common/exchange_access.h"
#include "common/message_file.h"
#include "engines/common/shell/inputs.h"

namespace engines {

struct VBeltReadResult {
    VBeltInputs inputs;
    BeltDriveFlags flags;
};

struct RibbedReadResult {
    RibbedInputs inputs;
    BeltDriveFlags flags;
};

struct TimingReadResult {
    TimingInputs inputs;
    TimingFlags flags;
};

// Slots match by exact short name; with several slots of one name the last wins. A flag run starts at its
// named slot and takes the following slots by position, whatever their names; a run that the table cuts
// short leaves its missing flags at 0 and never reads past the last slot. Missing variables stay 0.

// V-belt engine. Bush kind 3 becomes 0 after message 53 is shown.
VBeltReadResult ReadInputVariables(common::VariableSlots slots, const common::MessageFile& messages);

// Ribbed engine. Bush kind 2 becomes 0 after a message box.
RibbedReadResult ReadRibbedInputs(common::VariableSlots slots);

// Timing engine. Outside update mode both standard options are forced on. Bush kind 2 becomes 0 after a
// message box; in debug mode a message box lists the main inputs.
TimingReadResult ReadTimingInputs(common::VariableSlots slots, bool updateMode);

} // namespace engines
