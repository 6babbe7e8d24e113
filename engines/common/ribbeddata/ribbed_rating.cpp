// The rating coefficients of the ribbed-belt profiles.
#include "engines/common/ribbeddata/ribbed_rating.h"

#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "engines/common/vbeltdata/vbelt_rating.h"

#include <cmath>

namespace engines {

namespace {

struct RibRating {
    double m;  // speed term
    double h;  // diameter and ratio term
    double l;  // square-of-speed term
    double L0; // reference length of the length factor, mm
};

constexpr RibRating kRibRating[kRibbedProfiles] = {
    {0.0139845, 0.0188822, 6.694e-10, 813}, {0.027596, 0.059322, 7.42e-10, 1016}, {0.0788, 0.35064, 2.5041e-9, 1600},
    {0.1050254, 0.6702, 3.155e-9, 2096},    {0.3590922, 4.919, 1.75e-8, 4089},
};

constexpr int kRatioSetB = 1;

const RibRating* ribRating(int profile) {
    return profile >= 0 && profile < kRibbedProfiles ? &kRibRating[profile] : nullptr;
}

} // namespace

std::optional<double> RibbedNominalPower(double laufz, int profile, double n, double d, double ratio) {
    const RibRating* k = ribRating(profile);
    if (!k)
        return std::nullopt;
    const double i = ratio < 1.0 ? 1.0 / ratio : ratio;
    const double g = RatioFactor(kRatioSetB, i);
    const double a = n / 1000.0;
    const double powerKw =
        a * (d * (k->m / (std::pow(a * d, 0.09) * std::log10(laufz)) - k->h / d - k->l * (a * d) * (a * d)) +
             k->h * (1.0 - 1.0 / g));
    // As for the V-belts: a power that is not above 0 is no rating (its absolute value would rate a rib run far
    // beyond its speed as a strong one).
    if (!std::isfinite(powerKw) || powerKw <= 0.0)
        return std::nullopt;
    return powerKw * 1000.0;
}

std::optional<double> RibbedLengthFactor(int profile, double lengthMm) {
    const RibRating* k = ribRating(profile);
    if (!k || !std::isfinite(lengthMm) || lengthMm <= 0.0)
        return std::nullopt;
    return (std::pow(lengthMm / k->L0, 0.09) - 1.0) * 2.4 + 1.0;
}

} // namespace engines
