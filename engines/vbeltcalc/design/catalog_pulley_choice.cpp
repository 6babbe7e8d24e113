// Choosing the catalogue pulleys of a V-belt drive and their order designations.
#include "engines/vbeltcalc/design/catalog_pulley_choice.h"

#include "common/message_sink.h"
#include "engines/common/vbeltdata/vbelt_units.h"
#include "platform/base/numbers.h"

#include <array>
#include <cmath>

namespace engines {

namespace {

// This is the tolerance for every diameter and bore comparison in this file.
constexpr double kSameSize = 0.00001;
// Every designation stored in ChosenPulley is cut to this many characters.
constexpr size_t kDesignationBytes = 15;

enum class PulleyClass { Classical, BandedClassical, InchNarrow, Metric };

// The order of the tests matters. Group 2 and sections 24 to 27 are classed as classical before
// the banded range 49 to 52 is tested, so section 25 of group 1 is still classical. Otherwise
// group 1 is inch narrow, the listed sections of any other group are too, and the rest are metric.
PulleyClass classOf(int group, int section) {
    if (group == 2 || (section >= 24 && section <= 27))
        return PulleyClass::Classical;
    if (section >= 49 && section <= 52)
        return PulleyClass::BandedClassical;
    if (group == 1)
        return PulleyClass::InchNarrow;
    switch (section) {
    case 22:
    case 23:
    case 32:
    case 33:
    case 34:
    case 39:
    case 40:
    case 41:
    case 46:
    case 47:
    case 48:
    case 54:
    case 55:
    case 62:
    case 63:
    case 64:
    case 67:
    case 68:
    case 69:
    case 74:
    case 75:
    case 77:
    case 78:
        return PulleyClass::InchNarrow;
    default:
        return PulleyClass::Metric;
    }
}

// Sections 11 and 12 take "B" with a QD bush and "BK" otherwise. A section that is not listed gets
// an empty letter.
std::string sectionLetter(int section, int bushKind) {
    switch (section) {
    case 11:
    case 12:
        return bushKind == kQDBush ? "B" : "BK";
    case 14:
    case 27:
    case 51:
        return "C";
    case 16:
    case 52:
        return "D";
    case 24:
        return "Z";
    case 25:
    case 49:
        return "A";
    case 26:
    case 50:
        return "B";
    default:
        return "";
    }
}

// Outside diameter addition of the banded classical sections, mm.
double bandedAddition(int section) {
    // The addition is made on both sides: section 50 with d = 100 prints as 104 in the plain
    // banded designation.
    switch (section) {
    case 49:
        return 1.5;
    case 50:
        return 2.0;
    case 51:
        return 3.0;
    case 52:
        return 4.5;
    default:
        return 0.0;
    }
}

// At most seven trailing blanks are removed; an eighth one stays.
std::string withoutTrailingBlanks(std::string code) {
    for (int removed = 0; removed < 7 && !code.empty() && code.back() == ' '; ++removed)
        code.pop_back();
    return code;
}

// The first three characters are dropped, so "ABCSPZ" gives "SPZ". A code of three or fewer
// characters gives an empty text.
std::string fromFourth(const std::string& code) { return code.size() > 3 ? code.substr(3) : std::string(); }

struct BoreFractionEntry {
    double inch;
    std::string_view text;
};

// Entries are looked up within kSameSize, so a bore must match an entry to five decimals to get
// its fraction.
constexpr std::array<BoreFractionEntry, 11> kBoreFractions = {{
    {0.5, "1/2"},
    {0.625, "5/8"},
    {0.75, "3/4"},
    {0.875, "7/8"},
    {0.937, "15/16"},
    {1.0, "1"},
    {1.125, "1 1/8"},
    {1.137, "1 1/16"},
    {1.25, "1 1/4"},
    {1.375, "1 3/8"},
    {1.437, "1 7/16"},
}};

// Designation of a bored VB_13 or VB_17 pulley: outside diameter in tenths of an inch and the bore fraction.
std::string boredClassicalDesignation(int section, int grooves, const std::string& letter, double d, double bore) {
    // Section 11 adds 0.6, 0.8 or 1.0 inch by size, and other sections add 0.2; the result prints
    // in tenths. For example, section 11 with d of 3.0 in, one groove, bore 0.5 and letter BK
    // gives "BK 36-1/2". A bore without a fraction leaves the text after the dash empty.
    double inch = d / units::kInchToMm;
    if (section == 11)
        inch += inch < 3.01 ? 0.6 : inch < 3.21 ? 0.8 : 1.0;
    else
        inch += 0.2;
    const std::string fraction(BoreFraction(bore).value_or(""));
    if (grooves == 1)
        return platform::formatC("%s %.0lf-%s", letter.c_str(), inch * 10, fraction.c_str());
    return platform::formatC("%d%s %.0lf-%s", grooves, letter.c_str(), inch * 10, fraction.c_str());
}

// The format is picked by pulley class, then by bush kind. tenths is d / 2.54, the diameter in
// tenths of an inch, and g is the groove count of the chosen entry.
std::string designationOf(int group, int section, int bushKind, const CatalogPulley& entry, double d, int g) {
    const std::string letter = sectionLetter(section, bushKind);
    const std::string code3 = fromFourth(withoutTrailingBlanks(entry.sectionCode));
    const char* l = letter.c_str();
    const char* bush = entry.bush.c_str();
    const double inch = d / units::kInchToMm;
    const double tenths = d / 2.54;
    switch (classOf(group, section)) {
    case PulleyClass::Classical:
        if (bushKind == kTaperBush)
            return platform::formatC("%d-%s %.0lf TB", g, l, tenths);
        if (section == 11 || section == 12) {
            if (bushKind == kQDBush)
                return platform::formatC("%d%s %.0lf %s", g, l, (inch + 0.4) * 10, bush);
            return boredClassicalDesignation(section, g, letter, d, entry.bore);
        }
        if (bushKind == kQDBush)
            return platform::formatC("%d%s %.0lf %s", g, l, tenths, bush);
        // Other bored classical sections print the section code from its fourth character on, and
        // the diameter in inches with two decimals.
        return platform::formatC("%d-%s%s %.2lf", g, l, code3.c_str(), inch);
    case PulleyClass::BandedClassical:
        if (bushKind == kTaperBush)
            return platform::formatC("%d-%s %.0lf TB", g, l, tenths);
        if (bushKind == kQDBush)
            return platform::formatC("%d%s%.0lf%s", g, l, tenths, bush);
        return platform::formatC("%d-%s %.0lf", g, l, d + 2 * bandedAddition(section));
    case PulleyClass::InchNarrow:
        if (bushKind == kQDBush)
            return platform::formatC("%d/%s%.2lf", g, code3.c_str(), inch);
        return platform::formatC("%d-%s %.2lf", g, code3.c_str(), inch);
    case PulleyClass::Metric:
        break;
    }
    // Metric pulleys print the diameter in mm without decimals.
    return platform::formatC("%d-%s %.0lf", g, code3.c_str(), d);
}

// The bores up to the first 0.
size_t boresInUse(const BoreList& bores) {
    // A list with no 0 in it counts every entry.
    size_t count = 0;
    while (count < bores.size() && bores[count] != 0)
        ++count;
    return count;
}

bool anyBoreIs(const BoreList& bores, size_t used, double value) {
    for (size_t i = 0; i < used; ++i)
        if (std::fabs(bores[i] - value) <= kSameSize)
            return true;
    return false;
}

void replaceBoreText(std::string& designation, double boreInch) {
    // Everything up to the first dash is kept and the fraction is put after it, so "BK 36-1/2"
    // with 0.75 becomes "BK 36-3/4". Without a fraction or a dash, nothing changes.
    const auto fraction = BoreFraction(boreInch);
    const size_t dash = designation.find('-');
    if (!fraction || dash == std::string::npos)
        return;
    designation = designation.substr(0, dash) + "-" + std::string(*fraction);
}

void showDefaultCase() { common::showMessage("DEFAULT-Fall im Switch Scheibentypen!"); }

} // namespace

std::optional<std::string_view> BoreFraction(double boreInch) {
    // The first entry within kSameSize wins; the result is nullopt when none matches.
    for (const BoreFractionEntry& entry : kBoreFractions)
        if (std::fabs(entry.inch - boreInch) <= kSameSize)
            return entry.text;
    return std::nullopt;
}

// Returns 0 with chosen filled in and z set to the entry's grooves, or 1 when no entry fits.
int ChooseCatalogPulley(int group, int section, const CatalogPulleys& pulleys, int bushKind, double d, int& z,
                        bool moreGroovesAllowed, BushCatalog& bushes, const DesignTrace& trace, ChosenPulley& chosen) {
    if (trace.active())
        trace.lineAndBox(platform::formatC("GetScheibe %d: d: %3.0lf  Rillen: %d mehr?:%d  Anz.%d", bushKind, d, z,
                                           moreGroovesAllowed ? 1 : 0, static_cast<int>(pulleys.size())));
    chosen = ChosenPulley{};
    size_t found = pulleys.size();
    // The scan goes in list order and takes the first entry of equal diameter whose grooves equal
    // z or, when more are allowed, are at least z. So with z = 2 and entries of 4 and then 3
    // grooves, the 4-groove entry is taken.
    for (size_t i = 0; i < pulleys.size(); ++i) {
        const CatalogPulley& entry = pulleys[i];
        const bool grooves = entry.grooves == z || (moreGroovesAllowed && entry.grooves >= z);
        if (std::fabs(entry.diameter - d) <= kSameSize && grooves) {
            found = i;
            break;
        }
    }
    if (found == pulleys.size()) {
        // When nothing fits, the designation is built from the first entry's section code, z and d
        // in inches with one decimal, and no price or weight is set. An empty list gives an empty
        // code.
        const std::string code = pulleys.empty() ? std::string() : withoutTrailingBlanks(pulleys.front().sectionCode);
        chosen.designation = platform::formatC("%d-%s %.1lf", z, fromFourth(code).c_str(), d / units::kInchToMm)
                                 .substr(0, kDesignationBytes);
        if (trace.active())
            trace.lineAndBox(platform::formatC("KEINE Standardscheibe: %s ", chosen.designation.c_str()));
        return 1;
    }
    const CatalogPulley& entry = pulleys[found];
    chosen.price = entry.price;
    chosen.weight = entry.weight;
    const int g = entry.grooves;
    chosen.designation = designationOf(group, section, bushKind, entry, d, g).substr(0, kDesignationBytes);
    // Bushed pulleys take their price, bores and extra weight from the bush catalogue. Bored
    // pulleys get "----" and the entry's own bore.
    if (bushKind == kQDBush || bushKind == kTaperBush) {
        chosen.bushCode = entry.bush;
        const BushData bush = bushKind == kQDBush ? bushes.qd(entry.bush) : bushes.taper(entry.bush);
        chosen.bushPrice = bush.price;
        chosen.bores = bush.bores;
        chosen.weight += bush.weight;
    } else {
        chosen.bushCode = "----";
        chosen.bores[0] = entry.bore;
        // A bored classical pulley comes on one line per available bore.
        if (section == 11 || section == 12) {
            size_t next = 1;
            // Later rows with the same diameter add their bores in order until chosen.bores is
            // full; rows before the found one are never looked at.
            for (size_t i = found + 1; i < pulleys.size() && next < chosen.bores.size(); ++i)
                if (std::fabs(pulleys[i].diameter - entry.diameter) <= kSameSize)
                    chosen.bores[next++] = pulleys[i].bore;
        }
    }
    // The caller sees the grooves actually taken, for example 3 when 2 were asked for and more
    // were allowed.
    z = g;
    if (trace.active())
        trace.lineAndBox(platform::formatC("Standardscheibe: %s  Anz.Rillen: %d", chosen.designation.c_str(), g));
    return 0;
}

// Returns whether the shaft fits: shaftMode 1 asks for shaft ≤ bore, 2 for shaft ≥ bore and 3 for
// an equal bore. No mode, no shaft or no first bore means there is no condition, and the result is
// true.
bool FormatBoreText(int section, int bushKind, int shaftMode, double shaftMm, const BoreList& bores,
                    std::string& designation, const DesignTrace& trace) {
    if (shaftMode == 0 || shaftMm < 0.00001 || bores[0] < 0.00001)
        return true;
    const size_t used = boresInUse(bores);
    const double first = bores[0];
    const double last = bores[used - 1];
    // For bushes, the shaft in mm is compared with the bush's bores. With bores from 12 to 42, a
    // 38 mm shaft passes modes 1 and 2, and passes mode 3 only when 38 is listed.
    if (bushKind == kTaperBush || bushKind == kQDBush) {
        switch (shaftMode) {
        case 1:
            return shaftMm <= last;
        case 2:
            return shaftMm >= first;
        case 3:
            return anyBoreIs(bores, used, shaftMm);
        default:
            showDefaultCase();
            return false;
        }
    }
    // Any other bush kind fails the check.
    if (bushKind != kBoredPulley)
        return false;
    // Bores of these sections are in inches, so the shaft is converted first. Modes 2 and 3 also
    // rewrite the bore fraction in the designation: mode 2 uses the last listed bore and mode 3
    // the matching one. For example, a 1.0 in shaft against bores 0.75 and 1.0 ends the
    // designation with "-1".
    if (section == 11 || section == 12) {
        const double shaftInch = shaftMm / units::kInchToMm;
        switch (shaftMode) {
        case 1:
            return shaftInch <= last;
        case 2:
            if (shaftInch < first)
                return false;
            replaceBoreText(designation, last);
            return true;
        case 3:
            for (size_t i = 0; i < used; ++i) {
                if (std::fabs(bores[i] - shaftInch) <= kSameSize) {
                    replaceBoreText(designation, bores[i]);
                    return true;
                }
            }
            return false;
        default:
            showDefaultCase();
            return false;
        }
    }
    // A box per candidate drive would bury the user in boxes: the condition is debug output.
    switch (shaftMode) {
    // Other bored pulleys compare the shaft with the first bore only, in modes 1 and 2.
    case 1:
        trace.lineAndBox(platform::formatC("MIN-Fall  Wellendurchmesser = %5.2lf", shaftMm));
        return shaftMm <= first;
    case 2:
        trace.lineAndBox(platform::formatC("MAX-Fall  Wellendurchmesser = %5.2lf", shaftMm));
        return shaftMm >= first;
    case 3:
        trace.lineAndBox(platform::formatC("GENAU-Fall  Wellendurchmesser = %5.2lf", shaftMm));
        return anyBoreIs(bores, used, shaftMm);
    default:
        showDefaultCase();
        return false;
    }
}

} // namespace engines
