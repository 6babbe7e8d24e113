// The V-belt design search over all selected sections.
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/vbeltcalc/design/section_design.h"

namespace engines {

// One design pass: appends every admissible drive to the solutions file, adds to `solutions` and to the
// rejection counts (the caller sets them to 0 before the pass). The price flag is received and not used.
// Returns 0.
// The flags svmax, sc2 and the second processing mode come from the context.
int DesignAllTypes(VBeltInputs inputs, int priceFlag, int& solutions, RejectionCounts& counts,
                   const DesignContext& context);

} // namespace engines
