// Small helpers of the belt design searches: rounding the number of belts, limit modes, drive weight.
#pragma once

namespace engines {

// `Square`: x·x.
constexpr double Square(double x) { return x * x; }

// `RoundUpCount`: the whole number of belts for a computed number x: the integer part of x - 0.1 (cut toward
// zero) plus 1, so 2.05 gives 2 and 2.11 gives 3. Works in doubles: a non-finite x gives a non-finite result.
double RoundUpCount(double x);

// Limit modes of the inputs.
inline constexpr int kLimitMinimum = 1;
inline constexpr int kLimitMaximum = 2;
inline constexpr int kLimitFixed = 3;

// `MeetsLimitMode`: mode 1 passes when value >= limit, mode 2 when value <= limit, mode 3 when they differ by at
// most 0.00001; any other mode always passes.
bool MeetsLimitMode(double value, int mode, double limit);

// `DriveWeight` (kg): the two pulley weights w1, w2 (kg) plus z belts of m kg/m and L mm; 0 when the belt weight
// or either pulley weight is below 0.00001 (a weight that is not known gives no total).
double DriveWeight(double w1Kg, double w2Kg, double massKgPerM, double lengthMm, int beltCount);

} // namespace engines
