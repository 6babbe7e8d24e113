// Belt length and centre distance of an open ribbed drive.
#include "engines/ribbedcalc/design/ribbed_geometry.h"

#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "engines/common/vbeltdata/drive_geometry.h"

namespace engines {
namespace {

// A grooved pulley gives no allowance at all, a flat one gives the profile's allowance, and an
// unknown profile number gives 0.0.
std::optional<double> flatAllowance(DrivenPulley driven, int profile) {
    if (driven != DrivenPulley::Flat)
        return std::nullopt;
    const RibbedProfile* p = ribbedProfile(profile);
    return p ? p->flatPulleyAllowanceMm : 0.0;
}

} // namespace

// Both directions pass the same allowance to the shared open-belt helpers, so the length and the
// centre distance stay consistent with each other.
double RibbedBeltLength(double d1, double d2, double a, DrivenPulley driven, int profile) {
    return OpenBeltLength(d1, d2, a, flatAllowance(driven, profile));
}

double RibbedCentreDistance(double length, double d1, double d2, DrivenPulley driven, int profile) {
    return OpenBeltCentreDistance(length, d1, d2, flatAllowance(driven, profile));
}

} // namespace engines
