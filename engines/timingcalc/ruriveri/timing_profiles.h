// The fixed data of the timing-belt profiles: slots, limits, pitches, widths and the small factor tables.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engines {

// Result codes of the design search steps.
inline constexpr int kProfileAdmissible = 400;
inline constexpr int kPowerTooHigh = 401;
inline constexpr int kSpeedTooHigh = 403;
inline constexpr int kRefusedByWH4 = 405;
inline constexpr int kNoTaperBushPulleys = 406;

inline constexpr double kTimingPi = 3.1415927;

struct TimingProfileSlot {
    const char* displayName;
    int code;
    int family;
};

// The 36 profile slots in slot order; the slot number is the index into the selection flags.
extern const std::array<TimingProfileSlot, 36> kTimingProfileTable;

// True for the STD profiles (codes 50 to 53), which are not designed.
bool IsUnsupportedProfile(int code);

// 400, or 403 when the speed n1 (1/min) and 401 when the design power pb (W) exceeds the profile's limit
// times `limitFactor` (1.5 in the internal mode); 401 wins over 403. Code 70 ignores the factor.
int PreselectProfile(int code, double pb, double n1, double limitFactor);

// 0 none, 1 value >= limit, 2 value <= limit, 3 equal within 1e-5; other modes no condition. True = passes.
bool CheckLimit(double value, int mode, double limit);
// 1 shaft <= largest bore, 2 shaft >= smallest bore, 3 both; other modes no condition. True = fits.
bool CheckBoreRange(int mode, double shaft, double smallestBore, double largestBore);

// True for the profiles that have taper-bush pulley tables.
bool IsTaperBushProfile(int code);

double ProfilePitch(int code); // mm, 0 for an unknown code
// Catalogue widths in mm, ascending; `standardLengthsOnly` narrows the lists of codes 70 to 72.
std::vector<double> StandardWidths(int code, bool standardLengthsOnly);
// Drops the leading widths below `limit` (the list is ascending).
void DropNarrowerWidths(double limit, std::vector<double>& widths);

double MeshFactor(int teethInMesh);
double LengthFactorPU(int code, double lengthMm);
double TimingLengthFactor(int code, double lengthMm);
// Sets `factor` when the width is listed for the code (77, 78); otherwise leaves it unchanged.
void HpWidthFactor(int code, double widthMm, double& factor);
double SpeedUpAddition(double ratio);
double TimingBeltMassPerMetre(int code); // kg per metre and 10 mm of width

// 0 or 2 flanges of a catalogue pulley; an unknown code shows "Fehler Bordscheiben" and gives 2.
int FlangeCount(int code, double widthMm, int teeth, int taper);
struct Allowances {
    double x = 0;
    double y = 0;
};
Allowances MinimumAllowances(int flangeTotal, int code, double centreDistance);
// Face width of a special pulley, 0 when the profile has no rule.
double SpecialPulleyRimWidth(int code, double widthMm, int teeth, int taper);

// The inch width code of the first entry less than 1 mm below `widthMm`; false (code untouched) when none.
bool InchWidthCode(double widthMm, std::string& code);

} // namespace engines
