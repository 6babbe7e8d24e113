// The candidate loop of one ribbed-belt profile: pulleys, geometry, rating, catalogue pulleys, forces.
#include "engines/ribbedcalc/design/ribbed_profile_design.h"

#include "common/message_sink.h"
#include "engines/common/pricefiles/catalog_file.h"
#include "engines/common/pricefiles/catalog_lookup.h"
#include "engines/common/pricefiles/ribbed_price_files.h"
#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "engines/common/ribbeddata/ribbed_rating.h"
#include "engines/common/ribbeddata/ribbed_tension.h"
#include "engines/common/shell/candidate_step.h"
#include "engines/common/solutions/solution_file.h"
#include "engines/common/vbeltdata/belt_helpers.h"
#include "engines/common/vbeltdata/drive_geometry.h"
#include "engines/common/vbeltdata/vbelt_rating.h"
#include "engines/ribbedcalc/design/ribbed_geometry.h"
#include "engines/ribbedcalc/design/ribbed_pulley_choice.h"
#include "platform/base/numbers.h"

#include <cmath>
#include <cstdarg>
#include <optional>

namespace engines {

namespace {

// Two diameters closer than this count as the same size, both for duplicate catalogue entries and
// for repeated pairs.
constexpr double kTolerance = 0.00001;
// A rib count above this is refused under kRibCount.
constexpr int kMaxRibs = 99;

// Rejection counters.
enum Rejection {
    // The value passed to rejectedUnder names the check that refused a candidate; run hands it to
    // countRefusal with the caller's counts.
    kServiceFactorOutOfRange = 0,
    kPulley1Diameter = 1,
    kPulley2Diameter = 2,
    kShaft1 = 3,
    kShaft2 = 4,
    kPulleyWidth = 5,
    kRatio = 6,
    kGeometry = 7,
    kShaftLoad = 8,
    kRibCount = 9,
    kBeltSpeed = 10,
};

// Message numbers of the protocol.
constexpr int kMessageDesignOf = 19;
// Message number of the protocol label printed for each drive that is written.
constexpr int kMessageSolution = 54;

// Holds the state of one profile's search. run walks the catalogue pulleys, and candidate sends
// each one through geometryAndRating, catalogPulleysAndChecks and forces in that order. Each step
// fills part of the RibbedSolution and leaves members such as z_, a_, c1_ and v_ for the steps
// after it.
class ProfileDesign {
public:
    // failedFile_ is declared before priceFiles_, so it exists before its address goes in.
    // profileData_ dereferences ribbedProfile(profile), which DesignRibbedProfile checks first.
    // in_ binds to DesignRibbedProfile's by-value copy, so the limits that geometryAndRating
    // changes stay within this profile.
    ProfileDesign(int profile, std::string_view code, RibbedInputs& in, double designPowerW,
                  const RibbedDesignTarget& target)
        : profile_(profile), code_(code), in_(in), designPower_(designPowerW), target_(target),
          context_(*target.context), priceFiles_{context_.programDirectory, context_.protocol, context_.messages,
                                                 target.priceFiles, &failedFile_},
          driven_(in.keilf ? DrivenPulley::Flat : DrivenPulley::Grooved), profileData_(*ribbedProfile(profile)) {}

    // Returns 1 when either catalogue cannot be read and 0 otherwise; solutions and counts are
    // only added to.
    int run(int& solutions, RejectionCounts& counts);

private:
    // Checks the drive of catalogue pulley k and appends it to the solutions file; nothing when it was appended.
    StepResult candidate(size_t k, int solutions);
    // Each step returns nullopt to go on or the refusal that ends the candidate.
    StepResult geometryAndRating(RibbedSolution& s);
    StepResult catalogPulleysAndChecks(RibbedSolution& s);
    StepResult forces(RibbedSolution& s);
    std::string codeText() const { return std::string(code_); }

    // A debug note: into debug.log with a line break and, unless `Box::None`, into a message box.
    enum class Box { Show, None };
    // The printf text is formatted only in debug mode.
    void debugNote(Box box, const char* format, ...) const __attribute__((format(printf, 3, 4))) {
        if (!context_.debug)
            return;
        va_list args;
        va_start(args, format);
        const std::string text = platform::vformatC(format, args);
        va_end(args);
        if (context_.debugLog) {
            context_.debugLog->write(text);
            context_.debugLog->write("\n");
        }
        if (box == Box::Show)
            common::showMessage(text);
    }

    int profile_;
    std::string_view code_;
    RibbedInputs& in_;
    double designPower_;
    const RibbedDesignTarget& target_;
    const DesignContext& context_;
    std::string failedFile_; // the price file a catalogue read could not take
    PriceFileContext priceFiles_;
    DrivenPulley driven_;
    const RibbedProfile& profileData_;
    CatalogPulleys pulleys_;
    CatalogBelts belts_;

    // Carried between iterations.
    double d1_ = 0;
    // Given to NearestRibbedDiameter with d2_; while it is Fresh, candidate skips a catalogue
    // diameter equal to the previous d1.
    DiameterWalk walk_ = DiameterWalk::Fresh;
    // The last pair that passed the ratio check; once a solution exists, the same pair again is
    // passed over.
    std::optional<std::pair<double, double>> lastPair_;

    // The candidate in work.
    double d2_ = 0, dw1_ = 0, dw2_ = 0, ia_ = 0, pd_ = 0;
    double a_ = 0, length_ = 0;
    double pnW_ = 0, c1_ = 0, c3_ = 0, v_ = 0;
    int z_ = 0;
    // True only when the rib count is not fixed; only pulley 1's catalogue choice receives it.
    bool moreRibsAllowed_ = false;
    double weight1_ = 0, weight2_ = 0;
};

bool isFlat(DrivenPulley driven) { return driven == DrivenPulley::Flat; }

int ProfileDesign::run(int& solutions, RejectionCounts& counts) {
    debugNote(Box::Show, "Auslegen Profil: %s (%d) ", codeText().c_str(), profile_);
    if (context_.protocol) {
        const std::string heading = context_.messages ? context_.messages->text(kMessageDesignOf) : std::string();
        context_.protocol->print("\n\n%s %s\n", heading.c_str(), codeText().c_str());
        context_.protocol->write(std::string(49, '-') + "\n");
    }
    // Both catalogues are needed: if either read fails, the fault is shown and no candidate of
    // this profile is tried.
    if (ReadRibbedPulleyCatalog(priceFiles_, profile_, in_.bushKind, pulleys_) != 0 ||
        ReadRibbedBeltCatalog(priceFiles_, profile_, belts_) != 0) {
        ShowCatalogFault(priceFiles_, codeText(), context_.languageCode);
        return 1;
    }
    debugNote(Box::Show, "Profil: %s Typ Scheibe: %d  Anz.Scheiben %d Anz.Riemen: %d ", codeText().c_str(),
              in_.bushKind, static_cast<int>(pulleys_.size()), static_cast<int>(belts_.size()));
    // A fixed d1 is set here and never replaced, and the loop stops after k = 0, so exactly one
    // candidate runs.
    d1_ = in_.pulley1DiameterMode == kLimitFixed ? in_.pulley1Diameter : 0.0;
    for (size_t k = 0; k < pulleys_.size() && !target_.solutionsFile.failed(); ++k) {
        if (in_.pulley1DiameterMode == kLimitFixed && k > 0)
            break;
        // candidate gets the count before this drive, both to number its debug note and to decide
        // whether a repeated pair is skipped.
        if (const StepResult refused = candidate(k, solutions))
            countRefusal(*refused, counts);
        else
            ++solutions;
    }
    return 0;
}

StepResult ProfileDesign::candidate(size_t k, int solutions) {
    // Reset for each candidate, because forces may have raised pd_ for the previous one.
    pd_ = designPower_;
    const bool pulley1Given = in_.pulley1DiameterMode == kLimitFixed;
    const bool pulley2Given = in_.pulley2DiameterMode == kLimitFixed;
    if (!pulley1Given) {
        const double c = pulleys_[k].diameter;
        if (walk_ == DiameterWalk::Fresh && std::fabs(c - d1_) < kTolerance)
            return passedOver();
        d1_ = c;
        // A given driven pulley: try the exact driving diameter where it falls below or between catalogue sizes.
        if (pulley2Given && !in_.standardPulleysOnly) {
            // For example, a given d2 of 250 at ratio 2.5 gives r = 100; with catalogue sizes 90
            // at k-1 and 112 at k, `between` holds and d1 becomes 100 instead of 112.
            const double r = in_.pulley2Diameter / in_.ratio;
            const bool belowFirst = k == 0 && r < c;
            const bool between = k > 0 && r > pulleys_[k - 1].diameter && r < c;
            if (belowFirst || between)
                d1_ = r;
        }
    }
    const double d1 = d1_;
    if (!MeetsLimitMode(d1, in_.pulley1DiameterMode, in_.pulley1Diameter))
        return rejectedUnder(kPulley1Diameter);

    if (pulley2Given) {
        d2_ = in_.pulley2Diameter;
    } else {
        // For example, ratio 2 and d1 100 give 200; with standard pulleys only,
        // NearestRibbedDiameter replaces it with a catalogue diameter.
        const double x = in_.ratio * d1;
        d2_ = x;
        if (in_.standardPulleysOnly)
            NearestRibbedDiameter(pulleys_, x, walk_, d2_);
        // Below the profile's minimum the candidate is passed over and not counted under a
        // diameter rejection.
        if (RibbedMinPulleyDiameter(profile_) > d2_)
            return passedOver();
    }
    if (!MeetsLimitMode(d2_, in_.pulley2DiameterMode, in_.pulley2Diameter))
        return rejectedUnder(kPulley2Diameter);

    if (solutions > 0 && lastPair_ && std::fabs(d1 - lastPair_->first) < kTolerance &&
        std::fabs(d2_ - lastPair_->second) < kTolerance)
        return passedOver();

    dw1_ = EffectiveDiameter(profile_, d1);
    dw2_ = EffectiveDiameter(profile_, d2_);
    debugNote(Box::Show, "Bezug: %4.1lf/%4.1lf    Wirk: %4.1lf/%4.1lf ", d1, d2_, dw1_, dw2_);

    // For example, dw1 100 and dw2 250 with a flat-pulley allowance of 5 give (250 + 5) / 100 =
    // 2.55.
    ia_ = isFlat(driven_) ? (dw2_ + profileData_.flatPulleyAllowanceMm) / dw1_ : dw2_ / dw1_;
    if (!(pulley1Given && pulley2Given)) {
        // The speed 2 limits widen the ratio band; a limit of 0 leaves its side open.
        const double n1 = in_.speed1;
        // For example, n1 1450 with ratioMin 2.0 and speed2Min 1000 gives low = min(2.0, 1.45) =
        // 1.45; ratioMax 3.0 with speed2Max 400 gives high = max(3.0, 3.625) = 3.625.
        const double low = std::min(in_.ratioMin, n1 / in_.speed2Min);
        const double high = std::max(in_.ratioMax, n1 / in_.speed2Max);
        if (ia_ < low || ia_ > high)
            return rejectedUnder(kRatio);
    }
    debugNote(Box::Show, "vorlaeufig passende Scheibenkomination: %3.0lf - %3.0f\nDrehzahl n1: %4.0lf  n2: %4.0lf", d1,
              d2_, in_.speed1, in_.speed1 / ia_);
    // Recorded before the steps run, so a pair refused by a later step is still skipped when it
    // comes again.
    lastPair_ = std::make_pair(d1, d2_);

    RibbedSolution s;
    s.dw1 = d1;
    s.dw2 = d2_;
    s.n1a = in_.speed1;
    s.n2a = in_.speed1 / ia_;
    s.ieff = ia_;
    // The order is required: catalogPulleysAndChecks uses z_ and a_ from geometryAndRating, and
    // forces uses c2Res and the final z_.
    for (const auto step :
         {&ProfileDesign::geometryAndRating, &ProfileDesign::catalogPulleysAndChecks, &ProfileDesign::forces})
        if (StepResult refused = (this->*step)(s))
            return refused;

    s.section = profile_;
    s.sectionCode = codeText();
    s.designPower = pd_;
    // The pulley weights come from catalogPulleysAndChecks and length_ from geometryAndRating.
    s.gewic = DriveWeight(weight1_, weight2_, RibbedMassPerMetre(profile_), length_, z_);
    // A drive with a value that is not finite is neither written nor counted as a solution.
    if (!hasFiniteValues(s))
        return rejectedUnder(kGeometry);
    if (context_.protocol) {
        const std::string label = context_.messages ? context_.messages->text(kMessageSolution) : std::string();
        context_.protocol->print("%s:  d1:%3.0lfmm  d2:%3.0lfmm   l:%5.0lfmm\n", label.c_str(), d1, d2_, length_);
    }
    debugNote(Box::Show, "%d. Loesung: Profil: %d AnzRiemen: %d", solutions + 1, profile_, z_);
    // A solutions file that cannot be written stops the search (the engine reports it); the drive is lost.
    if (AppendRibbedSolution(s, target_.solutionsFile) != 0)
        return passedOver();
    return std::nullopt;
}

StepResult ProfileDesign::geometryAndRating(RibbedSolution& s) {
    const double d1 = d1_, d2 = d2_;
    double a = in_.centreDistance;
    // Status 0 estimates a = 1.35 (d1 + d2), for example 1.35 × 350 = 472.5, and opens the
    // centre-distance limits in in_, which stays that way for the rest of this profile.
    if (in_.centreDistanceStatus == 0) {
        a = 1.35 * (d1 + d2);
        in_.centreDistanceMin = 0;
        in_.centreDistanceMax = 1e10;
    }
    const double lth = RibbedBeltLength(d1, d2, a, driven_, profile_);
    s.theoreticalLength = lth;
    debugNote(Box::None, "theor. Riemenl\xE4nge  %5.1lf ", lth);

    // The belt length is either the fixed input, the nearest standard catalogue length, or the
    // theoretical length itself; each path takes its price from the catalogue.
    if (in_.beltLengthMode == kLimitFixed) {
        length_ = in_.beltLength;
        s.beltPrice = FindCatalogLength(belts_, length_).price;
    } else if (in_.standardLengthsOnly) {
        const CatalogLength choice = NearestStandardLength(belts_, lth);
        length_ = choice.length;
        s.beltPrice = choice.price;
    } else {
        length_ = lth;
        s.beltPrice = FindCatalogLength(belts_, lth).price;
    }
    s.lwst = length_;

    // Recomputed from the chosen length, so a differs from the estimate whenever the length was
    // fixed or rounded to a standard.
    a_ = RibbedCentreDistance(length_, d1, d2, driven_, profile_);
    s.anom = a_;
    // Written so that a centre distance that is not a number (a belt too short) is refused too.
    if (!((d1 + d2) / 2.0 < a_))
        return rejectedUnder(kGeometry);
    const XYAllowance xy = RibbedSelectXY(profile_, length_);
    s.x = xy.x;
    s.y = xy.y;
    if (a_ < in_.centreDistanceMin || a_ > in_.centreDistanceMax)
        return rejectedUnder(kGeometry);
    debugNote(Box::Show, "Geometrie OK: d %3.0lf-%3.0lf Riemen-L\xE4nge: %4.0lf  a: %4.1lf", d1, d2, length_, a_);

    // A missing arc or length factor, or a length factor that is not positive, refuses the drive
    // under geometry.
    const std::optional<double> c1 = ArcFactor(d1, d2, a_, isFlat(driven_) ? DriveShape::VFlat : DriveShape::VGrooved);
    const std::optional<double> c3 = RibbedLengthFactor(profile_, length_);
    if (!c1 || !c3 || *c3 <= 0.0)
        return rejectedUnder(kGeometry);
    c1_ = *c1;
    c3_ = *c3;
    s.c1 = c1_;
    s.c3 = c3_;

    v_ = BeltSpeed(dw1_, in_.speed1);
    s.v = v_;
    // The belt-speed check is skipped only when the first processing mode and svmax are both set;
    // otherwise the limit is 1.2 times the profile maximum, so a maximum of 30 refuses speeds
    // above 36.
    const bool speedLimitOff = context_.firstProcessingMode && target_.flags.svmax;
    if (!speedLimitOff && 1.2 * RibbedMaxBeltSpeed(profile_) < v_)
        return rejectedUnder(kBeltSpeed);

    const bool ratedAtEffective = profileData_.ratingDiameter == RatingDiameter::Effective;
    std::optional<double> pn;
    // The power is rated at the smaller pulley: when d1 > d2, d2 is used with speed n1 / ia and
    // ratio 1 / ia.
    if (d1 <= d2) {
        debugNote(Box::Show, "Berechnung Nennleistung  v:%4.2lf  n:%5.0lf  d:%3.0lf i: %4.3lf", v_, in_.speed1, d1,
                  ia_);
        pn = RibbedNominalPower(in_.laufz, profile_, in_.speed1, ratedAtEffective ? dw1_ : d1, ia_);
    } else {
        debugNote(Box::Show, "D2 klein! Berechnung Nennleistung  v:%4.2lf  n:%5.0lf  d:%3.0lf i: %4.3lf", v_,
                  in_.speed1 / ia_, d2, 1.0 / ia_);
        pn = RibbedNominalPower(in_.laufz, profile_, in_.speed1 / ia_, ratedAtEffective ? dw2_ : d2, 1.0 / ia_);
    }
    // A rib that carries no power at this speed: refused with the belt speed.
    if (!pn)
        return rejectedUnder(kBeltSpeed);
    pnW_ = *pn;
    s.PN = pnW_ * 0.001;

    // For example, pd 7000 W, pn 1000 W, c3 1.0 and c1 0.95 give about 7.37, which RoundUpCount
    // then turns into the rib count unless the count is fixed.
    const double zr = pd_ / (pnW_ * c3_ * c1_);
    s.nr = zr;
    const bool ribsGiven = in_.beltCountMode == kLimitFixed;
    const double ribs = ribsGiven ? in_.beltCount : RoundUpCount(zr);
    moreRibsAllowed_ = !ribsGiven;
    // Compared as a number first: a count that is not finite must not become an int.
    if (!(ribs <= kMaxRibs) || (in_.beltCountMode == kLimitMinimum && ribs < in_.beltCount) ||
        (in_.beltCountMode == kLimitMaximum && ribs > in_.beltCount))
        return rejectedUnder(kRibCount);
    z_ = static_cast<int>(ribs);
    debugNote(Box::Show, "Anzahl Riemen berechnet: %3.1lf  gerundet %3.1lf gewaehlt: %d  (Pb: %4.1lf)", zr,
              RoundUpCount(zr), z_, pd_);
    return std::nullopt;
}

StepResult ProfileDesign::catalogPulleysAndChecks(RibbedSolution& s) {
    const double d1 = d1_, d2 = d2_;
    // At most two passes: when the resulting service factor falls outside the band, one more rib
    // is tried once, and a second miss is refused under kServiceFactorOutOfRange.
    for (bool retried = false;; retried = true) {
        ChosenRibbedPulley p1, p2;
        const int missing1 = ChooseRibbedPulley(priceFiles_, pulleys_, in_.bushKind, d1, z_,
                                                moreRibsAllowed_ ? MoreRibs::Allowed : MoreRibs::NotAllowed, p1,
                                                context_.debug ? context_.debugLog : nullptr);
        const int missing2 = ChooseRibbedPulley(priceFiles_, pulleys_, in_.bushKind, d2, z_, MoreRibs::NotAllowed, p2,
                                                context_.debug ? context_.debugLog : nullptr);
        // A missing catalogue pulley is refused only with standard pulleys only; otherwise the
        // checks go on with whatever p1 and p2 hold.
        if (missing1 || missing2) {
            debugNote(Box::Show, "KEINE KatalogScheiben %3.0lf - %3.0lf Rillen %d gefunden!", d1, d2, z_);
            if (in_.standardPulleysOnly)
                return rejectedUnder(kRibCount);
        }
        double b = RibbedPulleyWidth(profile_, z_);
        // On a flat driven pulley the width grows by an addition that depends on the centre
        // distance.
        if (isFlat(driven_))
            b += RibbedFlatWidthAddition(a_);
        if (!MeetsLimitMode(b, in_.pulleyWidthMode, in_.pulleyWidthLimit))
            return rejectedUnder(kPulleyWidth);
        s.b2 = b;
        if (!RibbedBoreFits(in_.shaft1DiameterMode, in_.shaft1Diameter, p1.bores))
            return rejectedUnder(kShaft1);
        if (!RibbedBoreFits(in_.shaft2DiameterMode, in_.shaft2Diameter, p2.bores))
            return rejectedUnder(kShaft2);
        if (isFlat(driven_))
            p2.designation = FlatPulleyDesignation(code_, d2, b);

        // For example, 8 ribs × 1000 W × 1.0 × 0.95 over 5000 W gives 1.52; a fixed rib count
        // accepts any value.
        const double c2r = z_ * pnW_ * c3_ * c1_ / in_.power;
        s.c2Res = c2r;
        s.ribbedValue1 = p1.bores[0];
        s.ribbedValue2 = p2.bores[0];
        s.pulley1Designation = p1.designation;
        s.pulley1Price = p1.price;
        s.bush1Code = p1.bushCode;
        s.bush1Price = p1.bushPrice;
        s.pulley2Designation = p2.designation;
        s.pulley2Price = p2.price;
        s.bush2Code = p2.bushCode;
        s.bush2Price = p2.bushPrice;
        weight1_ = p1.weight;
        weight2_ = p2.weight;
        s.z = z_;
        if (in_.beltCountMode == kLimitFixed || (c2r >= in_.c2Min && c2r <= in_.c2Max))
            return std::nullopt;
        if (retried)
            return rejectedUnder(kServiceFactorOutOfRange);
        ++z_;
    }
}

StepResult ProfileDesign::forces(RibbedSolution& s) {
    const double power = in_.power;
    double c2u = in_.serviceFactor;
    // Only a positive, finite c2Res lets the loop end. For example, c2u 1.0 and c2Res 1.5 are
    // raised in 0.05 steps until the quotient reaches 0.8, at about 1.2, and pd_ follows each
    // step.
    if (target_.flags.sc2 && s.c2Res > 0.0 && std::isfinite(s.c2Res)) {
        while (c2u / s.c2Res < 0.8) {
            c2u += 0.05;
            pd_ = c2u * power;
        }
    }
    s.serviceFactorUsed = c2u;
    s.fb = v_ * 2000.0 / length_;
    const double k = isFlat(driven_) ? 2.25 : 2.03;
    // Per-rib tension: a speed term from the profile's k factor plus a power term; k is 2.25 for a
    // flat and 2.03 for a grooved driven pulley.
    const double tr = RibbedKFactor(profile_) * Square(v_) + (k - c1_) * pd_ * 0.5 / (z_ * v_ * c1_);
    s.Fp = z_ * RibbedTestForce(profile_);
    const double beta = ArcOfContact(d1_, d2_, a_);
    // Converts the arc of contact from radians to degrees; the radian value is kept for the sine
    // and the dynamic load.
    s.beta = beta * 57.29577866666166;
    const double sinHalf = std::sin(beta / 2.0);
    // Static shaft load 2 · z · tr · sin(beta / 2); it must meet the shaft-load limit mode before
    // the remaining forces are filled in.
    s.sa = 2.0 * z_ * tr * sinHalf;
    if (!MeetsLimitMode(s.sa, in_.shaftLoadMode, in_.shaftLoadLimit))
        return rejectedUnder(kShaftLoad);
    s.sadyn = DynamicShaftLoad(pd_, v_, c1_, beta);
    constexpr double kInstallation = 1.3;
    // Below a tension of 10 no deflection is computed, and the test force is cleared with it.
    if (tr < 10.0) {
        s.Ea = s.EaEin = s.Fp = 0.0;
    } else {
        s.Ea = RibbedDeflectionPer100(profile_, tr) * sinHalf * a_ * 0.01;
        // The installation values use 1.3 times the running tension, here and for REin.
        s.EaEin = RibbedDeflectionPer100(profile_, kInstallation * tr) * sinHalf * a_ * 0.01;
    }
    // The test force is the force of the deflection test: where the profile's table gives no deflection for the
    // tension (above its last step), there is no test to make, and a force alone would read as one.
    if (s.Ea == 0.0)
        s.Fp = 0.0;
    s.R = 1000.0 * RibbedRValue(profile_, tr);
    s.REin = 1000.0 * RibbedRValue(profile_, kInstallation * tr);
    const double m = RibbedMassPerMetre(profile_);
    // Span length a · sin(beta / 2); the frequency uses the total tension z · tr and the mass z ·
    // m of all ribs.
    s.ltrum = a_ * sinHalf;
    s.T = z_ * tr;
    s.f = SpanFrequency(s.T, z_ * m, s.ltrum);
    return std::nullopt;
}

} // namespace

// The design power is received and not used; an unknown profile number counts as admissible.
int CheckProfileLimits(int profile, double, double speed1Rpm) {
    const RibbedProfile* p = ribbedProfile(profile);
    if (p && speed1Rpm > p->speedLimitRpm)
        return kSpeedAboveProfileLimit;
    return kProfileAdmissible;
}

int DesignRibbedProfile(int profile, std::string_view code, RibbedInputs inputs, double designPowerW, int& solutions,
                        RejectionCounts& counts, const RibbedDesignTarget& target) {
    // Returns 1 before constructing ProfileDesign, whose constructor dereferences both the profile
    // data and the context.
    if (!ribbedProfile(profile) || !target.context)
        return 1;
    ProfileDesign design(profile, code, inputs, designPowerW, target);
    return design.run(solutions, counts);
}

} // namespace engines
