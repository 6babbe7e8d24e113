// The design of all admissible two-pulley drives of one timing-belt profile.
#include "engines/timingcalc/ruriveri/profile_design.h"

#include "common/message_sink.h"
#include "engines/common/solutions/solution_file.h"
#include "engines/common/solutions/solution_format.h"
#include "engines/timingcalc/ruriveri/power_entry.h"
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "engines/timingcalc/ruriveri/timing_design.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "engines/timingcalc/ruriveri/timing_rating.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace engines {

namespace {

// The rule under each profile's heading in the protocol.
constexpr const char* kDashes = "-------------------------------------------------\n";

// Indices into TimingRejectionCounts raised by count(); rateAndLoad also raises whatever index
// RateDrive reports.
enum Count {
    kTeethMismatch = 0,
    kTooFewTeethInMesh = 1,
    kNoRating = 2,
    kServiceFactor = 4,
    kShaftLoad = 5,
    kShaft1Bore = 6,
    kShaft2Bore = 7,
    kBeltLength = 8,
    kPulley1NotStandard = 9,
    kPulley2NotStandard = 10,
    kBeltNotStandard = 11,
    kRefusedWH4 = 12,
    kRefusedTaper = 13,
    kOverlap = 14,
    kNoFlangedPulley = 15,
    kFixedLengthNotStandard = 16,
    kCentreAboveTolerance = 17,
    kCentreBelowTolerance = 18,
};

// Rounds half up to a multiple of `step`: roundToStep(37.996, 0.01) takes floor(3799.6 + 0.5) =
// 3800, giving 38.00.
double roundToStep(double x, double step) { return std::floor(x / step + 0.5) * step; }

// The values of one candidate drive as its steps compute them.
struct Drive {
    int z1 = 0, z2 = 0;
    double ieff = 0, n1 = 0, n2 = 0, dw1 = 0, dw2 = 0;
    // The pitch diameters, speed and teeth of the smaller pulley (dS, nS, zS) and the larger
    // diameter (dL); with equal teeth the first pulley counts as the smaller.
    double dS = 0, dL = 0, nS = 0;
    int zS = 0;
    int zb = 0;
    double Lw = 0, theoreticalLength = 0, ab = 0;
    int ze1 = 0, ze2 = 0, zek = 0;
    double c2eff = 0, width = 0, ratedPowerKw = 0, c2v = 0;
    double v = 0, M1 = 0, M2 = 0, F = 0, span = 0, Sa = 0;
    double deflection = 0, testForce = 0, weight = 0, T = 0, frequency = 0;
};

// Everything one profile works with while its stages run.
struct ProfileRun {
    // The references point at the caller's counters and outputs, so a run must not outlive the
    // call that made it; the inputs are a copy that the stages change (centre distance, width
    // choice).
    ProfileRun(int code, int family, std::string displayName, const TimingInputs& inputs, double designPower,
               const DesignContext& context, TimingRejectionCounts& counts, int& solutions, double& powerEntered,
               double& widthEntered)
        : code(code), family(family), displayName(std::move(displayName)), inputs(inputs), designPower(designPower),
          context(context), counts(counts), solutions(solutions), powerEntered(powerEntered),
          widthEntered(widthEntered) {}

    int code = 0;
    int family = 0;
    std::string displayName;
    TimingInputs inputs;
    double designPower = 0;
    const DesignContext& context;
    TimingRejectionCounts& counts;
    int& solutions;
    double& powerEntered;
    double& widthEntered;

    std::vector<int> standardTeeth;
    double pitch = 0;
    // Teeth limits, narrowed by the diameter modes; the maxima start at 300.
    double z1max = 300, z2max = 300;
    int z1min = 0, z2min = 0;
    double dw1Given = 0, dw2Given = 0;
    bool exact = false;
    // The stage in which the internal power entry applies: 0 when both fixed pulleys are standard
    // teeth, 1 when only the second is, 3 otherwise.
    int standardState = 3;
    double givenCentreDistance = 0;
    WidthState widths;
    int stage = 0;
    CatalogueOptions catalogue;
    // Starts without a path; ProfilAuslegen gives it the solution file's path before any pair is
    // designed.
    SolutionsFile solutionsFile{std::filesystem::path()};

    // The text is built even when debugging is off; showDebugBox formats only when it is on.
    void debugBox(const std::string& text, const common::Caption& caption = std::nullopt) const {
        if (context.debug)
            common::showMessage(text, caption);
    }
    // debugBox of a printf text, formatted only in debug mode.
    void showDebugBox(const common::Caption& caption, const char* format, ...) const
        __attribute__((format(printf, 3, 4)));
    void count(int index) { ++counts[index]; }

    bool designPair(int z1, int z2);
    bool geometry(Drive& d);
    bool rateAndLoad(Drive& d);
    bool catalogueParts(const Drive& d, PulleyRow& p1, PulleyRow& p2, BeltRow& belt);
    TimingSolution makeSolution(const Drive& d, const PulleyRow& p1, const PulleyRow& p2, const BeltRow& belt,
                                const FlangeCounts& flanges, const Allowances& allowances) const;
    bool internalEntry(int smallTeeth, double smallSpeed, double& power, double& width);
};

void ProfileRun::showDebugBox(const common::Caption& caption, const char* format, ...) const {
    if (!context.debug)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = platform::vformatC(format, args);
    va_end(args);
    common::showMessage(text, caption);
}

// Applies only in the first processing mode, with both pulleys fixed by diameter mode 3 and in the
// stage standardState names. Update mode takes the stored values without a dialog; otherwise
// Cancel gives false, and the caller's outputs are untouched.
bool ProfileRun::internalEntry(int smallTeeth, double smallSpeed, double& power, double& width) {
    const bool applies = context.firstProcessingMode && inputs.pulley1DiameterMode == 3 &&
                         inputs.pulley2DiameterMode == 3 && stage == standardState;
    if (!applies)
        return false;
    if (context.updateMode) {
        power = inputs.internalPower;
        width = inputs.internalWidth;
    } else {
        // The fields in PowerEntryRequest's order: the drive's power as driverPowerW, the width
        // value and width choice as belt width and list option.
        PowerEntryRequest request{displayName,  code,         smallTeeth,   smallSpeed,
                                  inputs.power, widths.rbval, widths.rbtab, context.languageCode};
        if (RunPowerEntryDialog(request, power, width) != 1)
            return false;
    }
    powerEntered = power;
    widthEntered = width;
    return true;
}

// Without taper bush (taper != 1) the code is a single space; a taper bush on a kind 1 pulley with
// a bush code takes the pulley's code and price; any other case leaves the code empty and price 0.
void fillBush(const PulleyRow& pulley, int taper, std::string& code, double& price) {
    if (taper != 1) {
        code = " ";
        price = 0;
    } else if (pulley.kind == 1 && !pulley.bushCode.empty()) {
        code = pulley.bushCode;
        price = pulley.bushPrice;
    } else {
        code.clear();
        price = 0;
    }
}

// Steps 1 to 9 of a pair: diameters, centre distance, belt length, the belt's centre distance and the teeth in
// mesh. False when rejected (the count is raised).
bool ProfileRun::geometry(Drive& d) {
    TimingInputs& in = inputs;
    // The ratio comes from the teeth: z1 = 20, z2 = 40 gives 2.0, so n2 is half of n1.
    d.ieff = static_cast<double>(d.z2) / d.z1;
    d.n1 = in.speed1;
    d.n2 = d.n1 / d.ieff;
    // Mode 3 takes the given diameter; otherwise the pitch diameter z * pitch / pi, e.g. 20 teeth
    // at 5 mm pitch give 31.83 mm.
    d.dw1 = in.pulley1DiameterMode == 3 ? dw1Given : d.z1 * pitch / kTimingPi;
    d.dw2 = in.pulley2DiameterMode == 3 ? dw2Given : d.z2 * pitch / kTimingPi;
    showDebugBox(std::nullopt,
                 "vorlaeufig passende Scheibenkombination:\nZ1= %d \n Z2= %d\ndN1=%6.2f \ndN2=%6.2f "
                 "\ndw1=%f \ndw2=%f\nTeilung=%f",
                 d.z1, d.z2, d.n1, d.n2, d.dw1, d.dw2, pitch);
    const bool firstSmaller = d.z1 <= d.z2;
    d.dS = firstSmaller ? d.dw1 : d.dw2;
    d.dL = firstSmaller ? d.dw2 : d.dw1;
    d.zS = firstSmaller ? d.z1 : d.z2;
    d.nS = firstSmaller ? d.n1 : d.n2;

    // Without a given centre distance each pair sets its own: dS 31.83 and dL 63.66 give 1.5 *
    // 95.49 - 15 = 128.2 mm.
    if (givenCentreDistance == 0) {
        in.centreDistance = 1.5 * (d.dS + d.dL) - 15;
        showDebugBox(std::nullopt, "Achsabstand durch N\xe4herung gesetzt:dA= %f", in.centreDistance);
    }
    const double a = in.centreDistance;

    // Option 3 fixes the belt length: with standard lengths only, the nearest catalogue belt must
    // match it within 1e-5 mm; otherwise the teeth are rounded to the nearest whole number.
    if (in.lengthOption == 3) {
        const double teeth = in.fixedBeltLength / pitch;
        if (in.standardLengthsOnly) {
            d.zb = NearestStandardBeltTeeth(code, family, teeth, catalogue);
            d.Lw = d.zb * pitch;
            if (std::fabs(in.fixedBeltLength - d.Lw) > 1e-5) {
                count(kFixedLengthNotStandard);
                return false;
            }
        } else {
            d.zb = static_cast<int>(std::floor(teeth + 0.5));
            d.Lw = d.zb * pitch;
        }
        d.theoreticalLength = d.Lw;
    } else {
        d.theoreticalLength = BeltPitchLength(d.dS, d.dL, a);
        const double teeth = d.theoreticalLength / pitch;
        debugBox(
            platform::formatC("theor. Riemenl\xe4nge  %5.2f  Z\xe4hnezahl Riemen: %4.1f\nStandardl\xe4nge gefordert "
                              "(ja=1/nein=0):= %d\nAchsabstand=%6.0f",
                              d.theoreticalLength, teeth, in.standardLengthsOnly, a),
            std::string("Theoret.Riemenl\xe4nge"));
        if (in.standardLengthsOnly) {
            d.zb = NearestStandardBeltTeeth(code, family, teeth, catalogue);
            showDebugBox(std::nullopt, "Katalog-Riemen  L\xe4nge: %5.0f Z\xe4hnezahl: %d", d.zb * pitch, d.zb);
        } else {
            // The theoretical teeth are truncated, so the belt is never longer than the
            // theoretical length: 96.7 teeth give 96.
            d.zb = static_cast<int>(teeth);
        }
        d.Lw = d.zb * pitch;
    }

    // 0.3926990875 is pi / 8. With Lw 480 and diameters 31.83 and 63.66, K = 120 - 37.5 = 82.5,
    // root = 6806.25 - 1013.2 / 8 = 6679.6, and ab = 82.5 + 81.73 = 164.23 mm.
    const double K = d.Lw / 4 - (d.dw1 + d.dw2) * 0.3926990875;
    const double root = K * K - (d.dL - d.dS) * (d.dL - d.dS) / 8;
    // A belt too short to go round both pulleys has no centre distance: it counts as overlapping pulleys.
    d.ab = root >= 0 ? K + std::sqrt(root) : 0;
    // The belt length is checked against the length option and the fixed length before the centre
    // distance tolerance.
    if (!CheckLimit(d.Lw, in.lengthOption, in.fixedBeltLength)) {
        count(kBeltLength);
        return false;
    }
    // The tolerances are percentages of the centre distance used: a = 200 with 5 % minus gives
    // amin = 190.
    const double amin = a - a * in.centreDistanceToleranceMinus / 100;
    const double amax = a + a * in.centreDistanceTolerancePlus / 100;
    showDebugBox(std::string("Achsabstand berechnet"), "K=%f\nAchsabstand enom=%f\namin=%f\namax=%f", K, d.ab, amin,
                 amax);
    // The tolerance is checked only for a given centre distance with at least one pulley fixed
    // exactly.
    if (givenCentreDistance != 0 && exact) {
        if (d.ab < amin) {
            count(kCentreBelowTolerance);
            return false;
        }
        if (d.ab > amax) {
            count(kCentreAboveTolerance);
            return false;
        }
    }
    // Also catches the belt too short to go round, whose ab was set to 0.
    if (root < 0 || d.dw1 / 2 + d.dw2 / 2 > d.ab) {
        count(kOverlap);
        return false;
    }

    // Equal pulleys each have half their teeth in mesh; otherwise z / 6 * (3 - difference / ab),
    // floored. For 20 and 40 teeth, diameters 31.83 and 63.66, ab 164.23: ze1 = floor(3.333 *
    // 2.806) = 9, ze2 = floor(6.667 * 3.194) = 21.
    if (d.z1 == d.z2) {
        d.ze1 = d.z1 / 2;
        d.ze2 = d.z2 / 2;
    } else {
        d.ze1 = static_cast<int>(std::floor(d.z1 / 6.0 * (3 - (d.dw2 - d.dw1) / d.ab)));
        d.ze2 = static_cast<int>(std::floor(d.z2 / 6.0 * (3 - (d.dw1 - d.dw2) / d.ab)));
    }
    showDebugBox(std::string("Test"), "Eingriffsz\xe4hnenzahlen Ze1=%d\nZe2=%d\nZ\xe4hnezahlen Scheiben Z1=%d\nZ2=%d",
                 d.ze1, d.ze2, d.z1, d.z2);
    // Only the first pulley's teeth in mesh are checked against the minimum of 2.
    if (d.ze1 < 2) {
        count(kTooFewTeethInMesh);
        return false;
    }
    d.zek = std::min(d.ze1, d.ze2);
    // For families 1 and 2 at most 12 teeth in mesh count.
    if (family <= 2)
        d.zek = std::min(d.zek, 12);
    showDebugBox(std::string("Eingriffsz\xe4hnezahl"), "Ze1=%d\nZe2=%d\nZek=%d", d.ze1, d.ze2, d.zek);
    return true;
}

// Steps 10 to 16: width and rating, service factor, forces and the belt's test values.
bool ProfileRun::rateAndLoad(Drive& d) {
    TimingInputs& in = inputs;
    // The service factor required: the input's factor plus the addition SpeedUpAddition gives for
    // the ratio.
    d.c2eff = in.serviceFactor + SpeedUpAddition(d.ieff);
    RatingRequest request;
    request.code = code;
    request.family = family;
    request.designPower = designPower;
    request.power = in.power;
    request.smallTeeth = d.zS;
    request.smallSpeed = d.nS;
    request.smallDiameter = d.dS;
    request.dw1 = d.dw1;
    request.n1 = d.n1;
    request.teethInMesh = d.zek;
    request.beltLength = d.Lw;
    request.debug = context.debug;
    // RateDrive may call internalEntry through the callback. The width choice it leaves in
    // `widths` is copied back into the inputs, so later pairs start from it.
    const Rating rating = RateDrive(
        request, widths, [&](double& power, double& width) { return internalEntry(d.zS, d.nS, power, width); });
    in.rbtab = widths.rbtab;
    in.rbval = widths.rbval;
    // A rejection index of 0 or more is counted as it stands.
    if (rating.rejection >= 0) {
        count(rating.rejection);
        return false;
    }
    d.width = rating.width;
    d.ratedPowerKw = rating.ratedPowerKw;
    showDebugBox(std::nullopt, "Katalog-Breite. %4.1fmm", d.width);
    if (d.ratedPowerKw == 0) {
        count(kNoRating);
        return false;
    }
    // Families 1 and 2 scale the required factor by catalogue width over computed width; the
    // others compare rated and transmitted power, e.g. 2.4 kW rated for 1500 W gives 1.6.
    d.c2v = family <= 2 ? d.c2eff * d.width / rating.computedWidth : d.ratedPowerKw * 1000 / in.power;
    showDebugBox(std::string(), "C2=%f dPRealisiert=%f dPb=%f\ndC2v=%f\ndPMax=%f", d.c2eff, d.ratedPowerKw * 1000,
                 designPower, d.c2v, d.ratedPowerKw * 1000);
    // The achieved factor must lie within the required one less c2ToleranceMinus and plus
    // c2TolerancePlus.
    if (!(d.c2eff - in.c2ToleranceMinus <= d.c2v && d.c2v <= d.c2eff + in.c2TolerancePlus)) {
        debugBox(
            platform::formatC("C2: %f < %f < %f", d.c2eff - in.c2ToleranceMinus, d.c2v, d.c2eff + in.c2TolerancePlus),
            std::string("ABBRUCH wegen C2"));
        count(kServiceFactor);
        return false;
    }

    // 19100 is about 60000 / pi, giving m/s: 31.83 mm at 1450 1/min gives 2.42 m/s.
    d.v = d.dw1 * d.n1 / 19100;
    // Torque in N m from the rated power in W over the angular speed: 2400 W at 1450 1/min gives
    // 15.8 N m.
    d.M1 = d.ratedPowerKw * 1000 / (6.2831854 * d.n1 / 60);
    d.M2 = d.M1 * d.ieff;
    // The effective pull from the transmitted power: 1500 W at 2.42 m/s gives 620 N.
    d.F = in.power / d.v;
    showDebugBox(std::string("MOMENTE ermitteln"), "PMax=%f\nn1=%f  n2=%f\nM1=%f  M2=%f ", d.ratedPowerKw, d.n1,
                 in.speed2, d.M1, d.M2);
    showDebugBox(std::string("Berechnung Truml\xe4nge"), "dA=%f\ndDw2=%f\ndDw1=%f", roundToStep(d.ab, 0.01), d.dw2,
                 d.dw1);
    // A ratio within 1e-5 of 1 makes the span the centre distance; otherwise the straight length
    // between the tangent points.
    d.span = std::fabs(d.ieff - 1) < 1e-5 ? d.ab : std::sqrt(d.ab * d.ab - std::pow((d.dw2 - d.dw1) / 2, 2));
    // The shaft load is 1.1 times the pull, checked against the shaft load mode and limit.
    d.Sa = 1.1 * d.F;
    if (!CheckLimit(d.Sa, in.shaftLoadMode, in.shaftLoadLimit)) {
        debugBox("Achsbelastung nicht passend", std::string("Info"));
        count(kShaftLoad);
        return false;
    }
    // The test values: a deflection of a fiftieth of the span under a twentieth of the pull.
    d.deflection = d.span / 50;
    d.testForce = d.F / 20;
    const double m = TimingBeltMassPerMetre(code);
    // The mass per metre times the length in metres times the width in cm (width / 10).
    d.weight = m * d.Lw / 1000 * d.width / 10;
    d.T = d.Sa / 2;
    // A profile without a mass value has no span frequency (rather than an infinite one).
    d.frequency = m > 0 ? 0.5 / (d.span / 1000) * std::sqrt(d.T / (m * d.width / 10)) : 0;
    showDebugBox(std::string("Ende der Berechnung"),
                 "dA=%f\ndSa=%f\ndSn3=%f\ndTrumlaenge=%f\ndEv=%f\ndFv=%f\ndT=%f\n\ndFreq=%f\n"
                 "Riemengewicht=%f",
                 d.ab, d.Sa, d.F, d.span, d.deflection, d.testForce, d.T, d.frequency, d.weight);
    debugBox("Jetzt Werte f\xfcr Scheiben und Riemen aus Datenbank lesen", std::string("Info"));
    return true;
}

// Steps 17 to 19: pulleys and belt from the catalogue, and the shafts against the bores. False when rejected
// or when a reader failed.
bool ProfileRun::catalogueParts(const Drive& d, PulleyRow& p1, PulleyRow& p2, BeltRow& belt) {
    const TimingInputs& in = inputs;
    const bool standardPulleys = in.standardPulleysOnly != 0;
    // A reader failure shows its box whether or not debugging is on, and counts nothing.
    if (GetScheibenWerte(code, family, in.bushKind, d.z1, standardPulleys, d.width, p1, catalogue) != 0) {
        common::showMessage("Fehler GetScheibenWerte1", std::string("Info"));
        return false;
    }
    // With standard pulleys only, a kind 8 pulley is refused.
    if (p1.kind == 8 && standardPulleys) {
        count(kPulley1NotStandard);
        return false;
    }
    if (GetScheibenWerte(code, family, in.bushKind, d.z2, standardPulleys, d.width, p2, catalogue) != 0) {
        common::showMessage("Fehler GetScheibenWerte2", std::string("Info"));
        return false;
    }
    if (p2.kind == 8 && standardPulleys) {
        count(kPulley2NotStandard);
        return false;
    }
    if (GetRiemenWerte(code, family, d.zb, d.Lw, d.width, belt, catalogue) != 0) {
        common::showMessage("Fehler GetRiemenWerte", std::string("Info"));
        return false;
    }
    if (belt.kind == 8 && in.standardLengthsOnly) {
        count(kBeltNotStandard);
        return false;
    }
    // The shaft is checked against the bore range of kind 1 pulleys only.
    if (p1.kind == 1 && !CheckBoreRange(in.shaft1DiameterMode, in.shaft1Diameter, p1.smallestBore, p1.largestBore)) {
        count(kShaft1Bore);
        return false;
    }
    if (p2.kind == 1 && !CheckBoreRange(in.shaft2DiameterMode, in.shaft2Diameter, p2.smallestBore, p2.largestBore)) {
        count(kShaft2Bore);
        return false;
    }
    return true;
}

TimingSolution ProfileRun::makeSolution(const Drive& d, const PulleyRow& p1, const PulleyRow& p2, const BeltRow& belt,
                                        const FlangeCounts& flanges, const Allowances& allowances) const {
    const TimingInputs& in = inputs;
    TimingSolution s;
    s.profile = code;
    s.group = family;
    s.sectionDesignation = displayName;
    s.firstText = belt.familyKey;
    s.secondText = belt.designation;
    s.SORTI = belt.kind;
    s.beltPrice = belt.price;
    s.pulley1Designation = p1.designation;
    s.pulley2Designation = p2.designation;
    s.pulley1Price = p1.price;
    s.pulley2Price = p2.price;
    fillBush(p1, in.bushKind, s.bush1Code, s.bush1Price);
    fillBush(p2, in.bushKind, s.bush2Code, s.bush2Price);
    s.taper = in.bushKind;
    s.t = pitch;
    s.bst = d.width;
    s.lwth = d.theoreticalLength;
    s.lwst = d.Lw;
    s.zr = d.zb;
    s.v = d.v;
    s.z1 = d.z1;
    s.z2 = d.z2;
    s.dw1 = d.dw1;
    s.dw2 = d.dw2;
    s.ze1 = d.ze1;
    s.ze2 = d.ze2;
    s.MU1 = d.M1;
    s.MU2 = d.M2;
    s.neff1 = d.n1;
    s.neff2 = d.n2;
    s.st1 = p1.kind;
    s.st2 = p2.kind;
    // One catalogue and one special pulley: both take the catalogue pulley's face width.
    s.bkr1 = p1.kind == 8 && p2.kind == 1 ? p2.faceWidth : p1.faceWidth;
    s.bkr2 = p1.kind == 1 && p2.kind == 8 ? p1.faceWidth : p2.faceWidth;
    s.text1 = p1.designText;
    s.text2 = p2.designText;
    s.wst1 = p1.shortText;
    s.wst2 = p2.shortText;
    s.flanges1 = flanges.count1;
    s.flanges2 = flanges.count2;
    s.PU = d.ratedPowerKw;
    s.c2v = d.c2v;
    s.ieff = d.ieff;
    s.anom = d.ab;
    s.x = allowances.x;
    s.y = allowances.y;
    s.sn3 = d.F;
    s.sa = d.Sa;
    s.T = d.T;
    s.f = d.frequency;
    s.ev = d.deflection;
    s.Fv = d.testForce;
    s.mr = d.weight;
    s.w1tab = in.shaft1DiameterMode;
    s.w2tab = in.shaft2DiameterMode;
    s.w1val = in.shaft1Diameter;
    s.w2val = in.shaft2Diameter;
    // Bore ranges are filled for kind 1 pulleys only, 0 for the others.
    s.bore1Min = p1.kind == 1 ? p1.smallestBore : 0;
    s.bore1Max = p1.kind == 1 ? p1.largestBore : 0;
    s.bore2Min = p2.kind == 1 ? p2.smallestBore : 0;
    s.bore2Max = p2.kind == 1 ? p2.largestBore : 0;
    return s;
}

// One pair (z1, z2): every rejection raises one count. True when a solution was written.
bool ProfileRun::designPair(int z1, int z2) {
    // The steps run in order and stop at the first rejection: geometry, rating and loads,
    // catalogue parts, flanges.
    Drive d;
    d.z1 = z1;
    d.z2 = z2;
    if (!geometry(d) || !rateAndLoad(d))
        return false;
    PulleyRow p1, p2;
    BeltRow belt;
    if (!catalogueParts(d, p1, p2, belt))
        return false;
    FlangeCounts flanges;
    if (!AssignFlanges(code, inputs, FlangedDrive{d.z1, d.z2, d.width, d.dw1, d.dw2, d.ab}, p1, p2, flanges)) {
        count(kNoFlangedPulley);
        return false;
    }
    // The allowances depend on the total number of flanged pulleys and the centre distance.
    const Allowances allowances = MinimumAllowances(flanges.count1 + flanges.count2, code, d.ab);
    showDebugBox(std::string("Mindestverstellwege"), " Mindestverst.  x:%4.2f  y:%4.2f   (dw1=%6.2f)", allowances.x,
                 allowances.y, d.dw1);
    showDebugBox(std::string("Loesung ist GEOMETRISCH in Ordnung!"),
                 "Geometrie OK: z %d -%d Riemenl\xe4nge: %4.0f  a: %4.1f", z1, z2, d.Lw, d.ab);
    const TimingSolution solution = makeSolution(d, p1, p2, belt, flanges, allowances);
    showDebugBox(std::string("Anzahl Bordscheiben"), "Ausfuehr1=%d AnzBord1=%d\nAusfuehr2=%d AnzBord2=%d", p1.kind,
                 flanges.count1, p2.kind, flanges.count2);
    showDebugBox(std::nullopt,
                 "Riemen wird als L\xf6sung gespeichert! Riemen: |%s| %5.2f  Scheibe1: |%s| %5.2f  "
                 "Scheibe2: |%s| %5.2f",
                 displayName.c_str(), belt.price, p1.designation.c_str(), p1.price, p2.designation.c_str(), p2.price);
    showDebugBox(std::nullopt, "%d. L\xf6sung: Profil: %d Gruppe: %d ", solutions + 1, code, family);
    // A solution the file refuses (a value that is not finite, an unwritable file) is not counted; an
    // unwritable file stops the search.
    if (AppendTimingSolution(solution, solutionsFile) != 0)
        return false;
    // The protocol numbers the solution before the count is raised, so the first line reads "1.".
    if (context.protocol)
        context.protocol->print("%d.  d1:%3.0fmm  d2:%3.0fmm   l:%5.0fmm\n", solutions + 1, d.dw1, d.dw2, d.Lw);
    ++solutions;
    return true;
}

} // namespace

// Catalogue pulleys take their flange count from FlangeCount, and a count of 0 is refused when a
// shaft position is set and standard pulleys only are asked. Kind 8 pulleys are given flanges
// here: the smaller gets two ("ZB/ZBN"), and the larger two only when 8 times the smaller diameter
// fits in the centre distance: 8 * 31.83 = 254.6 > 164.23 leaves it without ("OB/OBN").
bool AssignFlanges(int code, const TimingInputs& in, const FlangedDrive& drive, PulleyRow& p1, PulleyRow& p2,
                   FlangeCounts& f) {
    const int z1 = drive.z1, z2 = drive.z2;
    const double b = drive.width, dw1 = drive.dw1, dw2 = drive.dw2, ab = drive.centreDistance;
    auto catalogueFlanges = [&](int z) { return FlangeCount(code, b, z, in.bushKind); };
    auto refused = [&](int flanges) {
        return in.shaftPositionCode != 0 && flanges == 0 && in.standardPulleysOnly != 0;
    };
    // Writes the text only for a kind 8 pulley; a catalogue pulley keeps its own.
    auto set = [](PulleyRow& p, const char* text) {
        if (p.kind == 8)
            p.designText = text;
    };
    if (p1.kind != 8) {
        f.count1 = catalogueFlanges(z1);
        if (refused(f.count1))
            return false;
    } else if (dw1 <= dw2) {
        f.count1 = 2;
        p1.designText = "ZB/ZBN";
        set(p2, "OB/OBN");
    } else {
        f.count2 = 2;
        set(p2, "ZB/ZBN");
        p1.designText = "OB/OBN";
    }
    if (p2.kind != 8) {
        f.count2 = catalogueFlanges(z2);
        if (refused(f.count2))
            return false;
    } else if (dw1 <= dw2) {
        const bool flanged = 8 * dw1 <= ab;
        f.count2 = flanged ? 2 : 0;
        p2.designText = flanged ? "ZB/ZBN" : "OB/OBN";
    } else {
        f.count2 = 2;
        p2.designText = "ZB/ZBN";
        if (p1.kind == 8) {
            const bool flanged = 8 * dw2 <= ab;
            f.count1 = flanged ? 2 : 0;
            p1.designText = flanged ? "ZB/ZBN" : "OB/OBN";
        }
    }
    return true;
}

// With WH4 set, families 1 and 2 are refused and the others admitted without the taper check;
// otherwise a taper bush drive needs a taper bush profile.
int CheckProfileConditions(const TimingInputs& inputs, int code, int family) {
    if (inputs.wh4 != 0)
        return family <= 2 ? kRefusedByWH4 : kProfileAdmissible;
    if (inputs.bushKind == 1 && !IsTaperBushProfile(code))
        return kNoTaperBushPulleys;
    return kProfileAdmissible;
}

// z1 must give a ratio within the tolerances: ratio 2 with 5 % each way gives ihi 2.1 and ilo 1.9,
// so z2 = 40 admits z1 from 19.05 to 21.05, that is 20 and 21. Stages 0 and 2 try the standard
// teeth, 1 and 3 every number from the first standard teeth to z1max, at most kMaxTeethPairs
// pairs.
bool TeethCandidates(int z1min, double z1max, int z2, double iplus, double imin, double ratio,
                     const std::vector<int>& standardTeeth, int stage, std::vector<std::pair<int, int>>& pairs) {
    pairs.clear();
    if (standardTeeth.empty())
        return false;
    const double ihi = (1 + iplus / 100) * ratio;
    const double ilo = (1 - imin / 100) * ratio;
    const double zlo = z2 / ihi;
    const double zhi = z2 / ilo;
    auto consider = [&](int z1) {
        if (pairs.size() < static_cast<size_t>(kMaxTeethPairs) && z1 >= zlo && z1 >= z1min && z1 <= zhi && z1 <= z1max)
            pairs.emplace_back(z1, z2);
    };
    if (stage == 0 || stage == 2) {
        for (int z1 : standardTeeth)
            consider(z1);
    } else {
        for (int z1 = standardTeeth.front(); z1 <= static_cast<int>(z1max); ++z1)
            consider(z1);
    }
    // False when a pair has 0 teeth; an empty list with no zero pair is true.
    return std::none_of(pairs.begin(), pairs.end(), [](const auto& p) { return p.first == 0 || p.second == 0; });
}

// beta is the wrap angle on the smaller pulley in degrees. Equal diameters give beta 180 and 2a +
// pi d; 31.83 and 63.66 at a = 128.2 give beta 165.7 and 254.4 + 150.0 + 4.0 = 408.4 mm.
double BeltPitchLength(double d1, double d2, double a) {
    const double beta = 2 * std::acos((d2 - d1) / (2 * a)) * 180 / kTimingPi;
    return 2 * a * std::sin(beta / 2 * kTimingPi / 180) + 1.57079635 * (d1 + d2) +
           (1 - beta / 180) * 1.57079635 * (d2 - d1);
}

int ProfilAuslegen(int code, int family, const std::string& displayName, TimingInputs inputs, double designPower,
                   int& solutions, TimingRejectionCounts& counts, double& powerEntered, double& widthEntered,
                   const DesignContext& context) {
    // Zeroed first, so a profile refused or without an internal entry reports 0 for both.
    powerEntered = 0;
    widthEntered = 0;
    if (context.protocol) {
        context.protocol->write("\n");
        context.protocol->print("%s %s\n", context.messages ? context.messages->text(15).c_str() : "",
                                displayName.c_str());
        context.protocol->write(kDashes);
    }
    const int condition = CheckProfileConditions(inputs, code, family);
    if (condition == kRefusedByWH4 || condition == kNoTaperBushPulleys) {
        // A refused profile raises one count and designs nothing.
        ++counts[condition == kRefusedByWH4 ? kRefusedWH4 : kRefusedTaper];
        return 0;
    }

    ProfileRun run(code, family, displayName, inputs, designPower, context, counts, solutions, powerEntered,
                   widthEntered);
    run.catalogue = CatalogueOptions{context.debug, context.firstProcessingMode};
    run.solutionsFile = platform::resolveForWrite(solution_format::kTimingFile, context.programDirectory);
    // Reading the standard pulleys failing shows its box whether or not debugging is on.
    if (StandardScheibenLesen(code, family, run.standardTeeth) != 0) {
        common::showMessage("Fehler StandardScheibenLesen", std::string("ruriveri"));
        return 0;
    }
    // A profile without catalogue pulleys has no teeth numbers to start from.
    if (run.standardTeeth.empty())
        return 0;
    TimingInputs& in = run.inputs;
    run.pitch = ProfilePitch(code);
    // The lower teeth limits start at the first standard teeth number.
    run.z1min = run.z2min = run.standardTeeth.front();
    run.givenCentreDistance = in.centreDistance;

    // A diameter alone gives its teeth rounded to 0.01 then truncated (31.83 mm at 5 mm pitch
    // gives 19.9994, 20.00, 20 teeth); teeth alone give their pitch diameter; both or neither
    // leave the values as given.
    auto pulleyTeeth = [&](double diameter, int fixedTeeth, double& dw) {
        if (diameter > 0 && fixedTeeth == 0) {
            dw = diameter;
            return static_cast<int>(roundToStep(diameter * kTimingPi / run.pitch, 0.01));
        }
        if (fixedTeeth > 0 && diameter == 0) {
            dw = fixedTeeth * run.pitch / kTimingPi;
            return fixedTeeth;
        }
        dw = diameter;
        return fixedTeeth;
    };
    const int z1 = pulleyTeeth(in.pulley1Diameter, in.fixedTeeth1, run.dw1Given);
    const int z2 = pulleyTeeth(in.pulley2Diameter, in.fixedTeeth2, run.dw2Given);
    // Mode 1 raises the minimum, mode 2 lowers the maximum, mode 3 fixes the teeth at z.
    auto narrow = [](int mode, int z, int& zmin, double& zmax) {
        if (mode == 1 && z > zmin)
            zmin = z;
        else if (mode == 2 && z < zmax)
            zmax = z;
        else if (mode == 3)
            zmin = z, zmax = z;
    };
    narrow(in.pulley1DiameterMode, z1, run.z1min, run.z1max);
    narrow(in.pulley2DiameterMode, z2, run.z2min, run.z2max);
    // With a pulley fixed, every z2 that gives no pair raises a teeth mismatch.
    run.exact = in.pulley1DiameterMode == 3 || in.pulley2DiameterMode == 3;
    auto isStandard = [&](int z) {
        return std::find(run.standardTeeth.begin(), run.standardTeeth.end(), z) != run.standardTeeth.end();
    };
    const bool z1Standard = in.pulley1DiameterMode != 3 || isStandard(z1);
    const bool z2Standard = in.pulley2DiameterMode != 3 || isStandard(z2);
    // E.g. only pulley 1 fixed at a non-standard number gives state 3: z2 counts as standard, z1
    // does not.
    run.standardState = z1Standard && z2Standard ? 0 : z2Standard ? 1 : 3;

    // Width choice 3 takes the given width alone; otherwise the profile's standard widths, cut by
    // DropNarrowerWidths for choice 1.
    if (in.rbtab == 3) {
        run.widths.candidates = {in.rbval};
    } else {
        run.widths.candidates = StandardWidths(code, in.standardLengthsOnly != 0);
        if (in.rbtab == 1)
            DropNarrowerWidths(in.rbval, run.widths.candidates);
    }
    run.widths.rbtab = in.rbtab;
    run.widths.rbval = in.rbval;

    // Stages 0 and 1 take z2 from the standard teeth, 2 and 3 every number up to z2max; standard
    // pulleys only leaves stage 0 alone. The first stage that writes a solution ends the search.
    const int lastStage = in.standardPulleysOnly ? 0 : 3;
    std::vector<std::pair<int, int>> pairs;
    for (run.stage = 0; run.stage <= lastStage; ++run.stage) {
        bool found = false;
        std::vector<int> z2Candidates;
        if (run.stage <= 1)
            z2Candidates = run.standardTeeth;
        else
            for (int z = run.standardTeeth.front(); z <= static_cast<int>(run.z2max); ++z)
                z2Candidates.push_back(z);
        for (size_t k = 0; k < z2Candidates.size(); ++k) {
            const int z2Candidate = z2Candidates[k];
            if (z2Candidate < run.z2min || z2Candidate > run.z2max) {
                if (run.exact)
                    run.count(kTeethMismatch);
                continue;
            }
            if (!TeethCandidates(run.z1min, run.z1max, z2Candidate, in.ratioTolerancePlus, in.ratioToleranceMinus,
                                 in.ratio, run.standardTeeth, run.stage, pairs) ||
                pairs.empty()) {
                if (run.exact)
                    run.count(kTeethMismatch);
                continue;
            }
            // The status shows the index of the z2 candidate, and is empty in update mode.
            if (context.showStatus)
                context.showStatus(context.updateMode
                                       ? std::string()
                                       : platform::formatC("%s:  %d", displayName.c_str(), static_cast<int>(k)));
            // Escape is checked once per z2 candidate and ends the profile without finishing the
            // solution file.
            if (context.escapePressed && context.escapePressed())
                return kDesignEscaped;
            for (const auto& [pairZ1, pairZ2] : pairs) {
                // designPair comes first in the expression, so every pair is designed even after
                // one was found.
                found = run.designPair(pairZ1, pairZ2) || found;
                // A solution file that failed ends the profile at once, reporting its path and
                // failure.
                if (run.solutionsFile.failed()) {
                    if (context.solutionsNotWritten)
                        context.solutionsNotWritten(run.solutionsFile.path(), run.solutionsFile.writeFailure());
                    return kDesignNotWritten;
                }
            }
        }
        if (found)
            break;
    }
    // Finishing the file can fail too, and is reported as a failed write.
    if (run.solutionsFile.finish() != 0) {
        if (context.solutionsNotWritten)
            context.solutionsNotWritten(run.solutionsFile.path(), run.solutionsFile.writeFailure());
        return kDesignNotWritten;
    }
    return 0;
}

} // namespace engines
