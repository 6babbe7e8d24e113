// The design of one V-belt section.
#include "engines/vbeltcalc/design/section_design.h"

#include "common/message_sink.h"
#include "engines/common/pricefiles/catalog_file.h"
#include "engines/common/pricefiles/catalog_lookup.h"
#include "engines/common/pricefiles/vbelt_price_files.h"
#include "engines/common/shell/candidate_step.h"
#include "engines/common/shell/input_check.h"
#include "engines/common/solutions/solution_file.h"
#include "engines/common/solutions/solution_format.h"
#include "engines/common/vbeltdata/belt_helpers.h"
#include "engines/common/vbeltdata/drive_geometry.h"
#include "engines/common/vbeltdata/vbelt_allowances.h"
#include "engines/common/vbeltdata/vbelt_rating.h"
#include "engines/common/vbeltdata/vbelt_section_data.h"
#include "engines/common/vbeltdata/vbelt_tension.h"
#include "engines/common/vbeltdata/vbelt_units.h"
#include "engines/vbeltcalc/design/catalog_pulley_choice.h"
#include "engines/vbeltcalc/design/design_trace.h"
#include "engines/vbeltcalc/design/vbelt_geometry.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

#include <cmath>
#include <string>

namespace engines {

namespace {

constexpr double kSameSize = 0.00001;
constexpr int kMaxBelts = 99;
constexpr int kSectionHeadingMessage = 19;
constexpr int kSolutionMessage = 54;

// The sections whose solutions carry their pulleys' outside diameters: mm added to both diameters.
double bandedDiameterAddition(int section) {
    switch (section) {
    case 49:
        return 3;
    case 50:
        return 4;
    case 51:
        return 6;
    case 52:
        return 9;
    default:
        return 0;
    }
}

// Whether z meets the number-of-belts limits.
bool beltCountAllowed(int z, const VBeltInputs& in) {
    if (z > kMaxBelts)
        return false;
    if (in.beltCountMode == kLimitMinimum && z < in.beltCount)
        return false;
    if (in.beltCountMode == kLimitMaximum && z > in.beltCount)
        return false;
    return true;
}

// One candidate drive while the steps check it: the driving diameter it starts from and what the steps found.
struct Candidate {
    double d1 = 0;           // driving pulley, mm
    double designPowerW = 0; // raised by the service factor rule of `sc2`
    double d2 = 0;           // driven pulley, mm
    double ia = 0;           // ratio
    double length = 0;       // belt length, mm
    double a = 0;            // centre distance, mm
    double c1 = 0;           // arc factor
    double c3 = 0;           // length factor
    double v = 0;            // belt speed, m/s
    double pn = 0;           // nominal power of one belt, W
    int z = 0;               // number of belts
    bool moreGroovesAllowed = false;
    ChosenPulley pulley1;
    ChosenPulley pulley2;
    double width = 0; // pulley width, mm
    double c2r = 0;   // resulting service factor
    VBeltSolution s;
};

class SectionDesigner {
public:
    SectionDesigner(int section, int group, std::string_view code, VBeltInputs& in, double designPowerW, int& solutions,
                    RejectionCounts& counts, const VBeltPass& pass)
        : section_(section), group_(group), code_(code), in_(in), designPowerW_(designPowerW), solutions_(solutions),
          counts_(counts), pass_(pass), ctx_(pass.context), trace_(ctx_.debug, ctx_.debugLog),
          form_(in.keilf != 0 ? DriveForm::Flat : DriveForm::VGrooved), solutionsFile_(pass.solutionsFile) {}

    int run();

private:
    bool readCatalogues();
    // d1 for iteration k; false when the iteration is skipped.
    bool chooseDrivingDiameter(size_t k, double& d1);
    // Checks the drive with driving pulley d1 step by step and appends it to the solutions file when every step
    // lets it pass; else counts it under the step's rejection.
    void tryDrive(double d1);

    // The steps, in order.
    StepResult pulleyDiameters(Candidate& c);
    StepResult speeds(Candidate& c);
    StepResult beltLength(Candidate& c);
    StepResult centreDistance(Candidate& c);
    StepResult factorsAndBeltSpeed(Candidate& c);
    StepResult beltCount(Candidate& c);
    StepResult cataloguePulleys(Candidate& c);
    StepResult forces(Candidate& c);
    StepResult solutionRecord(Candidate& c);

    void append(const Candidate& c);
    bool flat() const { return form_ == DriveForm::Flat; }
    void protocol(const std::string& text) {
        if (ctx_.protocol)
            ctx_.protocol->write(text);
    }
    std::string message(int number) const { return ctx_.messages ? ctx_.messages->text(number) : std::string(); }

    int section_;
    int group_;
    std::string code_;
    VBeltInputs& in_;
    double designPowerW_;
    int& solutions_;
    RejectionCounts& counts_;
    const VBeltPass& pass_;
    const DesignContext& ctx_;
    DesignTrace trace_;
    DriveForm form_;
    SolutionsFile& solutionsFile_;
    CatalogPulleys pulleys_;
    CatalogBelts belts_;
};

bool SectionDesigner::readCatalogues() {
    std::string failedFile;
    const PriceFileContext files{ctx_.programDirectory, ctx_.protocol, ctx_.messages, &pass_.priceFiles, &failedFile};
    if (ReadPulleyCatalog(files, section_, in_.bushKind, pulleys_) != 0 ||
        ReadBeltCatalog(files, section_, group_, belts_) != 0) {
        ShowCatalogFault(files, code_, ctx_.languageCode);
        return false;
    }
    return true;
}

bool SectionDesigner::chooseDrivingDiameter(size_t k, double& d1) {
    const double c = pulleys_[k].diameter;
    if (std::fabs(c - d1) < kSameSize)
        return false; // lines of the same diameter give one candidate
    d1 = c;
    if (in_.pulley2DiameterMode == kLimitFixed && in_.standardPulleysOnly == 0) {
        // The exact driving diameter for the given driven pulley, tried in place of the catalogue size above it.
        const double r = in_.pulley2Diameter / in_.ratio;
        if ((k == 0 && r < c) || (k > 0 && pulleys_[k - 1].diameter < r && r < c))
            d1 = r;
    }
    return MinPulleyDiameter(section_) <= d1;
}

int SectionDesigner::run() {
    trace_.printLine("Auslegen Profil: %s (%d) Gruppe: %d ", code_.c_str(), section_, group_);
    protocol(platform::formatC("\n\n%s %s\n", message(kSectionHeadingMessage).c_str(), code_.c_str()));
    protocol(std::string(49, '-') + "\n");
    if (!readCatalogues())
        return 1;
    if (trace_.active())
        trace_.lineAndBox(platform::formatC("Profil: %s Typ Scheibe: %d  Anz.Scheiben %d Anz.Riemen: %d ",
                                            code_.c_str(), in_.bushKind, static_cast<int>(pulleys_.size()),
                                            static_cast<int>(belts_.size())));
    if (in_.pulley1DiameterMode == kLimitFixed) {
        // A given driving pulley is the only candidate; the smallest-diameter rule does not apply to it.
        if (!pulleys_.empty())
            tryDrive(in_.pulley1Diameter);
        return 0;
    }
    double d1 = 0;
    for (size_t k = 0; k < pulleys_.size() && !solutionsFile_.failed(); ++k)
        if (chooseDrivingDiameter(k, d1))
            tryDrive(d1);
    return 0;
}

void SectionDesigner::tryDrive(double d1) {
    using Step = StepResult (SectionDesigner::*)(Candidate&);
    static constexpr Step kSteps[] = {
        &SectionDesigner::pulleyDiameters,     &SectionDesigner::speeds,
        &SectionDesigner::beltLength,          &SectionDesigner::centreDistance,
        &SectionDesigner::factorsAndBeltSpeed, &SectionDesigner::beltCount,
        &SectionDesigner::cataloguePulleys,    &SectionDesigner::forces,
        &SectionDesigner::solutionRecord,
    };
    Candidate c;
    c.d1 = d1;
    c.designPowerW = designPowerW_;
    for (const Step step : kSteps) {
        if (const StepResult refused = (this->*step)(c)) {
            countRefusal(*refused, counts_);
            return;
        }
    }
    append(c);
}

// The driven pulley for d1, both within their limits; a driven pulley below the section's smallest is passed over.
StepResult SectionDesigner::pulleyDiameters(Candidate& c) {
    if (!MeetsLimitMode(c.d1, in_.pulley1DiameterMode, in_.pulley1Diameter))
        return rejectedUnder(rejection::kPulley1Diameter);
    if (in_.pulley2DiameterMode == kLimitFixed) {
        c.d2 = in_.pulley2Diameter;
    } else {
        c.d2 = in_.ratio * c.d1;
        if (in_.standardPulleysOnly != 0)
            c.d2 = NearestCatalogDiameter(pulleys_, c.d2);
        if (MinPulleyDiameter(section_) > c.d2)
            return passedOver();
    }
    if (!MeetsLimitMode(c.d2, in_.pulley2DiameterMode, in_.pulley2Diameter))
        return rejectedUnder(rejection::kPulley2Diameter);
    return std::nullopt;
}

// The ratio and the driven speed within its limits (unless both pulleys are given).
StepResult SectionDesigner::speeds(Candidate& c) {
    const double n1 = in_.speed1;
    c.ia = flat() ? (c.d2 + FlatPulleyAllowance(section_)) / c.d1 : c.d2 / c.d1;
    if (flat() && c.ia < 3 && !ctx_.firstProcessingMode)
        return rejectedUnder(rejection::kSpeed2);
    if (!(in_.pulley1DiameterMode == kLimitFixed && in_.pulley2DiameterMode == kLimitFixed)) {
        const double n2 = n1 / c.ia;
        if (n2 < in_.speed2Min || n2 > in_.speed2Max)
            return rejectedUnder(rejection::kSpeed2);
    }
    trace_.printLine("vorlaeufig passende Scheibenkomination: %3.0lf - %3.0f\nDrehzahl n1: %4.0lf  n2: %4.0lf", c.d1,
                     c.d2, n1, n1 / c.ia);
    c.s.dw1 = c.d1;
    c.s.dw2 = c.d2;
    c.s.n1a = n1;
    c.s.n2a = n1 / c.ia;
    c.s.ieff = c.ia;
    return std::nullopt;
}

// The belt length: given, the standard length nearest the theoretical one, or the catalogue length for it.
StepResult SectionDesigner::beltLength(Candidate& c) {
    double a = in_.centreDistance;
    if (in_.centreDistanceStatus == 0) {
        a = 1.35 * (c.d1 + c.d2);
        in_.centreDistanceMin = 0;
        in_.centreDistanceMax = 1e10;
    }
    const double lth = TheoreticalBeltLength(c.d1, c.d2, a, form_, section_);
    c.s.theoreticalLength = lth;
    trace_.printLine("theor. Riemenlänge  %5.1lf ", lth);

    const LengthRange range = BeltLengthRange(belts_);
    CatalogLength belt;
    if (in_.beltLengthMode == kLimitFixed)
        belt = FindCatalogLength(belts_, GivenBeltLength(in_, section_));
    else if (in_.standardLengthsOnly != 0)
        belt = NearestStandardLength(belts_, lth);
    else
        belt = FindCatalogLength(belts_, lth);
    c.length = belt.length;
    c.s.lwst = c.length;
    c.s.beltPrice = belt.price;
    c.s.beltText = belt.text;
    // A centre distance too short for the pulleys has no belt length.
    if (!std::isfinite(c.length))
        return rejectedUnder(rejection::kGeometry);
    if (!ctx_.firstProcessingMode && (c.length < range.minimum || c.length > range.maximum))
        return rejectedUnder(rejection::kGeometry);
    return std::nullopt;
}

// The centre distance of that belt, with its take-up and fitting allowances within the limits.
StepResult SectionDesigner::centreDistance(Candidate& c) {
    c.a = CentreDistanceFromLength(c.length, c.d1, c.d2, form_, section_);
    c.s.anom = c.a;
    if (!((c.d1 + c.d2) / 2 < c.a))
        return rejectedUnder(rejection::kGeometry);
    const XYAllowance xy = SelectXYRow(section_, c.length);
    c.s.x = xy.x;
    c.s.y = xy.y;
    if (c.a - xy.y < in_.centreDistanceMin || c.a + xy.x > in_.centreDistanceMax)
        return rejectedUnder(rejection::kGeometry);
    if (trace_.active())
        trace_.lineAndBox(platform::formatC("Geometrie OK: d %3.0lf-%3.0lf Riemen-Länge: %4.0lf  a: %4.1lf", c.d1, c.d2,
                                            c.length, c.a));
    return std::nullopt;
}

// The arc and length factors, and the belt speed below the section's limit.
StepResult SectionDesigner::factorsAndBeltSpeed(Candidate& c) {
    const auto arcFactor = ArcFactor(c.d1, c.d2, c.a, flat() ? DriveShape::VFlat : DriveShape::VGrooved);
    const auto lengthFactor = LengthFactor(section_, c.length);
    if (!arcFactor || !lengthFactor)
        return rejectedUnder(rejection::kGeometry);
    c.c1 = *arcFactor;
    c.c3 = *lengthFactor;
    c.s.c1 = c.c1;
    c.s.c3 = c.c3;

    c.v = BeltSpeed(c.d1, in_.speed1);
    c.s.v = c.v;
    const bool speedLimitOff = (ctx_.firstProcessingMode || pass_.flags.secondProcessingMode) && pass_.flags.svmax;
    if (!speedLimitOff && 1.2 * MaxBeltSpeed(section_) < c.v)
        return rejectedUnder(rejection::kBeltSpeed);
    return std::nullopt;
}

// The nominal power of one belt at the smaller pulley and the number of belts within its limits.
StepResult SectionDesigner::beltCount(Candidate& c) {
    const double n1 = in_.speed1;
    std::optional<double> rated;
    if (c.d1 <= c.d2) {
        rated = NominalPower(in_.laufz, section_, n1, c.d1, c.ia);
        trace_.printLine("Berechnung Nennleistung  v:%4.2lf  n:%5.0lf  d:%3.0lf i: %4.3lf", c.v, n1, c.d1, c.ia);
    } else {
        rated = NominalPower(in_.laufz, section_, n1 / c.ia, c.d2, 1 / c.ia);
        trace_.printLine("D2 klein! Berechnung Nennleistung  v:%4.2lf  n:%5.0lf  d:%3.0lf i: %4.3lf", c.v, n1 / c.ia,
                         c.d2, 1 / c.ia);
    }
    // Without a rating there is no number of belts.
    if (!rated)
        return rejectedUnder(rejection::kBeltCount);
    c.pn = *rated;
    c.s.PN = c.pn * 0.001;

    const double zr = c.designPowerW / (c.pn * c.c3 * c.c1);
    c.s.nr = zr;
    const double rounded = RoundUpCount(zr);
    if (in_.beltCountMode != kLimitFixed && !(rounded <= kMaxBelts))
        return rejectedUnder(rejection::kBeltCount);
    c.z = in_.beltCountMode == kLimitFixed ? in_.beltCount : static_cast<int>(rounded);
    c.moreGroovesAllowed = in_.beltCountMode != kLimitFixed;
    if (!beltCountAllowed(c.z, in_))
        return rejectedUnder(rejection::kBeltCount);
    if (trace_.active())
        trace_.lineAndBox(
            platform::formatC("Anzahl Riemen berechnet: %4.2lf  gerundet %4.2lf gewaehlt: %d ", zr, rounded, c.z));
    return std::nullopt;
}

// Catalogue pulleys for z belts, their width and bores within the limits, and the resulting service factor
// within its limits (one more belt tried once when it is not).
StepResult SectionDesigner::cataloguePulleys(Candidate& c) {
    for (bool retried = false;; retried = true) {
        const int missing1 = ChooseCatalogPulley(group_, section_, pulleys_, in_.bushKind, c.d1, c.z,
                                                 c.moreGroovesAllowed, pass_.bushes, trace_, c.pulley1);
        const int missing2 = ChooseCatalogPulley(group_, section_, pulleys_, in_.bushKind, c.d2, c.z, false,
                                                 pass_.bushes, trace_, c.pulley2);
        if (missing1 != 0 || missing2 != 0) {
            trace_.printLine("KEINE KatalogScheiben %3.0lf - %3.0lf Rillen %d gefunden!", c.d1, c.d2, c.z);
            if (in_.standardPulleysOnly != 0)
                return rejectedUnder(rejection::kBeltCount);
        }
        // A pulley with more grooves, or the belt added below, must still meet the user's number of belts.
        if (!beltCountAllowed(c.z, in_))
            return rejectedUnder(rejection::kBeltCount);
        c.width = PulleyWidth(section_, c.z) + (flat() ? FlatPulleyWidthAllowance(section_, c.a) : 0.0);
        if (!MeetsLimitMode(c.width, in_.pulleyWidthMode, in_.pulleyWidthLimit))
            return rejectedUnder(rejection::kPulleyWidth);
        if (!FormatBoreText(section_, in_.bushKind, in_.shaft1DiameterMode, in_.shaft1Diameter, c.pulley1.bores,
                            c.pulley1.designation, trace_))
            return rejectedUnder(rejection::kShaft1);
        if (!FormatBoreText(section_, in_.bushKind, in_.shaft2DiameterMode, in_.shaft2Diameter, c.pulley2.bores,
                            c.pulley2.designation, trace_))
            return rejectedUnder(rejection::kShaft2);
        if (flat()) {
            const size_t dash = c.pulley2.designation.find('-');
            if (dash != std::string::npos)
                c.pulley2.designation = c.pulley2.designation.substr(0, dash) + platform::formatC(" x %.0lf", c.width);
        }
        c.c2r = c.z * c.pn * c.c3 * c.c1 / in_.power;
        trace_.printLine("resultierender C2-Faktor: %4.3lf  (%4.3lf - %4.3lf", c.c2r, in_.c2Min, in_.c2Max);
        if (in_.beltCountMode == kLimitFixed || (c.c2r >= in_.c2Min && c.c2r <= in_.c2Max))
            break;
        if (retried)
            return rejectedUnder(rejection::kServiceFactor);
        ++c.z;
    }
    c.s.z = c.z;
    c.s.b2 = c.width;
    c.s.c2Res = c.c2r;
    return std::nullopt;
}

// Tension, shaft load within its limit, deflection, test force and span frequency.
StepResult SectionDesigner::forces(Candidate& c) {
    double c2u = in_.serviceFactor;
    if (pass_.flags.sc2 && std::isfinite(c.c2r) && c.c2r > 0) {
        while (c2u / c.c2r < 0.8) {
            c2u += 0.05;
            c.designPowerW = c2u * in_.power;
        }
    }
    VBeltSolution& s = c.s;
    s.serviceFactorUsed = c2u;

    const double v = c.v;
    s.fb = v * 2000 / c.length;
    const double k = flat() ? 2.25 : 2.02;
    const double tension = KFactor(section_) * v * v + (k - c.c1) * c.designPowerW * 0.5 / (c.z * v * c.c1);
    s.T = tension;
    s.Fp = TestForce(section_);
    const double beta = ArcOfContact(c.d1, c.d2, c.a);
    s.beta = beta * 57.29577866666166;
    const double halfArcSine = std::sin(beta / 2);
    s.sa = 2 * c.z * tension * halfArcSine;
    if (!MeetsLimitMode(s.sa, in_.shaftLoadMode, in_.shaftLoadLimit))
        return rejectedUnder(rejection::kShaftLoad);
    s.sadyn = DynamicShaftLoad(c.designPowerW, v, c.c1, beta);

    const double installation = group_ == 4 || group_ == 5 ? 1.05 : 1.3;
    if (tension < 100) {
        s.Ea = 0;
        s.EaEin = 0;
        s.Fp = 0;
    } else {
        s.Ea = DeflectionPer100(section_, tension) * halfArcSine * c.a * 0.01;
        s.EaEin = DeflectionPer100(section_, installation * tension) * halfArcSine * c.a * 0.01;
    }
    s.R = RValue(section_, tension);
    s.REin = s.R <= 0.00001 ? 0 : RValue(section_, installation * tension);
    s.ltrum = c.a * halfArcSine;
    s.f = SpanFrequency(tension, BeltMassPerMetre(section_), s.ltrum);
    return std::nullopt;
}

// The rest of the solution record, in the section's units; a drive with a value that is not finite is neither
// written nor counted, as a solution or as a rejection of the geometry.
StepResult SectionDesigner::solutionRecord(Candidate& c) {
    VBeltSolution& s = c.s;
    s.section = section_;
    s.group = group_;
    s.sectionCode = code_;
    s.designPower = c.designPowerW;
    s.pulley1Designation = c.pulley1.designation;
    s.pulley2Designation = c.pulley2.designation;
    s.bush1Code = c.pulley1.bushCode;
    s.bush2Code = c.pulley2.bushCode;
    s.pulley1Price = c.pulley1.price;
    s.pulley2Price = c.pulley2.price;
    s.bush1Price = c.pulley1.bushPrice;
    s.bush2Price = c.pulley2.bushPrice;
    s.gewic = DriveWeight(c.pulley1.weight, c.pulley2.weight, BeltMassPerMetre(section_), c.length, c.z);
    s.dw1 += bandedDiameterAddition(section_);
    s.dw2 += bandedDiameterAddition(section_);
    SolutionToImperial({section_, s.dw1,  s.dw2,   s.theoreticalLength, s.lwst, s.ltrum, s.anom,  s.v, s.T,
                        s.Fp,     s.sa,   s.sadyn, s.designPower,       s.PN,   s.Ea,    s.EaEin, s.R, s.REin,
                        s.b2,     s.gewic},
                       ChooseVBeltUnits(in_.sectionFlags));
    if (!hasFiniteValues(s))
        return passedOver();
    return std::nullopt;
}

void SectionDesigner::append(const Candidate& c) {
    protocol(platform::formatC("%s:  d1:%3.0lfmm  d2:%3.0lfmm   l:%5.0lfmm\n", message(kSolutionMessage).c_str(), c.d1,
                               c.d2, c.length));
    if (trace_.active())
        trace_.lineAndBox(platform::formatC("%d. Loesung: Profil: %d Gruppe: %d  AnzRiemen: %d", solutions_ + 1,
                                            section_, group_, c.z));
    // A solutions file that cannot be written stops the search (the engine reports it); the drive is lost.
    if (AppendSolution(c.s, solutionsFile_) != 0)
        return;
    ++solutions_;
}

} // namespace

int DesignBeltType(int section, int group, std::string_view code, VBeltInputs inputs, double designPowerW,
                   int& solutions, RejectionCounts& counts, const VBeltPass& pass) {
    SectionDesigner designer(section, group, code, inputs, designPowerW, solutions, counts, pass);
    return designer.run();
}

} // namespace engines
