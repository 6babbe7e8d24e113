// The five ribbed-belt profiles PH, PJ, PK, PL and PM: codes, limits and the fixed data of one rib.
#pragma once

#include "engines/common/shell/inputs.h"

#include <optional>
#include <string_view>

namespace engines {

// Which diameter of the small pulley the nominal power is rated at.
enum class RatingDiameter { Reference, Effective };

struct RibbedProfile {
    std::string_view code;              // "PH" .. "PM"
    double speedLimitRpm;               // highest speed 1 the preselection admits
    double effectiveDiameterAdditionMm; // effective diameter = reference diameter + this
    double flatPulleyAllowanceMm;       // added to the driven diameter of a drive with a flat driven pulley
    RatingDiameter ratingDiameter;
};

// `RibbedProfileTable` entry of profile 0..4; nullptr for any other number.
const RibbedProfile* ribbedProfile(int profile);

// Every function below takes a profile number 0..4; a number outside gives NaN unless said otherwise.

// `EffectiveDiameter` (mm): d plus the profile's addition; d unchanged for a number outside 0..4.
double EffectiveDiameter(int profile, double referenceDiameterMm);

// `RibbedKFactor`: factor k of the centrifugal term k·v² of the tension per rib.
double RibbedKFactor(int profile);
// `RibbedMassPerMetre`, kg/m of one rib.
double RibbedMassPerMetre(int profile);
// `RibbedTestForce`, N per rib.
double RibbedTestForce(int profile);
// `RibbedMinPulleyDiameter`, mm (reference diameter).
double RibbedMinPulleyDiameter(int profile);
// `RibbedMaxBeltSpeed`, m/s.
double RibbedMaxBeltSpeed(int profile);

// `RibbedPulleyWidth` (mm) of a pulley with z ribs: e·(z - 1) + 2·f with the rib spacing e and edge distance f.
double RibbedPulleyWidth(int profile, int ribs);

// `RibbedFlatWidthAddition` (mm) to the width of a flat driven pulley by the centre distance a (mm), the same
// for every profile: 10 up to 500, 15 up to 750, 20 up to 1000, 25 up to 1250, 30 up to 1750, 40 up to 2250,
// 50 above (each bound belongs to the lower step).
double RibbedFlatWidthAddition(double centreDistanceMm);

} // namespace engines
