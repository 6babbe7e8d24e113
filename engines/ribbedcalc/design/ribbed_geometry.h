// Open-belt geometry of a ribbed drive: belt length from the centre distance and back.
#pragma once

namespace engines {

enum class DrivenPulley { Grooved, Flat };

// `RibbedBeltLength` (mm) of reference diameters d1, d2 at the centre distance a. A flat driven pulley adds
// the profile's flat-pulley allowance h to d2. NaN when a is too short for the pulleys.
double RibbedBeltLength(double d1, double d2, double a, DrivenPulley driven, int profile);

// `RibbedCentreDistance` (mm) of a belt of length L on d1, d2. For a belt too short to wrap the pulleys
// the result is NaN or not above (d1 + d2) / 2.
double RibbedCentreDistance(double length, double d1, double d2, DrivenPulley driven, int profile);

} // namespace engines
