// Tension tables of the ribbed-belt profiles (per rib) and the centre-distance allowances x and y.
#pragma once

#include "engines/common/vbeltdata/vbelt_allowances.h"

namespace engines {

// `RibbedDeflectionPer100`: deflection depth in mm per 100 mm of span, stepped by the static tension per rib
// T (N): a step's value holds from its bound up to the next bound, the last value up to and including the
// profile's end bound; 0 below 10 N and above the end bound. NaN for a profile outside 0..4.
double RibbedDeflectionPer100(int profile, double tensionN);

// `RibbedRValue`: R, piecewise linear in T (N) between the profile's nodes: the first node's value below it,
// 0 above the last node. The values are R/1000 (the design stores 1000 times the result). NaN for a profile
// outside 0..4.
double RibbedRValue(int profile, double tensionN);

// `RibbedSelectXY`: the allowances of a belt of length L (mm, its whole-number part counts) by the rows
// up to 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 7500, 9000, 10500, 12000, 13500 and above.
// 0/0 for a profile outside 0..4 or a length that is not finite.
XYAllowance RibbedSelectXY(int profile, double lengthMm);

} // namespace engines
