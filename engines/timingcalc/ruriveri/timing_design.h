// The timing-belt design search over all selected profile slots (design module ruriveri).
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"

#include <string>
#include <vector>

namespace engines {

inline constexpr int kDesignEscaped = 410;
// The search stopped because the solutions file cannot be written (told to the context's solutionsNotWritten).
inline constexpr int kDesignNotWritten = 411;

// One design pass over the selected profiles. Adds to `solutions` and the counts (the caller sets them to 0).
// `nominalPowerEntered` and `beltWidthEntered` receive what the power entry dialog took during the last
// profile (0 when none). Returns kDesignEscaped when the user pressed Escape, kDesignNotWritten when the
// solutions file cannot be written, otherwise 0.
int DesignAllProfiles(TimingInputs inputs, int priceFlag, int& solutions, TimingRejectionCounts& counts,
                      double& nominalPowerEntered, double& beltWidthEntered, const DesignContext& context);

// The catalogue queries a pass over `inputs` asks, for reading them ahead: the pulley, belt and power tables of
// the selected profiles that pass the preselection and the profile conditions. A pass may ask fewer (it stops
// at the first width that carries the power) or more (taper bushes); the list is only ever read ahead.
std::vector<std::string> CatalogueQueriesOfPass(const TimingInputs& inputs, bool firstProcessingMode);

} // namespace engines
