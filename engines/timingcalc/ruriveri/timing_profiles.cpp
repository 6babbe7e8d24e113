// The fixed data of the timing-belt profiles.
#include "engines/timingcalc/ruriveri/timing_profiles.h"

#include "common/message_sink.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engines {

// Slot order differs from code order. `family` groups the codes: 0 to 2 are the polyurethane
// profiles, 3 the ZR profiles, 4 and 8 to 10 the HTD and VELTA profiles, and 5 the STD codes.
// RateDrive dispatches on these numbers, and it has no branch for family 5. Every other lookup in
// this file goes by `code`, not by slot.
const std::array<TimingProfileSlot, 36> kTimingProfileTable{{
    {"AT 5", 10, 1},        {"AT 10", 11, 1},       {"AT 20", 12, 1},        {"BINKA T2,5", 1, 0},
    {"BINKA T5", 2, 0},     {"BINKA T10", 3, 0},    {"BINKA T20", 4, 0},     {"BINKA MXL", 20, 2},
    {"BINKA XL", 21, 2},    {"BINKA L", 22, 2},     {"VELTA 2M", 70, 8},     {"VELTA 3M", 71, 8},
    {"VELTA 5M", 72, 8},    {"VELTA 8M", 73, 8},    {"VELTA 14M", 74, 8},    {"VELTA 3M-HP", 75, 9},
    {"VELTA 5M-HP", 76, 9}, {"VELTA 8M-HP", 77, 9}, {"VELTA 14M-HP", 78, 9}, {"ZR MXL", 30, 3},
    {"ZR XL", 31, 3},       {"ZR L", 32, 3},        {"ZR H", 33, 3},         {"ZR XH", 34, 3},
    {"ZR XXH", 35, 3},      {"HTD 3M", 40, 4},      {"HTD 5M", 41, 4},       {"HTD 8M", 42, 4},
    {"HTD 14M", 43, 4},     {"HTD 20M", 44, 4},     {"STD 3M", 50, 5},       {"STD 5M", 51, 5},
    {"STD 8M", 52, 5},      {"STD 14M", 53, 5},     {"VELTA 8M-HL", 79, 10}, {"VELTA 14M-HL", 80, 10},
}};

namespace {

// Linear scan of a short literal list. The code switches below use it, and in each switch the
// first matching branch wins.
bool isOneOf(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Preselection limit of one code: speed n1 in 1/min and design power in W, both before the limit
// factor is applied.
struct SpeedPowerLimit {
    int code;
    double maxSpeed;
    double maxPower;
};

// Codes with no row here (50 to 53 and any unknown code) always pass PreselectProfile. The search
// is linear, so the order of the rows does not matter.
constexpr SpeedPowerLimit kLimits[] = {
    {1, 15000, 600},     {2, 10000, 15000},  {3, 10000, 70000},  {4, 6000, 300000},  {10, 10000, 20000},
    {11, 10000, 110000}, {12, 6000, 450000}, {20, 15000, 7000},  {21, 10000, 50000}, {22, 10000, 300000},
    {30, 20000, 400},    {31, 11000, 1000},  {32, 7000, 7000},   {33, 6000, 62000},  {34, 3000, 100000},
    {35, 2000, 155000},  {40, 14000, 3000},  {41, 14000, 15000}, {42, 6000, 80000},  {43, 6000, 250000},
    {44, 6000, 950000},  {70, 14000, 2870},  {71, 14000, 5000},  {72, 14000, 11000}, {73, 6000, 95000},
    {74, 6000, 237000},  {75, 14000, 8900},  {76, 14000, 25000}, {77, 5500, 210000}, {78, 4000, 650000},
    {79, 5500, 265000},  {80, 4000, 800000},
};

// A step table: the first limit that the value does not exceed gives the factor, else `above`.
struct Step {
    // Inclusive upper bound. Steps must be listed ascending, because the first bound that is not
    // exceeded wins.
    double upTo;
    double factor;
};
// Example: LengthFactorPU for code 1 at 300 mm passes 190 and 260 and stops at 400, giving 1.0.
// Exactly 190 already gives 0.8, and 450 falls through to `above`, which is 1.1.
double stepFactor(double value, std::initializer_list<Step> steps, double above) {
    for (const Step& step : steps)
        if (value <= step.upTo)
            return step.factor;
    return above;
}

} // namespace

bool IsUnsupportedProfile(int code) { return code >= 50 && code <= 53; }

// Reads the code's limit row and scales both limits. Speed is checked before power, so an
// over-power result overwrites an over-speed one.
int PreselectProfile(int code, double pb, double n1, double limitFactor) {
    // Codes outside 1 to 80 are not judged at all.
    if (code < 1 || code > 80)
        return kProfileAdmissible;
    const auto* limit = std::find_if(std::begin(kLimits), std::end(kLimits),
                                     [code](const SpeedPowerLimit& l) { return l.code == code; });
    if (limit == std::end(kLimits))
        return kProfileAdmissible;
    // Code 70 keeps its plain catalogue limits even in the internal mode.
    const double factor = code == 70 ? 1.0 : limitFactor;
    int result = kProfileAdmissible;
    if (limit->maxSpeed * factor < n1)
        result = kSpeedTooHigh;
    // Example: code 2 with factor 1.5 allows 15000 1/min and 22500 W. n1 16000 with pb 23000 gives
    // 401; n1 16000 with pb 20000 gives 403.
    if (limit->maxPower * factor < pb)
        result = kPowerTooHigh;
    return result;
}

// Mode 0 and any unknown mode impose no condition. Mode 3 is the mode that takeEnteredWidth sets;
// it compares with an absolute tolerance.
bool CheckLimit(double value, int mode, double limit) {
    switch (mode) {
    case 1:
        return value >= limit;
    case 2:
        return value <= limit;
    case 3:
        return std::fabs(value - limit) <= 1e-5;
    default:
        return true;
    }
}

// Modes 1 and 2 check one end only, so the opposite bound never rejects. Mode 0 and any other mode
// always fit.
bool CheckBoreRange(int mode, double shaft, double smallestBore, double largestBore) {
    switch (mode) {
    case 1:
        return shaft <= largestBore;
    case 2:
        return shaft >= smallestBore;
    case 3:
        return shaft <= largestBore && shaft >= smallestBore;
    default:
        return true;
    }
}

bool IsTaperBushProfile(int code) { return isOneOf(code, {32, 33, 34, 41, 42, 43, 72, 73, 74, 76, 77, 78, 79, 80}); }

// Codes with the same pitch share a branch across families; for example 41, 72 and 76 are all 5
// mm. Every code in kTimingProfileTable has a branch, so only other codes reach the 0.
double ProfilePitch(int code) {
    if (code == 1)
        return 2.5;
    if (isOneOf(code, {2, 10, 41, 51, 72, 76}))
        return 5;
    if (isOneOf(code, {3, 11}))
        return 10;
    if (isOneOf(code, {4, 12, 44}))
        return 20;
    if (isOneOf(code, {20, 30}))
        return 2.032;
    if (isOneOf(code, {21, 31}))
        return 5.08;
    if (isOneOf(code, {22, 32}))
        return 9.525;
    if (code == 33)
        return 12.7;
    if (code == 34)
        return 22.225;
    if (code == 35)
        return 31.75;
    if (isOneOf(code, {40, 50, 71, 75}))
        return 3;
    if (isOneOf(code, {42, 52, 73, 77, 79}))
        return 8;
    if (isOneOf(code, {43, 53, 74, 78, 80}))
        return 14;
    if (code == 70)
        return 2;
    return 0;
}

// Every list is ascending, and DropNarrowerWidths and the first-fit width searches depend on that
// order. The STD codes 50 to 53 get an empty list. For codes 70, 71, 72, 75 and 76,
// `standardLengthsOnly` picks the shorter list.
std::vector<double> StandardWidths(int code, bool standardLengthsOnly) {
    if (code == 1)
        return {4, 6, 8, 10, 12, 16, 25};
    if (isOneOf(code, {2, 10}))
        return {6, 8, 10, 12, 16, 20, 25, 32, 50};
    if (isOneOf(code, {3, 11}))
        return {10, 12, 16, 20, 25, 32, 50, 75, 100};
    if (isOneOf(code, {4, 12}))
        return {32, 50, 75, 100};
    if (code == 20)
        return {3.175, 4.764, 6.35, 7.94, 9.53, 12.7, 19.05, 25.4};
    if (isOneOf(code, {21, 31}))
        return {6.35, 7.94, 9.53, 12.7, 19.05, 25.4};
    if (isOneOf(code, {22, 32}))
        return {12.7, 19.05, 25.4, 38.1, 50.8, 76.2};
    if (code == 30)
        return {3.2, 4.8, 6.4};
    if (code == 33)
        return {19.05, 25.4, 38.1, 50.8, 76.2, 101.6, 127};
    if (code == 34)
        return {50.8, 76.2, 101.6, 127, 152.4, 177.8};
    if (code == 35)
        return {50.8, 76.2, 101.6, 127};
    if (code == 40)
        return {6, 9, 15};
    if (code == 41)
        return {9, 15, 25};
    if (isOneOf(code, {42, 73, 77, 79}))
        return {20, 30, 50, 85};
    if (isOneOf(code, {43, 74, 78, 80}))
        return {40, 55, 85, 115, 170};
    if (code == 44)
        return {115, 170, 230, 290, 340};
    if (code == 70)
        return standardLengthsOnly ? std::vector<double>{3, 6, 9} : std::vector<double>{3, 6, 9, 12};
    if (isOneOf(code, {71, 75}))
        return standardLengthsOnly ? std::vector<double>{6, 9, 15} : std::vector<double>{3, 6, 9, 12, 15, 20, 25};
    if (isOneOf(code, {72, 76}))
        return standardLengthsOnly ? std::vector<double>{9, 15, 25} : std::vector<double>{6, 9, 12, 15, 20, 25, 30};
    return {};
}

// Erases only the leading run of widths below `limit`; a width equal to the limit is kept.
// Example: {6, 8, 10, 12} with limit 9 leaves {10, 12}, and with limit 13 the list becomes empty.
void DropNarrowerWidths(double limit, std::vector<double>& widths) {
    const auto firstKept = std::find_if(widths.begin(), widths.end(), [limit](double w) { return w >= limit; });
    widths.erase(widths.begin(), firstKept);
}

// Fewer than 6 teeth in mesh lower the factor in steps of 0.2. Two or fewer teeth, including zero
// or a negative count, all give 0.2.
double MeshFactor(int teethInMesh) {
    if (teethInMesh >= 6)
        return 1.0;
    if (teethInMesh == 5)
        return 0.8;
    if (teethInMesh == 4)
        return 0.6;
    if (teethInMesh == 3)
        return 0.4;
    return 0.2;
}

// Only the polyurethane codes have length steps; every other code gets 1.0. Example: code 3 at 700
// mm passes 600 and stops at 920, giving 0.9.
double LengthFactorPU(int code, double lengthMm) {
    if (isOneOf(code, {1, 20}))
        return stepFactor(lengthMm, {{190, 0.8}, {260, 0.9}, {400, 1.0}}, 1.1);
    if (isOneOf(code, {2, 10, 21}))
        return stepFactor(lengthMm, {{440, 0.8}, {555, 0.9}, {800, 1.0}}, 1.1);
    if (isOneOf(code, {3, 11, 22}))
        return stepFactor(lengthMm, {{600, 0.8}, {920, 0.9}, {1500, 1.0}}, 1.1);
    if (isOneOf(code, {4, 12}))
        return stepFactor(lengthMm, {{1260, 0.8}, {1880, 0.9}, {3000, 1.0}}, 1.1);
    return 1.0;
}

// The 14M group has finer steps of 0.95 and 1.05 and tops out at 1.1 instead of 1.2. Example: code
// 42 at 1000 mm passes 880 and stops at 1200, giving 1.0.
double TimingLengthFactor(int code, double lengthMm) {
    if (isOneOf(code, {40, 70, 71, 75}))
        return stepFactor(lengthMm, {{190, 0.8}, {260, 0.9}, {400, 1.0}, {600, 1.1}}, 1.2);
    if (isOneOf(code, {41, 72, 76}))
        return stepFactor(lengthMm, {{440, 0.8}, {555, 0.9}, {800, 1.0}, {1100, 1.1}}, 1.2);
    if (isOneOf(code, {42, 73, 77, 79}))
        return stepFactor(lengthMm, {{600, 0.8}, {880, 0.9}, {1200, 1.0}, {1760, 1.1}}, 1.2);
    if (isOneOf(code, {43, 74, 78, 80}))
        return stepFactor(lengthMm, {{1190, 0.8}, {1610, 0.9}, {1890, 0.95}, {2450, 1.0}, {3150, 1.05}}, 1.1);
    if (code == 44)
        return stepFactor(lengthMm, {{3000, 0.9}, {3400, 0.95}, {4600, 1.0}, {5400, 1.05}}, 1.1);
    return 1.0;
}

// Matches the width exactly, within 1e-5. It never resets `factor`, so for an unlisted width the
// caller's previous value stands. Codes other than 77 and 78 never change it.
void HpWidthFactor(int code, double widthMm, double& factor) {
    struct Entry {
        double width, factor;
    };
    static constexpr Entry k77[] = {{20, 1.0}, {30, 1.58}, {50, 2.73}, {85, 4.76}};
    static constexpr Entry k78[] = {{40, 1.0}, {55, 1.44}, {85, 2.5}, {115, 3.5}, {170, 5.32}};
    auto pick = [&](const auto& entries) {
        for (const Entry& e : entries)
            if (std::fabs(e.width - widthMm) < 1e-5)
                factor = e.factor;
    };
    if (code == 77)
        pick(k77);
    else if (code == 78)
        pick(k78);
}

double SpeedUpAddition(double ratio) {
    if (ratio <= 0.27)
        return 0.4;
    if (ratio <= 0.39)
        return 0.3;
    if (ratio <= 0.56)
        return 0.2;
    if (ratio <= 0.79)
        return 0.1;
    return 0;
}

// Codes without an entry, such as 50 to 53, give 0.
double TimingBeltMassPerMetre(int code) {
    if (code == 1)
        return 0.014;
    if (isOneOf(code, {2, 21, 31}))
        return 0.021;
    if (code == 3)
        return 0.044;
    if (code == 4)
        return 0.084;
    if (code == 10)
        return 0.034;
    if (code == 11)
        return 0.065;
    if (code == 12)
        return 0.106;
    if (code == 20)
        return 0.011;
    if (code == 22)
        return 0.029;
    if (code == 30)
        return 0.012;
    if (isOneOf(code, {32, 41, 72, 76}))
        return 0.035;
    if (code == 33)
        return 0.041;
    if (code == 34)
        return 0.11;
    if (code == 35)
        return 0.147;
    if (isOneOf(code, {40, 71, 75}))
        return 0.024;
    if (isOneOf(code, {42, 73, 77, 79}))
        return 0.058;
    if (isOneOf(code, {43, 74, 78, 80}))
        return 0.1;
    if (code == 44)
        return 0.128;
    if (code == 70)
        return 0.013;
    return 0;
}

// Returns 0 (no flanges) once the pulley has more teeth than its group's threshold, otherwise 2.
// Codes 20 to 22 always get 2. Code 33 at exactly 19.05 mm drops its flanges from 45 teeth instead
// of 61. In the 8M group, a width below 31 mm without a taper bush lowers the threshold from 72 to
// 64. Example: width 20, taper 0 and 66 teeth give 0, while the same pulley with a taper bush
// gives 2.
int FlangeCount(int code, double widthMm, int teeth, int taper) {
    bool none = false;
    // VELTA 2M has the rule of the other small pitches (3M), so that its pulleys need no message.
    if (isOneOf(code, {1, 40, 50, 70, 71, 75}))
        none = teeth > 44;
    else if (isOneOf(code, {2, 10}))
        none = teeth > 42;
    else if (isOneOf(code, {3, 11, 41, 51, 72, 76}))
        none = teeth > 40;
    else if (isOneOf(code, {4, 12, 44}))
        none = teeth > 32;
    else if (isOneOf(code, {20, 21, 22}))
        none = false;
    else if (isOneOf(code, {30, 31}))
        none = teeth > 30;
    else if (code == 32)
        none = teeth > 60;
    else if (code == 33)
        none = (teeth > 44 && widthMm == 19.05) || teeth > 60;
    else if (isOneOf(code, {34, 35}))
        none = teeth > 48;
    else if (isOneOf(code, {42, 52, 73, 77, 79}))
        none = teeth > 72 || (widthMm < 31 && teeth > 64 && taper == 0);
    else if (isOneOf(code, {43, 53, 74, 78, 80}))
        none = teeth > 64;
    else {
        // Only a code outside every group reaches this branch. The message is shown and two
        // flanges are assumed.
        common::showMessage("Fehler Bordscheiben");
        return 2;
    }
    return none ? 0 : 2;
}

// x is 0.4 % of the centre distance, so 500 gives 2. y comes from the code's row by flange total:
// 4.1 for no flanges, y2 for 2 and y4 for 4. A code with no row, or a total of 1 or 3, leaves y at
// 0. Example: code 42 with 4 flanges gives y 33.
Allowances MinimumAllowances(int flangeTotal, int code, double centreDistance) {
    struct Row {
        std::initializer_list<int> codes;
        double y2, y4;
    };
    static const Row rows[] = {
        {{20, 30}, 9, 11},
        {{1}, 12, 16},
        {{2, 10, 21, 31}, 13, 17},
        {{3, 11, 22, 32, 33}, 17, 22},
        {{4, 12}, 25, 32},
        {{34}, 37, 48},
        {{35}, 46, 72},
        {{70}, 6, 12},
        {{40, 71, 75}, 8, 14},
        {{41, 72, 76}, 14, 18},
        {{42, 73, 77, 79}, 22, 33},
        {{43, 74, 78, 80}, 36, 58},
        {{44}, 42, 68},
    };
    Allowances result;
    result.x = 0.004 * centreDistance;
    for (const Row& row : rows) {
        if (std::find(row.codes.begin(), row.codes.end(), code) == row.codes.end())
            continue;
        if (flangeTotal == 0)
            result.y = 4.1;
        else if (flangeTotal == 2)
            result.y = row.y2;
        else if (flangeTotal == 4)
            result.y = row.y4;
        break;
    }
    return result;
}

// Codes 71 and 75 without a taper bush add a margin chosen by width and teeth. Example: b 9 and z
// 20 take the middle margin 3.8, giving 12.8. With a taper bush these codes fall to the 5 mm-pitch
// rule, which is b + 5.5 below 25 mm. In the 14M group the margin grows with width up to 18, but
// it is 17 again from 170 mm on.
double SpecialPulleyRimWidth(int code, double b, int z, int taper) {
    if (isOneOf(code, {71, 75}) && taper == 0) {
        const double wide = b < 9 ? 4.3 : b < 15 ? 4.4 : 5;
        const double small = b < 15 ? 1.2 : 2;
        const double middle = b < 15 ? 3.8 : 4.5;
        return b + (z < 16 ? small : z < 36 ? middle : wide);
    }
    if (isOneOf(code, {41, 72, 76, 71, 75}))
        return b < 25 ? b + 5.5 : b + 5;
    if (isOneOf(code, {42, 73, 77, 79}))
        return b < 50 ? b + 8 : b + 10;
    if (isOneOf(code, {43, 74, 78, 80})) {
        if (b < 55)
            return b + 14;
        if (b < 85)
            return b + 15;
        if (b < 115)
            return b + 17;
        if (b < 170)
            return b + 18;
        return b + 17;
    }
    return 0;
}

bool InchWidthCode(double widthMm, std::string& code) {
    struct Entry {
        const char* code;
        double mm;
    };
    static constexpr Entry kCodes[] = {
        {"012", 3.2},   {"019", 4.8},  {"025", 6.4},  {"031", 7.9},  {"037", 9.5},  {"043", 11.1},
        {"050", 12.7},  {"062", 15.9}, {"075", 19.1}, {"087", 22.2}, {"100", 25.4}, {"125", 31.8},
        {"150", 38.1},  {"175", 44.5}, {"200", 50.8}, {"250", 63.5}, {"300", 76.2}, {"350", 88.9},
        {"400", 101.6}, {"500", 127},  {"600", 152},  {"700", 178},  {"800", 203},  {"900", 229},
        {"1000", 254},  {"1100", 279}, {"1200", 305}, {"1300", 330}, {"1400", 356},
    };
    for (const Entry& e : kCodes) {
        if (widthMm - e.mm < 1.0) {
            code = e.code;
            return true;
        }
    }
    return false;
}

} // namespace engines
