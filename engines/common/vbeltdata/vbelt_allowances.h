// Centre-distance allowances x and y of a V-belt drive, by section and belt length.
#pragma once

namespace engines {

struct XYAllowance {
    double x = 0.0; // mm by which the centre distance must be able to grow
    double y = 0.0; // mm by which it must be able to shrink
};

// `SelectXYRow`: the allowances of a belt of the section with the standard length L (mm; only its whole-number
// part counts). The length picks a row of the section's family of length bounds (row k up to and including
// the k-th bound, the family's last row above its last bound); a row beyond the section's values gives 0/0.
// A section outside 0..78 or a length that is not finite gives 0/0.
XYAllowance SelectXYRow(int section, double lengthMm);

} // namespace engines
