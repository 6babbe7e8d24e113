// The branches of a form (`Verzweigung` records): lookup tables from a selector value to a target value.
#pragma once

#include "host/model/calculation_context.h"

namespace host {

enum class BranchRun { After = 0, Before = 1 };

// `VerzweigungenAuswerten`: applies every branch in record order. 1 when a target was assigned; 0 when
// none was or after message 198 or 199 (a short name or value record is missing), which ends the run.
int VerzweigungenAuswerten(CalculationContext& context, BranchRun run);

} // namespace host
