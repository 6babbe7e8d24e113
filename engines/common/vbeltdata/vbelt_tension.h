// Tension tables of the V-belt sections: deflection depth per 100 mm of span and the value R, by the static
// tension per belt.
#pragma once

namespace engines {

// `DeflectionPer100`: deflection depth in mm per 100 mm of span at the test force, stepped by the static
// tension T (N): 0 up to and including the first bound (100 N), the value of the step below the first bound
// that T does not exceed, the last value above the last bound. Sections without a table give 0; a number
// outside 0..78 gives NaN.
double DeflectionPer100(int section, double tensionN);

// `RValue`: R, piecewise linear in T (N) over the section's nodes: 0 below the first node, the node value at
// it, straight lines between nodes (some intervals start at a value of their own), and above the last node the
// line of the last interval. Sections without a table give 0; a number outside 0..78 gives NaN.
double RValue(int section, double tensionN);

} // namespace engines
