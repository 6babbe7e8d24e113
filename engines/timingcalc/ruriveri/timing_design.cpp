// The timing-belt design search (until the profile design exists: a pass that finds no drive).
#include "engines/timingcalc/ruriveri/timing_design.h"

namespace engines {

int DesignAllProfiles(TimingInputs, int, int&, TimingRejectionCounts&, double& nominalPowerEntered,
                      double& beltWidthEntered, const DesignContext&) {
    nominalPowerEntered = 0;
    beltWidthEntered = 0;
    return 0;
}

} // namespace engines
