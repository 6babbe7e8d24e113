// The ribbed-belt design search (until the profile design exists: a pass that finds no drive).
#include "engines/ribbedcalc/design/ribbed_design.h"

namespace engines {

int DesignAllRibbedProfiles(RibbedInputs, int, int&, RejectionCounts&, const DesignContext&) { return 0; }

} // namespace engines
