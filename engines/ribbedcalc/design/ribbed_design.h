// The ribbed-belt design search over all selected profiles.
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"

namespace engines {

// One design pass, as DesignAllTypes for the V-belt engine. Returns 0.
int DesignAllRibbedProfiles(RibbedInputs inputs, int priceFlag, int& solutions, RejectionCounts& counts,
                            const DesignContext& context);

} // namespace engines
