// Belt length and centre distance of an open ribbed drive.
#include "engines/ribbedcalc/design/ribbed_geometry.h"

#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "engines/common/vbeltdata/belt_helpers.h"

#include <cmath>

namespace engines {

namespace {

constexpr double kHalfPi = 1.57079635;

double flatAllowance(int profile) {
    const RibbedProfile* p = ribbedProfile(profile);
    return p ? p->flatPulleyAllowanceMm : 0.0;
}

} // namespace

double RibbedBeltLength(double d1, double d2, double a, DrivenPulley driven, int profile) {
    if (driven == DrivenPulley::Flat) {
        const double h = flatAllowance(profile);
        return Square(d2 + h - d1) / (4.0 * a) + (d1 + d2 + h) * 1.57 + 2.0 * a;
    }
    const double x = (d2 - d1) / (2.0 * a);
    const double g = std::acos(x) * 114.59155733332332; // twice the angle, degrees
    return 2.0 * a * std::sin(g * 0.00872664638888889) +
           ((d1 + d2) + (d2 - d1) * (1.0 - g * 0.005555555555555556)) * kHalfPi;
}

double RibbedCentreDistance(double length, double d1, double d2, DrivenPulley driven, int profile) {
    const double h = driven == DrivenPulley::Flat ? flatAllowance(profile) : 0.0;
    const double g = (length - (d1 + d2 + h) * kHalfPi) / 4.0;
    const double e = d2 + h - d1;
    return g + std::sqrt(g * g - e * e / 8.0);
}

} // namespace engines
