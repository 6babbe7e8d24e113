// Rounding the number of belts, the limit modes of the inputs and the drive weight.
#include "engines/common/vbeltdata/belt_helpers.h"

#include <cmath>

namespace engines {

namespace {
constexpr double kTolerance = 0.00001;
}

double RoundUpCount(double x) { return std::trunc(x - 0.1) + 1.0; }

bool MeetsLimitMode(double value, int mode, double limit) {
    switch (mode) {
    case kLimitMinimum:
        return value >= limit;
    case kLimitMaximum:
        return value <= limit;
    case kLimitFixed:
        return std::fabs(value - limit) <= kTolerance;
    default:
        return true;
    }
}

double DriveWeight(double w1Kg, double w2Kg, double massKgPerM, double lengthMm, int beltCount) {
    const double beltsKg = beltCount * massKgPerM * lengthMm / 1000.0;
    if (beltsKg < kTolerance || w1Kg < kTolerance || w2Kg < kTolerance)
        return 0.0;
    return w1Kg + w2Kg + beltsKg;
}

} // namespace engines
