// Geometry and forces of an open two-pulley belt drive.
#include "engines/common/vbeltdata/drive_geometry.h"

#include "engines/common/vbeltdata/belt_helpers.h"

#include <cmath>

namespace engines {

// Without an allowance the length is exact. For d1 = d2 = 100 and a = 500: x = 0 and g = 180, so
// 2a·sin 90° = 1000, plus 200 × 1.5708 ≈ 314.2, gives 1314.2. acos gives NaN when |d2 − d1| > 2a.
// The flat-allowance branch uses the closed approximation instead.
double OpenBeltLength(double d1, double d2, double a, std::optional<double> flatAllowanceMm) {
    if (flatAllowanceMm) {
        const double h = *flatAllowanceMm;
        return Square(d2 + h - d1) / (4 * a) + (d1 + d2 + h) * 1.57 + 2 * a;
    }
    const double x = (d2 - d1) / (2 * a);
    const double g = std::acos(x) * 114.59155733332332; // twice the angle, degrees
    return 2 * a * std::sin(g * 0.00872664638888889) +
           ((d1 + d2) + (d2 - d1) * (1 - g * 0.005555555555555556)) * 1.57079635;
}

// Inverts the approximate length. g is a quarter of the length left after the half-circumference
// term. A negative g² − e²/8 makes sqrt, and so the result, NaN.
double OpenBeltCentreDistance(double lengthMm, double d1, double d2, std::optional<double> flatAllowanceMm) {
    const double h = flatAllowanceMm.value_or(0.0);
    const double g = (lengthMm - (d1 + d2 + h) * 1.57079635) / 4;
    const double e = d2 + h - d1;
    return g + std::sqrt(g * g - e * e / 8);
}

// For d1 = 100 and n1 = 1450: 145000 / 19100 ≈ 7.59 m/s.
double BeltSpeed(double d1, double n1) { return d1 * n1 * 0.000052356020942408376; }

// fabs lets either pulley be the larger one.
double ArcOfContact(double d1, double d2, double a) { return 2 * std::acos(std::fabs(d2 - d1) / (2 * a)); }

double DynamicShaftLoad(double designPowerW, double speedMps, double c1, double arcRad) {
    const double f1 = 1.02 * designPowerW / (speedMps * c1);
    const double f2 = (1.02 - c1) * designPowerW / (speedMps * c1);
    return std::sqrt(f1 * f1 + f2 * f2 - 2 * f1 * f2 * std::cos(arcRad));
}

double SpanFrequency(double tensionN, double massKgPerM, double spanMm) {
    return std::sqrt(tensionN / (4 * massKgPerM * Square(spanMm / 1000)));
}

} // namespace engines
