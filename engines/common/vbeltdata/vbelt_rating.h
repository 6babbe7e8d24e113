// Rating of one V-belt: nominal power per belt, arc-of-contact factor c1 and belt-length factor c3.
#pragma once

#include <optional>

namespace engines {

// `NominalPower`: the power in W that one belt of the section transmits on the small pulley.
// laufz: the running-time input, used unchanged; speedRpm, diameterMm: speed and datum diameter of the small
// pulley; ratio: the speed ratio, at least 1. (The belt speed and the group of the original argument list do
// not enter the result: the ratio-factor set follows from the section.)
// No value when the section is outside 0..78, or when the formula has no finite positive result (laufz <= 0,
// laufz = 1 in the small-section form, or a belt run so fast that the computed power is not above 0).
std::optional<double> NominalPower(double laufz, int section, double speedRpm, double diameterMm, double ratio);

// Whether the section's nominal power divides by lg(laufz) (the small-section form), so that a running
// time of 1 gives it no rating. False for a section outside 0..78.
bool RatingDividesByLogOfRunningTime(int section);

// The ratio factor g of a ratio-factor set (0..3 for A..D) at the speed ratio i; each bound belongs to the
// lower step.
double RatioFactor(int ratioSet, double ratio);

enum class DriveShape { VGrooved, VFlat };

// `ArcFactor`: c1 of a drive with datum diameters d1, d2 and centre distance a (mm). V-grooved: from the arc of
// contact; V-flat (flat large pulley): stepped by |d2 - d1| / a.
// No value when there is no arc of contact (|d2 - d1| > 2a), a <= 0, or an input is not finite.
std::optional<double> ArcFactor(double d1Mm, double d2Mm, double centreDistanceMm, DriveShape shape);

// `LengthFactor`: c3 of a belt of the section with the length L (mm). No value when the section is outside
// 0..78 or L is not a positive finite length.
std::optional<double> LengthFactor(int section, double lengthMm);

} // namespace engines
