// Conversion between the US units of the V-belt engine's inputs and solutions and the metric units it
// computes in (mm, N, W, m/s).
#pragma once

#include <span>

namespace engines {

namespace units {
inline constexpr double kHpToKw = 0.7457;
inline constexpr double kInchToMm = 25.4;
inline constexpr double kLbfToN = 4.448;
inline constexpr double kLbfFtToNm = 1.35575;
inline constexpr double kMmToInch = 0.03937007874015748; // 1/25.4
inline constexpr double kMpsToFtPerMin = 196.85;
inline constexpr double kNToLbf = 0.22482014388489208;
inline constexpr double kKwToHp = 1.341021858656296;
inline constexpr double kWeightFactor = 2.0; // the drive weight is written doubled
} // namespace units

// `HasInchSection` / `HasClassicalSection`: whether the flag (not 0) of any inch narrow section or of any
// classical section is set. `flags` holds one flag per section number; flags past its end count as not set.
bool HasInchSection(std::span<const int> flags);
bool HasClassicalSection(std::span<const int> flags);

// What the enabled sections decide for the conversion.
struct VBeltUnitChoice {
    bool lengthsInInch = false;    // the drive's lengths are read and written in inch
    bool classicalSection = false; // standard lengths of classical sections are corrected on output
};
VBeltUnitChoice ChooseVBeltUnits(std::span<const int> flags);

// The correction (inch) subtracted from the standard length of a classical section's solution once it is in
// inch: 1.3 for VB_13 and UNV_13, 1.8 for VB_17 and UNV_17, 2.9 for VB_22 and UNV_22, 3.3 for VB_32, else 0.
double InchLengthCorrection(int section);

// The converted fields of the engine's input record, named after their exchange variables.
struct VBeltInputFields {
    double& P; // power: hp (already times 1000) -> W
    double& a; // the drive's lengths: converted only when they are in inch
    double& d1val;
    double& d2val;
    double& amax;
    double& amin;
    double& lVal;
    double& bbval; // inch -> mm always
    double& w1val;
    double& w2val;
    double& abval; // lbf -> N
    double& M1;    // lbf·ft -> N·m
};

// `InputsToMetric`, applied once to the record right after it has been read.
void InputsToMetric(const VBeltInputFields& inputs, const VBeltUnitChoice& units);

// The converted fields of one solution; x, y, c1, c3, the factors, speeds, counts and prices stay as they are.
struct VBeltSolutionFields {
    int section;
    double& dw1; // lengths: mm -> inch when the lengths are in inch
    double& dw2;
    double& theoreticalLength;
    double& lwst;
    double& ltrum;
    double& anom;
    double& v; // m/s -> ft/min
    double& T; // forces: N -> lbf
    double& Fp;
    double& sa;
    double& sadyn;
    double& designPower; // W -> thousandths of hp
    double& PN;          // kW -> hp
    double& Ea;          // mm -> inch always
    double& EaEin;
    double& R;
    double& REin;
    double& b2;
    double& gewic; // doubled
};

// `SolutionToImperial`, applied to each solution just before it is written.
void SolutionToImperial(const VBeltSolutionFields& solution, const VBeltUnitChoice& units);

} // namespace engines
