// What the engines write into the exchange table: cleared results, options, the starting centre distance.
#pragma once

#include "common/exchange_access.h"
#include "common/message_file.h"

namespace engines {

// Every operation writes all slots of its names; a form without one of them is left unchanged.

// V-belt: numbers and texts status 0, the warning texts status 2, all with value 0 (texts a blank).
void ClearResultVariables(common::VariableSlots slots, common::VariableWriter& writer);
// Ribbed: as the V-belt engine without the warning texts.
void ClearRibbedResults(common::VariableSlots slots, common::VariableWriter& writer);
// Timing: its own names, status 0 and value 0.
void ClearTimingResults(common::VariableSlots slots, common::VariableWriter& writer);

// stdSc, StdLa and taper with status 2 (V-belt and ribbed).
void WriteBackOptions(common::VariableSlots slots, common::VariableWriter& writer, int standardPulleysOnly,
                      int standardLengthsOnly, int bushKind);
// ssjn and lrsjn as 1 with message 29 or 0 with message 30 as text, and taper; status 2.
void WriteBackTimingOptions(common::VariableSlots slots, common::VariableWriter& writer,
                            const common::MessageFile& messages, int standardPulleysOnly, int standardLengthsOnly,
                            int bushKind);
// a := the centre distance the design starts from, in the form's units, status 2 (V-belt and ribbed).
void WriteStartingCentreDistance(common::VariableSlots slots, common::VariableWriter& writer, double centreDistance);
// Pint and Bint, the values last entered in the timing engine's power dialog (internal mode).
void WriteInternalPower(common::VariableSlots slots, common::VariableWriter& writer, double powerEntered,
                        double widthEntered);

} // namespace engines
