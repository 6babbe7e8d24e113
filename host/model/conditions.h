// The conditions of a form (`Bedingung` records): each assigns its target once per calculation.
#pragma once

#include "host/model/calculation_context.h"

#include <vector>

namespace host {

// The most variables the changed list of one calculation holds.
inline constexpr int kMaxGeaenderteVariablen = 500;

// `FormelnAuswerten`: evaluates every condition in record order and assigns its target. Appends each
// assigned target once to `changed` (at most 500). 1 when a target was assigned; 0 when none was, and 0
// when a short name or a value record was missing (message 194 or 195; the pass ends there and the
// assignments made before it stay).
int FormelnAuswerten(CalculationContext& context, std::vector<ObjNr>& changed);

} // namespace host
