// Catalogue diameters, lengths and pulleys of a ribbed drive, and the shaft condition on a pulley's bores.
#pragma once

#include "engines/common/pricefiles/catalog_records.h"
#include "platform/base/text_mode_file.h"

#include <string>
#include <string_view>

namespace engines {

// How `NearestRibbedDiameter` walks the pulley list; it advances on each call: 0 -> 1 (largest not above) -> 2,
// then 2 (nearest) -> 0.
enum class DiameterWalk { Fresh = 0, LargestNotAbove = 1, Nearest = 2 };

// `NearestRibbedDiameter`: with the walk Fresh or LargestNotAbove the largest catalogue diameter not above x,
// with Nearest the nearest one (of two at the same distance the larger). The list is taken in file order
// (diameters ascending). When no diameter is at or below x in the first case, the smallest catalogue
// diameter is taken (the nearest one). An empty list leaves d2 as it is.
void NearestRibbedDiameter(const CatalogPulleys& pulleys, double x, DiameterWalk& walk, double& d2);

// What `ChooseRibbedPulley` gives for one pulley.
struct ChosenRibbedPulley {
    std::string designation; // at most 15 characters
    double price = 0;
    std::string bushCode;
    double bushPrice = 0;
    BoreList bores{};  // mm; a taper bush gives at most 20
    double weight = 0; // kg, with the taper bush
};

enum class MoreRibs { Allowed, NotAllowed };

// `ChooseRibbedPulley`: the first catalogue pulley of diameter d (within 0.00001) with z ribs, or with at least
// z when more ribs are allowed; z becomes its rib count. Returns 0 when one was found, 1 when not (the
// generic designation "<z> <code> <d>" of the profile, z unchanged, price 0 and no bores). Bush kind 1 looks
// the taper bush up in the bush files.
int ChooseRibbedPulley(const PriceFileContext& context, const CatalogPulleys& pulleys, int bushKind, double d, int& z,
                       MoreRibs moreRibs, ChosenRibbedPulley& chosen, platform::TextModeFile* debugLog);

// `RibbedBoreFits`: true when the shaft condition (mode, shaft diameter w in mm) is met by a bore of the
// list: always with mode 0 and with a pulley that has no bore information (every entry 0, as the V-belt
// engine takes it); otherwise mode 1 needs a bore of at least w, mode 2 one of at most w, mode 3 one within
// 0.00001 of w; any other mode passes.
bool RibbedBoreFits(int mode, double w, const BoreList& bores);

// The designation of a flat driven pulley: "<code> <d2> x <b>".
std::string FlatPulleyDesignation(std::string_view profileCode, double d2, double widthMm);

} // namespace engines
