// Nominal power, arc-of-contact and length factors of the V-belt sections, with their coefficient tables.
#include "engines/common/vbeltdata/vbelt_rating.h"

#include "engines/common/vbeltdata/section_lists.h"

#include <cmath>
#include <limits>

namespace engines {

namespace {

using vbelt_detail::rowOf;
using vbelt_detail::rowsBySection;

// Chooses the branch of computedPowerKw. The forms differ in the speed unit, in how laufz enters
// the formula and in whether kRatingScale applies.
enum class NominalPowerForm { Metric, Classical, ClassicalWithoutRunningTime, SmallSection };
// Names the rows of kRatioFactors; the unscoped enum converts to the int 0..3 that RatioFactor
// takes.
enum RatioSet { A, B, C, D };

// One row of rating coefficients and the sections it applies to; sections share a row when all
// their coefficients agree.
struct RatingCoefficients {
    // Selects which formula in computedPowerKw uses these coefficients.
    NominalPowerForm form;
    // Row of kRatioFactors that supplies the ratio factor g.
    RatioSet ratioSet;
    double m;  // speed term
    double h;  // diameter and ratio term
    double l;  // square-of-speed term
    double f;  // logarithmic term
    double L0; // reference length (mm) inside the logarithmic term only
    // Comma-separated codes; kRatingRow maps each section number to the row that lists it.
    std::string_view sections;
};

// The reference lengths here belong to this formula only; the length factor has its own.
constexpr RatingCoefficients kRatingCoefficients[] = {
    {NominalPowerForm::Metric, RatioSet::A, 0.067746, 2.0203, 1.3165e-8, 0.0072276, 1600,
     "SK_SPZ, SK_3V, KB_SPZ, KB_3V, DWK_SPZ"},
    {NominalPowerForm::Metric, RatioSet::A, 0.110237, 4.6956, 2.2301e-8, 0.011793, 2500, "SK_SPA, KB_SPA, DWK_SPA"},
    {NominalPowerForm::Metric, RatioSet::A, 0.174395, 10.334, 3.645e-8, 0.018643, 3550, "SK_SPB, SK_5V, KB_SPB, KB_5V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.31112, 28.06, 6.742e-8, 0.033295, 5600, "SK_SPC, KB_SPC"},
    {NominalPowerForm::Metric, RatioSet::A, 0.471899, 57.028, 1.06e-7, 0.050256, 6350, "SK_8V, KB_8V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.0821371, 1.745, 9.5224e-9, 0.010539, 1600, "UNV_XPZ, UNV_3V, KBX_3V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.113406, 4.1325, 1.7466e-8, 0.0107, 2500, "UNV_XPA"},
    {NominalPowerForm::Metric, RatioSet::A, 0.154389, 8.9258, 2.6355e-8, 0.00927665, 3550,
     "UNV_XPB, UNV_5V, KBX_XPB, KBX_5V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.205613, 15.3104, 4.87475e-8, 0.007227, 5600, "UNV_XPC"},
    {NominalPowerForm::Metric, RatioSet::A, 0.0708843, 2.0203, 1.3165e-8, 0.0072276, 1600, "DW_SPZ, DW_3V, DWK_3V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.113806, 4.6956, 1.48e-8, 0.011793, 2500, "DW_SPA"},
    {NominalPowerForm::Metric, RatioSet::A, 0.181895, 10.334, 1.945e-8, 0.018643, 3550,
     "DW_SPB, DW_5V, DWK_SPB, DWK_5V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.31572, 28.06, 3.542e-8, 0.033295, 5600, "DW_SPC, DWK_SPC"},
    {NominalPowerForm::Metric, RatioSet::A, 0.486099, 57.028, 1e-7, 0.050256, 6350, "DW_8V, DWK_8V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.076484, 3.6537, 2.16202e-8, 0.003387, 1600, "AKR_SPZ, AKR_3V, AKB_3V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.12445, 8.49229, 3.6625e-8, 0.00528, 2500, "AKR_SPA"},
    {NominalPowerForm::Metric, RatioSet::A, 0.19689, 18.689, 5.986e-8, 0.008739, 3550,
     "AKR_SPB, AKR_5V, AKB_SPB, AKB_5V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.35333, 52.224, 8.0458e-8, 0.01594, 5600, "AKR_SPC, AKB_SPC"},
    {NominalPowerForm::Metric, RatioSet::A, 0.53576, 106.1349, 1.26497e-7, 0.024067, 6350, "AKR_8V, AKB_8V"},
    {NominalPowerForm::Metric, RatioSet::A, 0.0922371, 1.965, 9.5224e-9, 0.011639, 1600, "HQVZ, 3VX, HKBXV_3"},
    {NominalPowerForm::Metric, RatioSet::A, 0.130206, 4.7025, 1.7466e-8, 0.0125, 2500, "HQVA"},
    {NominalPowerForm::Metric, RatioSet::A, 0.172989, 9.9258, 3.05e-8, 0.009999999, 3550,
     "HQVB, 5VX, HKBXV_B, HKBXV_5"},
    {NominalPowerForm::Metric, RatioSet::A, 0.229913, 15.8104, 4.87475e-8, 0.009607, 5600, "HQVC"},
    {NominalPowerForm::SmallSection, RatioSet::B, 0.019096, 0.029022, 3.52e-10, 0, 312, "VB_5"},
    {NominalPowerForm::ClassicalWithoutRunningTime, RatioSet::C, 8.989e-6, 8.591e-5, 3.0855e-18, 8.381e-7, 312, "VB_6"},
    {NominalPowerForm::ClassicalWithoutRunningTime, RatioSet::C, 2.7812e-5, 0.00027991, 2.8855e-18, 4.4681e-6, 579,
     "VB_8"},
    {NominalPowerForm::Classical, RatioSet::C, 4.279599e-5, 0.0005828, 5.2263e-18, 4.8881e-6, 822, "VB_10"},
    {NominalPowerForm::Classical, RatioSet::C, 9.838239e-5, 0.0026198, 1.7723e-17, 1.0646e-5, 1730, "VB_13, KB_A"},
    {NominalPowerForm::Classical, RatioSet::C, 0.0001526149, 0.0058478, 2.921e-17, 1.6515e-5, 1280, "VB_17, KB_B"},
    {NominalPowerForm::Classical, RatioSet::C, 0.0002437209, 0.013706, 4.9628e-17, 2.6313e-5, 3808,
     "VB_20, VB_22, KB_C"},
    {NominalPowerForm::ClassicalWithoutRunningTime, RatioSet::C, 0.0002577, 0.021, 6.7437e-17, 2.9999e-5, 4561,
     "VB_25"},
    {NominalPowerForm::ClassicalWithoutRunningTime, RatioSet::C, 0.00040713, 0.039352, 9.566e-17, 4.6842e-5, 6375,
     "VB_32, KB_D"},
    {NominalPowerForm::ClassicalWithoutRunningTime, RatioSet::C, 0.00052022, 0.066325, 1.3378e-16, 6.033e-5, 7180,
     "VB_40"},
    {NominalPowerForm::Classical, RatioSet::D, 5.29674e-5, 0.00044293, 3.9719e-18, 6.9121e-6, 822, "UNV_10"},
    {NominalPowerForm::Classical, RatioSet::D, 0.000122365, 0.0019869, 1.3425e-17, 1.5975e-5, 1730, "UNV_13"},
    {NominalPowerForm::Classical, RatioSet::D, 0.000166464, 0.0030509, 1.8913e-17, 2.1726e-5, 2280, "UNV_17"},
    {NominalPowerForm::Classical, RatioSet::D, 0.00025292, 0.0057396, 3.234e-17, 3.3093e-5, 3808, "UNV_22"},
    {NominalPowerForm::Classical, RatioSet::C, 0.000122365, 0.0019869, 1.3425e-17, 1.5975e-5, 1730, "KBX_AX"},
    {NominalPowerForm::Classical, RatioSet::C, 0.000166464, 0.0030509, 1.8913e-17, 2.1726e-5, 2280, "KBX_BX"},
};
// Maps a section number to its row and is built at compile time; the build stops unless
// listsEverySection accepts it.
constexpr auto kRatingRow = rowsBySection(kRatingCoefficients);
static_assert(vbelt_detail::listsEverySection(kRatingRow));

// Factor g per ratio-factor set over the steps i <= 1.01, <= 1.05, <= 1.26, <= 1.57, above.
constexpr double kRatioBounds[] = {1.01, 1.05, 1.26, 1.57};
// Rows follow the order of RatioSet, and column j is used when the ratio exceeds exactly j bounds.
// For set A, a ratio of 1.2 exceeds 1.01 and 1.05, which gives column 2 and g = 1.0655.
constexpr double kRatioFactors[4][5] = {
    /* A */ {1.0, 1.0096, 1.0655, 1.0956, 1.1198},
    /* B */ {1.0, 1.0171, 1.075, 1.1056, 1.1373},
    /* C */ {1.0, 1.0112, 1.0586, 1.0972, 1.1106},
    /* D */ {1.0, 1.021, 1.084, 1.1258, 1.2095},
};

// One step of a table that is read from the top.
struct ArcStep {
    double below; // the first bound with x < bound gives the value
    // The arc-of-contact factor returned for this step.
    double c1;
};
// An infinite bound makes the last step catch every finite x.
constexpr double kAboveEveryBound = std::numeric_limits<double>::infinity();
// c1 of a V-flat drive by x = |d2 - d1| / a.
constexpr ArcStep kVFlatArcSteps[] = {
    {0.07, 0.75}, {0.15, 0.76},
    {0.22, 0.77}, {0.29, 0.79},
    {0.35, 0.79}, {0.40, 0.79},
    {0.45, 0.81}, {0.50, 0.82},
    {0.57, 0.83}, {0.64, 0.84},
    {0.70, 0.85}, {0.75, 0.85},
    {0.80, 0.86}, {0.85, 0.86},
    {0.92, 0.84}, {1.00, 0.82},
    {1.07, 0.80}, {1.15, 0.78},
    {1.21, 0.77}, {1.30, 0.73},
    {1.36, 0.72}, {kAboveEveryBound, 0.70},
};

// Power uses the (L/L0)^0.09 curve; Logarithmic divides log10(L/L0) by log10(L0) - 0.8248.
enum class LengthFactorForm { Power, Logarithmic };
struct LengthFactorData {
    LengthFactorForm form;
    double L0;
    std::string_view sections;
};
// The L0 here can differ from the rating L0 of the same section: VB_17 has 1280 in the rating
// table and 2280 here.
constexpr LengthFactorData kLengthFactorData[] = {
    {LengthFactorForm::Power, 312, "VB_5"},
    {LengthFactorForm::Power, 315, "VB_6"},
    {LengthFactorForm::Power, 579, "VB_8"},
    {LengthFactorForm::Power, 822, "VB_10, UNV_10"},
    {LengthFactorForm::Power, 1730, "VB_13, UNV_13, KB_A"},
    {LengthFactorForm::Power, 2280, "VB_17, UNV_17, KB_B"},
    {LengthFactorForm::Power, 3198, "VB_20"},
    {LengthFactorForm::Power, 3808, "VB_22, UNV_22, KB_C"},
    {LengthFactorForm::Power, 4561, "VB_25"},
    {LengthFactorForm::Power, 6375, "VB_32, KB_D"},
    {LengthFactorForm::Power, 7180, "VB_40"},
    {LengthFactorForm::Logarithmic, 1600,
     "SK_SPZ, SK_3V, UNV_XPZ, UNV_3V, DW_SPZ, DW_3V, AKR_SPZ, AKR_3V, KB_SPZ, KB_3V, KBX_3V, DWK_SPZ, DWK_3V, AKB_3V, "
     "HQVZ, 3VX, HKBXV_3"},
    {LengthFactorForm::Logarithmic, 1730, "KBX_AX"},
    {LengthFactorForm::Logarithmic, 2280, "KBX_BX"},
    {LengthFactorForm::Logarithmic, 2500, "SK_SPA, UNV_XPA, DW_SPA, AKR_SPA, KB_SPA, DWK_SPA, HQVA"},
    {LengthFactorForm::Logarithmic, 3550,
     "SK_SPB, UNV_XPB, UNV_5V, DW_SPB, DW_5V, AKR_SPB, AKR_5V, KB_SPB, KBX_XPB, KBX_5V, DWK_SPB, DWK_5V, AKB_SPB, "
     "AKB_5V, HQVB, 5VX, HKBXV_B, HKBXV_5"},
    {LengthFactorForm::Logarithmic, 3556, "SK_5V, KB_5V"},
    {LengthFactorForm::Logarithmic, 5600, "SK_SPC, UNV_XPC, DW_SPC, AKR_SPC, KB_SPC, DWK_SPC, AKB_SPC, HQVC"},
    {LengthFactorForm::Logarithmic, 6350, "SK_8V, DW_8V, AKR_8V, KB_8V, DWK_8V, AKB_8V"},
};
constexpr auto kLengthFactorRow = rowsBySection(kLengthFactorData);
static_assert(vbelt_detail::listsEverySection(kLengthFactorRow));

// Factor of the metric and classical forms.
constexpr double kRatingScale = 0.74559;

// Evaluates the section's rating formula in kW for speed n (rpm), diameter d (mm) and running time
// laufz, with g the ratio factor. The term h(1 - 1/g) adds power for ratios above 1: g = 1 cancels
// it, and g = 1.0655 adds about 0.0615 h.
double computedPowerKw(const RatingCoefficients& k, double laufz, double n, double d, double g) {
    const double ratioTerm = k.h * (1.0 - 1.0 / g);
    switch (k.form) {
    case NominalPowerForm::Metric: {
        // The metric form works in thousands of rpm, so 1450 rpm becomes 1.45 and the square term
        // and the logarithm see a * d rather than n * d.
        const double a = n / 1000.0;
        return kRatingScale * a *
               (d * (k.m - k.h / d - k.l * (a * d) * (a * d) - k.f * std::log10(laufz * a * d / k.L0)) + ratioTerm);
    }
    // The classical form keeps n in rpm and divides n * d * laufz by 25.4 * L0 inside the
    // logarithm.
    case NominalPowerForm::Classical:
        return kRatingScale * n *
               (d * (k.m - k.h / d - k.l * (n * d) * (n * d) - k.f * std::log10(n * d * laufz / (25.4 * k.L0))) +
                ratioTerm);
    // Like the classical form, but laufz and L0 play no part: the logarithm takes only n * d /
    // 25.4.
    case NominalPowerForm::ClassicalWithoutRunningTime:
        return kRatingScale * n *
               (d * (k.m - k.h / d - k.l * (n * d) * (n * d) - k.f * std::log10(n * d / 25.4)) + ratioTerm);
    // No kRatingScale here, and neither f nor L0 is used. m is divided by (a d)^0.09 and by
    // log10(laufz), so laufz = 1 gives a zero divisor; the infinite or NaN result is turned into
    // no rating by NominalPower.
    case NominalPowerForm::SmallSection: {
        const double a = n / 1000.0;
        return a * (d * (k.m / (std::pow(a * d, 0.09) * std::log10(laufz)) - k.h / d - k.l * (a * d) * (a * d)) +
                    ratioTerm);
    }
    }
    // Reached only by a form value outside the four enumerators, since every case returns.
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// A set outside 0..3 gives the neutral factor 1. A NaN ratio exceeds no bound and also gives 1.
double RatioFactor(int ratioSet, double ratio) {
    if (ratioSet < 0 || ratioSet > 3)
        return 1.0;
    int step = 0;
    // A ratio equal to a bound stays in the step below it: 1.05 gives column 1, which is 1.0096
    // for set A.
    while (step < 4 && ratio > kRatioBounds[step])
        ++step;
    return kRatioFactors[ratioSet][step];
}

// Looks up the section's coefficients, derives g from the ratio and returns the rating in watts,
// since the formulas yield kW. An unknown section gives no value.
std::optional<double> NominalPower(double laufz, int section, double speedRpm, double diameterMm, double ratio) {
    const int row = rowOf(kRatingRow, section);
    if (row < 0)
        return std::nullopt;
    const RatingCoefficients& k = kRatingCoefficients[row];
    const double powerKw = computedPowerKw(k, laufz, speedRpm, diameterMm, RatioFactor(k.ratioSet, ratio));
    // A power that is not above 0 is no rating: the belt carries nothing at this speed. Taking its absolute
    // value would rate a belt run far beyond its speed as a strong one.
    if (!std::isfinite(powerKw) || powerKw <= 0.0)
        return std::nullopt;
    return powerKw * 1000.0;
}

// True only for sections whose row uses the small-section form; in the table that is VB_5 alone.
bool RatingDividesByLogOfRunningTime(int section) {
    const int row = rowOf(kRatingRow, section);
    return row >= 0 && kRatingCoefficients[row].form == NominalPowerForm::SmallSection;
}

// For a V-flat drive, gives c1 from the step table; otherwise gives the arc factor from the wrap
// angle. Non-finite input or a centre distance at or below zero gives no value, and swapping d1
// and d2 changes nothing.
std::optional<double> ArcFactor(double d1Mm, double d2Mm, double centreDistanceMm, DriveShape shape) {
    if (!std::isfinite(d1Mm) || !std::isfinite(d2Mm) || !std::isfinite(centreDistanceMm) || centreDistanceMm <= 0.0)
        return std::nullopt;
    const double difference = std::fabs(d2Mm - d1Mm);
    if (shape == DriveShape::VFlat) {
        // Example: d1 100, d2 300 and a 400 give x = 0.5, which is not below 0.50, so the step
        // {0.57, 0.83} gives 0.83.
        const double x = difference / centreDistanceMm;
        for (const ArcStep& step : kVFlatArcSteps)
            if (x < step.below)
                return step.c1;
        return std::nullopt; // not reached: the last step has no bound
    }
    // Above 1 the diameter difference is too large for the centre distance, and acos has no real
    // result.
    const double cosine = difference / (2.0 * centreDistanceMm);
    if (cosine > 1.0)
        return std::nullopt;
    // Twice 57.29577866666166: the arc in degrees as the rating has always computed it.
    const double betaDegrees = 114.59155733332332 * std::acos(cosine);
    // Equal diameters give cosine 0, acos = pi/2 and beta = 180 degrees, so the result is 1.02 *
    // (1 - exp(-3.931)) ≈ 1.000; smaller arcs give less.
    return 1.02 * (1.0 - std::exp(-0.021840701516255556 * betaDegrees));
}

// Example for the logarithmic form: SK_SPZ (L0 1600) at L = 3200 gives 1 + 0.30103 / (3.20412 -
// 0.8248) ≈ 1.127. An unknown section, or a length that is not finite or is at or below zero,
// gives no value.
std::optional<double> LengthFactor(int section, double lengthMm) {
    const int row = rowOf(kLengthFactorRow, section);
    if (row < 0 || !std::isfinite(lengthMm) || lengthMm <= 0.0)
        return std::nullopt;
    const LengthFactorData& data = kLengthFactorData[row];
    if (data.form == LengthFactorForm::Power)
        return (std::pow(lengthMm / data.L0, 0.09) - 1.0) * 2.4 + 1.0;
    return 1.0 + std::log10(lengthMm / data.L0) / (std::log10(data.L0) - 0.8248);
}

} // namespace engines
