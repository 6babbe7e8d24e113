// Choosing catalogue diameters, lengths and pulleys for a ribbed drive.
#include "engines/ribbedcalc/design/ribbed_pulley_choice.h"

#include "engines/common/pricefiles/bush_files.h"
#include "engines/common/pricefiles/catalog_lookup.h"
#include "engines/common/vbeltdata/belt_helpers.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace engines {

namespace {

// Tolerance for comparing catalogue diameters, for telling whole diameters in designations, and
// for deciding whether a pulley has a weight to which the bush weight is added.
constexpr double kTolerance = 0.00001;
// Designations are cut to 15 characters, the limit the header gives for
// `ChosenRibbedPulley::designation`.
constexpr size_t kDesignationChars = 15;

// Removes at most seven trailing blanks, so a code padded with more than seven keeps the rest of
// its padding.
std::string withoutTrailingBlanks(std::string code) {
    for (int removed = 0; removed < 7 && !code.empty() && code.back() == ' '; ++removed)
        code.pop_back();
    return code;
}

// "%d %s %.0lf", or with one decimal when the diameter is not whole.
std::string pulleyDesignation(int ribs, const std::string& code, double d) {
    // A diameter counts as whole when its fraction is below 0.00001: 50.0 prints as "2 PJ 50" and
    // 52.5 as "2 PJ 52.5".
    const bool whole = d - std::floor(d) < kTolerance;
    std::string text = platform::formatC(whole ? "%d %s %.0lf" : "%d %s %.1lf", ribs, code.c_str(), d);
    if (text.size() > kDesignationChars)
        text.resize(kDesignationChars);
    return text;
}

} // namespace

// The walk advances before the empty-list check, so every call moves it on, even one that leaves
// d2 unchanged: Fresh or LargestNotAbove gives LargestNotAbove now and Nearest next; Nearest gives
// Fresh next.
void NearestRibbedDiameter(const CatalogPulleys& pulleys, double x, DiameterWalk& walk, double& d2) {
    if (walk == DiameterWalk::Fresh)
        walk = DiameterWalk::LargestNotAbove;
    const bool notAbove = walk == DiameterWalk::LargestNotAbove;
    walk = notAbove ? DiameterWalk::Nearest : DiameterWalk::Fresh;
    if (pulleys.empty())
        return;
    if (!notAbove) {
        d2 = NearestCatalogDiameter(pulleys, x);
        return;
    }
    // The scan relies on ascending diameters and stops at the first one above x, so the last one
    // kept is the largest not above x. For the list 50, 90, 100 and x = 95, d2 takes 50, then 90,
    // and the scan stops at 100.
    double best = 1e30;
    bool found = false;
    for (const CatalogPulley& p : pulleys) {
        const double distance = std::fabs(p.diameter - x);
        if (distance > best + kTolerance || p.diameter > x)
            break;
        d2 = p.diameter;
        best = distance;
        found = true;
    }
    // x below the smallest catalogue diameter: the nearest one is taken.
    if (!found)
        d2 = NearestCatalogDiameter(pulleys, x);
}

// `chosen` is reset first, so a miss leaves price 0, an empty bush code and all-zero bores. On a
// miss the profile code comes from the list's first entry; an empty list gives an empty code.
int ChooseRibbedPulley(const PriceFileContext& context, const CatalogPulleys& pulleys, int bushKind, double d, int& z,
                       MoreRibs moreRibs, ChosenRibbedPulley& chosen, platform::TextModeFile* debugLog) {
    if (debugLog)
        debugLog->print("GetScheibe %d: d: %3.0lf  Rippen gesucht: %d mehr?:%d  Anz.%d\n", bushKind, d, z,
                        moreRibs == MoreRibs::Allowed ? 1 : 0, static_cast<int>(pulleys.size()));
    chosen = ChosenRibbedPulley{};
    const auto match = std::find_if(pulleys.begin(), pulleys.end(), [&](const CatalogPulley& p) {
        if (std::fabs(p.diameter - d) > kTolerance)
            return false;
        return moreRibs == MoreRibs::Allowed ? p.grooves >= z : p.grooves == z;
    });
    if (match == pulleys.end()) {
        const std::string code = pulleys.empty() ? std::string() : withoutTrailingBlanks(pulleys.front().sectionCode);
        chosen.designation = pulleyDesignation(z, code, d);
        return 1;
    }
    const CatalogPulley& e = *match;
    chosen.price = e.price;
    chosen.weight = e.weight;
    chosen.designation = pulleyDesignation(e.grooves, withoutTrailingBlanks(e.sectionCode), e.diameter);
    if (bushKind == kTaperBush) {
        chosen.bushCode = e.bush;
        BushData bush;
        ReadRibbedTaperBush(context, e.bush, bush);
        chosen.bushPrice = bush.price;
        chosen.bores = bush.bores;
        // A pulley whose weight is 0 stays at 0 rather than taking only the bush weight.
        if (chosen.weight > kTolerance)
            chosen.weight += bush.weight;
    } else {
        chosen.bores[0] = e.bore;
        chosen.bushCode = "----";
    }
    // z is changed only on a match; with more ribs allowed it can grow, for example from 4 to 6.
    z = e.grooves;
    return 0;
}

bool RibbedBoreFits(int mode, double w, const BoreList& bores) {
    if (mode == 0)
        return true;
    // A zero entry is an empty slot, and zero entries are skipped in both checks.
    const bool anyBore = std::any_of(bores.begin(), bores.end(), [](double b) { return b != 0.0; });
    if (!anyBore)
        return true;
    return std::any_of(bores.begin(), bores.end(), [&](double b) { return b != 0.0 && MeetsLimitMode(b, mode, w); });
}

// The width is always printed without decimals and is rounded by %.0lf, which the flat-pulley test
// reproduces with lround.
std::string FlatPulleyDesignation(std::string_view profileCode, double d2, double widthMm) {
    const bool whole = d2 - std::floor(d2) < kTolerance;
    const std::string code(profileCode);
    return platform::formatC(whole ? "%s %.0lf x %.0lf" : "%s %.1lf x %.0lf", code.c_str(), d2, widthMm);
}

} // namespace engines
