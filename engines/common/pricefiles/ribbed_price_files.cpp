// The ribbed-belt engine's pulley and belt files in PREIS.
#include "engines/common/pricefiles/ribbed_price_files.h"

#include "common/message_sink.h"
#include "engines/common/pricefiles/catalog_file.h"
#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "platform/base/numbers.h"

#include <cmath>

namespace engines {

namespace {

// The code of profile 0..4 in the profile table ("PH" .. "PM"), or none.
std::optional<std::string_view> profileCode(int profile) {
    // ribbedProfile gives null for a profile number it does not know, and that becomes nullopt
    // here.
    const RibbedProfile* known = ribbedProfile(profile);
    return known ? std::optional(known->code) : std::nullopt;
}

// Field order is code, diameter and ribs, then bore fields or bush fields, then weight and price.
// Bored "PK 63 6 x 16 0.5 10" gives diameter 63, 6 ribs, bore 16, weight 0.5 and price 10.
CatalogPulley parseRibbedPulleyLine(std::string_view line, size_t codeLength, int bushKind) {
    LineScanner scan(line);
    CatalogPulley pulley;
    // Cut to the code's length, as the block match cuts it, so "PK50" in the PK block is stored as
    // "PK".
    pulley.sectionCode = scan.word().substr(0, codeLength);
    pulley.diameter = scan.real();
    pulley.grooves = scan.integer();
    if (bushKind == kBoredPulley) {
        // The fourth field of a bored line is passed over.
        scan.word();
        pulley.bore = scan.real();
        pulley.bush = "----";
    } else {
        pulley.secondInteger = scan.integer();
        pulley.bush = scan.word();
    }
    pulley.weight = scan.real();
    pulley.price = scan.real();
    return pulley;
}

} // namespace

int ReadRibbedPulleyCatalog(const PriceFileContext& context, int profile, int bushKind, CatalogPulleys& list) {
    list.clear();
    const auto code = profileCode(profile);
    // Only the bored and taper-bush kinds have a ribbed file. Any other kind, QD included, returns
    // 1 with an empty list and writes no protocol line here.
    if (!code || (bushKind != kBoredPulley && bushKind != kTaperBush))
        return 1;
    const std::string_view file = bushKind == kBoredPulley ? "PREIS//RIPP_SZ.DAT" : "PREIS//RIPP_ST.DAT";
    // Identity conversion, because ribbed diameters are already in mm.
    return ReadPulleyBlock(
        context, {file, *code, kMaxRibbedPulleys, "Scheiben"}, bushKind, parseRibbedPulleyLine,
        [](double d) { return d; }, list);
}

int ReadRibbedBeltCatalog(const PriceFileContext& context, int profile, CatalogBelts& list) {
    list.clear();
    const auto code = profileCode(profile);
    if (!code)
        return 1;
    // A belt line holds code, length, two fields passed over and price; the text stays empty. "PK
    // 600 0 0 7.5" gives length 600 and price 7.5. Every line is Stored, so the read fails only
    // when no block can be taken.
    auto store = [&](std::string_view line) {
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
    // ReadCatalogBlock fills count, but this reader does not use it.
    size_t count = 0;
    return ReadCatalogBlock(context, {"PREIS//RIPP_R.DAT", *code, kMaxRibbedBelts, "Riemen"}, store, count);
}

bool IsStandardRibbedLength(const PriceFileContext& context, int profile, double lengthMm) {
    CatalogBelts belts;
    std::string failedFile;
    // failedFile catches the file the reader could not take, so ShowCatalogReadError can name it.
    const PriceFileContext reading = KeepingFailedFile(context, failedFile);
    if (ReadRibbedBeltCatalog(reading, profile, belts) != 0) {
        ShowCatalogReadError(reading, profile, profileCode(profile).value_or(""));
        // An unreadable catalogue counts as a standard part, after its message box has been shown.
        return true;
    }
    for (const CatalogBelt& belt : belts)
        if (std::fabs(belt.length - lengthMm) < 0.99)
            return true;
    return false;
}

bool IsStandardRibbedPulley(const PriceFileContext& context, int profile, int bushKind, double diameterMm) {
    CatalogPulleys pulleys;
    std::string failedFile;
    const PriceFileContext reading = KeepingFailedFile(context, failedFile);
    if (ReadRibbedPulleyCatalog(reading, profile, bushKind, pulleys) != 0) {
        ShowCatalogReadError(reading, profile, profileCode(profile).value_or(""));
        return true;
    }
    for (const CatalogPulley& pulley : pulleys)
        if (std::fabs(pulley.diameter - diameterMm) < 0.00001)
            return true;
    return false;
}

} // namespace engines
