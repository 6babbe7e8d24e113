// The V-belt design search (until the section design exists: a pass that finds no drive).
#include "engines/vbeltcalc/design/vbelt_design.h"

namespace engines {

int DesignAllTypes(VBeltInputs, int, int&, RejectionCounts&, const DesignContext&) { return 0; }

} // namespace engines
