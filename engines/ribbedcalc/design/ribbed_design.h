// The ribbed-belt design search over all selected profiles.
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/ribbedcalc/design/ribbed_profile_design.h"

namespace engines {

// `DesignAllRibbedProfiles`: one design pass over the selected profiles in order PH .. PM. A profile whose
// speed limit speed 1 exceeds gets a protocol line (message 4) unless the processing mode is set; every other
// one is designed. Appends every admissible drive to RESULTAT/RESRIPP.DAT of the program directory, adds to
// `solutions` and to the rejection counts (the caller sets them to 0 before the pass). The price flag is
// received and not used. The flags svmax and sc2 come from the context. Returns 0.
int DesignAllRibbedProfiles(RibbedInputs inputs, int priceFlag, int& solutions, RejectionCounts& counts,
                            const DesignContext& context);

} // namespace engines
