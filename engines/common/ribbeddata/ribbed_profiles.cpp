// The table of the ribbed-belt profiles and their per-rib data.
#include "engines/common/ribbeddata/ribbed_profiles.h"

#include <limits>

namespace engines {

namespace {

// The order of this array fixes the profile numbers 0..4, and those numbers also index `kRibData`.
// A profile must sit at the same position in both arrays.
constexpr RibbedProfile kProfiles[kRibbedProfiles] = {
    {"PH", 15000, 1.6, 1.6, RatingDiameter::Reference}, {"PJ", 10000, 2.5, 2.7, RatingDiameter::Reference},
    {"PK", 8000, 3.2, 3.5, RatingDiameter::Reference},  {"PL", 6000, 7, 6.5, RatingDiameter::Effective},
    {"PM", 3200, 10, 11, RatingDiameter::Effective},
};

// Each getter reaches one member of this struct through a member pointer passed to `ribValue`.
struct RibData {
    double kFactor;
    double massKgPerM;
    double testForceN;
    double minPulleyDiameterMm;
    double maxBeltSpeedMps;
    double ribSpacingMm;   // e
    double edgeDistanceMm; // f
};

constexpr RibData kRibData[kRibbedProfiles] = {
    {0.005, 0.005, 3, 13, 60, 1.6, 1.3},  {0.009, 0.009, 5, 20, 60, 2.34, 1.8},  {0.02, 0.02, 7.5, 45, 50, 3.56, 2.5},
    {0.036, 0.036, 10, 76, 40, 4.7, 3.3}, {0.123, 0.123, 25, 180, 30, 9.4, 6.4},
};

// NaN marks a profile number outside 0..4. It spreads through arithmetic and compares false with
// everything, so callers must test for it with isnan.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

const RibData* ribData(int profile) { return profile >= 0 && profile < kRibbedProfiles ? &kRibData[profile] : nullptr; }

// This makes one bounds check serve all five getters. `data->*field` reads the member that the
// getter passes.
template <typename Field>
double ribValue(int profile, Field field) {
    const RibData* data = ribData(profile);
    return data ? data->*field : kNoValue;
}

} // namespace

const RibbedProfile* ribbedProfile(int profile) {
    return profile >= 0 && profile < kRibbedProfiles ? &kProfiles[profile] : nullptr;
}

double EffectiveDiameter(int profile, double referenceDiameterMm) {
    const RibbedProfile* p = ribbedProfile(profile);
    return referenceDiameterMm + (p ? p->effectiveDiameterAdditionMm : 0.0);
}

double RibbedKFactor(int profile) { return ribValue(profile, &RibData::kFactor); }
double RibbedMassPerMetre(int profile) { return ribValue(profile, &RibData::massKgPerM); }
double RibbedTestForce(int profile) { return ribValue(profile, &RibData::testForceN); }
double RibbedMinPulleyDiameter(int profile) { return ribValue(profile, &RibData::minPulleyDiameterMm); }
double RibbedMaxBeltSpeed(int profile) { return ribValue(profile, &RibData::maxBeltSpeedMps); }

// Example: profile 1 (PJ) with 6 ribs gives 2.34·5 + 2·1.8 = 11.7 + 3.6 = 15.3 mm. The rib count
// itself is not checked.
double RibbedPulleyWidth(int profile, int ribs) {
    const RibData* data = ribData(profile);
    if (!data)
        return kNoValue;
    return data->ribSpacingMm * (ribs - 1) + 2.0 * data->edgeDistanceMm;
}

// The steps rise, and the first bound that a does not exceed wins. Example: a = 760 fails 500 and
// 750 and gives 20 at 1000. A NaN fails every comparison and gives 50.
double RibbedFlatWidthAddition(double a) {
    struct Step {
        double upTo;
        double additionMm;
    };
    constexpr Step kSteps[] = {{500, 10}, {750, 15}, {1000, 20}, {1250, 25}, {1750, 30}, {2250, 40}};
    for (const Step& step : kSteps)
        if (a <= step.upTo)
            return step.additionMm;
    return 50;
}

} // namespace engines
