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
int DesignAllTypes(VBeltInputs inputs, int priceFlag, int& solutions, RejectionCounts& counts,
                   const DesignContext& context, const VBeltDesignFlags& flags);

// The same without the V-belt flags (svmax, sc2 and the second processing mode all off).
int DesignAllTypes(VBeltInputs inputs, int priceFlag, int& solutions, RejectionCounts& counts,
                   const DesignContext& context);

} // namespace engines
