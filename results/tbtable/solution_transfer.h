// The transfer of the chosen timing-belt solution into the exchange table: the drive's values, the switches
// and texts of special pulleys and flanges, and the speed and centre-distance warnings.
#pragma once

#include "common/exchange_access.h"
#include "common/message_file.h"
#include "engines/common/solutions/solution_records.h"

#include <optional>

namespace tbtable {

// Messages the transfer writes.
namespace message {
inline constexpr int kSpecialBelt = 27, kSpecialPulley = 28, kSpecialPulleyBore = 37, kCentreWarning = 39,
                     kFlangesChanged = 41, kSpeedWarning = 42;
} // namespace message

// The flange group of a profile group: 2 for groups 0 to 2, 1 for 3, 4, 5, 8, 9 and 10, 0 for the others.
int StbedCode(int group);

// Writes `solution`, number `index` (0-based) of the file, through `writer` into the slots of `variables`, with
// the order texts in the language of `languageCode`. A variable the form lacks is not written; no other slot is
// written in its place.
void TransferSolution(common::VariableSlots variables, common::VariableWriter& writer,
                      const common::MessageFile& messages, engines::TimingSolution solution, int index,
                      int languageCode = 40);

// The index of the solution chosen in an earlier run, as the form keeps it in `zgew`; nothing when the form
// keeps none.
std::optional<int> GetZgew(common::VariableSlots variables);

} // namespace tbtable
