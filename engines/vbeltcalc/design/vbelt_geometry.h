// Belt length and centre distance of an open V-belt drive, on a grooved or a flat driven pulley.
#pragma once

namespace engines {

enum class DriveForm { VGrooved, Flat }; // Flat: V-belts on a flat driven pulley

// `TheoreticalBeltLength`: the open-belt length for datum diameters d1, d2 and centre distance a (mm). NaN
// when the pulleys cannot be wrapped at that distance.
double TheoreticalBeltLength(double d1, double d2, double a, DriveForm form, int section);

// `CentreDistanceFromLength`: the centre distance of an open belt of length L. NaN when the belt is too
// short to wrap the pulleys.
double CentreDistanceFromLength(double lengthMm, double d1, double d2, DriveForm form, int section);

} // namespace engines
