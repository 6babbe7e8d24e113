// Fixed data of each V-belt section: tension factor, belt mass, smallest pulley, speed limit, test force,
// pulley width and the V-flat allowances.
#pragma once

namespace engines {

// Every function takes a section number 0..78. A number outside the table gives NaN (no value) unless said
// otherwise; the design search only passes numbers of the section table.

// `KFactor`: factor k of the centrifugal term k·v² of the static tension per belt. Outside the table: 0.1.
double KFactor(int section);

// `BeltMassPerMetre`, kg/m.
double BeltMassPerMetre(int section);

// `MinPulleyDiameter`, mm: the smallest datum diameter of a pulley.
double MinPulleyDiameter(int section);

// `MaxBeltSpeed`, m/s.
double MaxBeltSpeed(int section);

// `TestForce` Fp, N (0 for the sections without one).
double TestForce(int section);

// `PulleyWidth`, mm: e·(z - 1) + 2·f with the groove spacing e and the edge distance f of the section.
double PulleyWidth(int section, int grooves);

// `FlatPulleyAllowance`, mm added to d2 for the speed ratio of a V-flat drive (0 for most sections).
double FlatPulleyAllowance(int section);

// `FlatPulleyWidthAllowance`, mm added to the pulley width of a V-flat drive with centre distance a (mm):
// one value below the section's lower bound, one from the lower to the upper bound inclusive, one above.
double FlatPulleyWidthAllowance(int section, double centreDistanceMm);

} // namespace engines
