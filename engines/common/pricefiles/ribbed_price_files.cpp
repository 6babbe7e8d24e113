// The ribbed-belt engine's pulley and belt files in PREIS.
#include "engines/common/pricefiles/ribbed_price_files.h"

#include "engines/common/pricefiles/catalog_file.h"
#include "common/message_sink.h"
#include "platform/base/numbers.h"

#include <array>
#include <cmath>

namespace engines {

namespace {

constexpr std::array<std::string_view, kRibbedProfileCount> kProfileCodes = {"PH", "PJ", "PK", "PL", "PM"};
constexpr double kMinCatalogDiameter = 0.001;

} // namespace

std::optional<std::string_view> RibbedProfileCode(int profile) {
    if (profile < 0 || profile >= kRibbedProfileCount)
        return std::nullopt;
    return kProfileCodes[static_cast<size_t>(profile)];
}

int ReadRibbedPulleyCatalog(const PriceFileContext& context, int profile, int bushKind, CatalogPulleys& list) {
    list.clear();
    const auto code = RibbedProfileCode(profile);
    if (!code || (bushKind != kBoredPulley && bushKind != kTaperBush))
        return 1;
    auto store = [&](const std::string& line) {
        LineScanner scan(line);
        CatalogPulley pulley;
        pulley.sectionCode = scan.word().substr(0, code->size());
        pulley.diameter = scan.real();
        pulley.grooves = scan.integer();
        if (bushKind == kBoredPulley) {
            scan.word();
            pulley.bore = scan.real();
            pulley.bush = "----";
        } else {
            pulley.secondInteger = scan.integer();
            pulley.bush = scan.word();
        }
        pulley.weight = scan.real();
        pulley.price = scan.real();
        if (pulley.diameter <= kMinCatalogDiameter) {
            common::showMessage(platform::formatC("Scheibe mit FALSCHEN d in Zeile |%s| ", line.c_str()));
            return LineVerdict::Fail;
        }
        list.push_back(std::move(pulley));
        return LineVerdict::Stored;
    };
    const std::string_view file = bushKind == kBoredPulley ? "PREIS//RIPP_SZ.DAT" : "PREIS//RIPP_ST.DAT";
    size_t count = 0;
    return ReadCatalogBlock(context, {file, *code, kMaxRibbedPulleys, "Scheiben"}, store, count);
}

int ReadRibbedBeltCatalog(const PriceFileContext& context, int profile, CatalogBelts& list) {
    list.clear();
    const auto code = RibbedProfileCode(profile);
    if (!code)
        return 1;
    auto store = [&](const std::string& line) {
        LineScanner scan(line);
        scan.word();
        CatalogBelt belt;
        belt.length = scan.real();
        scan.real();
        scan.real();
        belt.price = scan.real();
        list.push_back(std::move(belt));
        return LineVerdict::Stored;
    };
    size_t count = 0;
    return ReadCatalogBlock(context, {"PREIS//RIPP_R.DAT", *code, kMaxRibbedBelts, "Riemen"}, store, count);
}

bool IsStandardRibbedLength(const PriceFileContext& context, int profile, double lengthMm) {
    CatalogBelts belts;
    if (ReadRibbedBeltCatalog(context, profile, belts) != 0) {
        ShowCatalogReadError(profile);
        return true;
    }
    for (const CatalogBelt& belt : belts)
        if (std::fabs(belt.length - lengthMm) < 0.99)
            return true;
    return false;
}

bool IsStandardRibbedPulley(const PriceFileContext& context, int profile, int bushKind, double diameterMm) {
    CatalogPulleys pulleys;
    if (ReadRibbedPulleyCatalog(context, profile, bushKind, pulleys) != 0) {
        ShowCatalogReadError(profile);
        return true;
    }
    for (const CatalogPulley& pulley : pulleys)
        if (std::fabs(pulley.diameter - diameterMm) < 0.00001)
            return true;
    return false;
}

} // namespace engines
