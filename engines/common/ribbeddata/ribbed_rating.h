// Rating of one rib of a ribbed belt: nominal power per rib and the belt-length factor c3.
#pragma once

#include <optional>

namespace engines {

// `RibbedNominalPower`: the power in W that one rib of the profile transmits on the small pulley.
// laufz: the running-time input; speedRpm, diameterMm: speed and rating diameter of the small pulley;
// ratio: the speed ratio (a ratio below 1 is inverted). The ratio factor is that of set B of the V-belts.
// No value when the profile is outside 0..4 or the formula has no finite positive result (laufz <= 0 or 1,
// or a rib run so fast that the computed power is not above 0).
std::optional<double> RibbedNominalPower(double laufz, int profile, double speedRpm, double diameterMm, double ratio);

// `RibbedLengthFactor`: c3 = ((L / L0)^0.09 - 1)·2.4 + 1 with the profile's reference length L0 (mm).
// No value when the profile is outside 0..4 or L is not a positive finite length.
std::optional<double> RibbedLengthFactor(int profile, double lengthMm);

} // namespace engines
