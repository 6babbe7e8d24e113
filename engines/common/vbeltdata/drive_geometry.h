// Geometry and forces of an open two-pulley belt drive, shared by the V-belt and ribbed-belt designs.
// Lengths in mm, speeds in 1/min and m/s, powers in W, forces in N.
#pragma once

#include <optional>

namespace engines {

// The length of an open belt on d1, d2 at the centre distance a. With `flatAllowanceMm` the driven pulley is
// flat and its allowance h adds to d2. NaN when the pulleys cannot be wrapped at that distance.
double OpenBeltLength(double d1, double d2, double a, std::optional<double> flatAllowanceMm);

// The centre distance of an open belt of length L on d1, d2 (flat driven pulley as above). NaN, or not above
// (d1 + d2) / 2, when the belt is too short to wrap the pulleys.
double OpenBeltCentreDistance(double lengthMm, double d1, double d2, std::optional<double> flatAllowanceMm);

// Belt speed in m/s on the pulley d1 (mm) turning at n1 (1/min): d1 x n1 / 19100.
double BeltSpeed(double d1, double n1);

// Arc of contact of the smaller pulley, radians.
double ArcOfContact(double d1, double d2, double a);

// Dynamic shaft load from the design power, belt speed, arc factor c1 and arc of contact (radians).
double DynamicShaftLoad(double designPowerW, double speedMps, double c1, double arcRad);

// Span frequency in Hz of a span of `spanMm` under tension T (N) with belt mass m (kg/m).
double SpanFrequency(double tensionN, double massKgPerM, double spanMm);

} // namespace engines
