// Choosing the catalogue pulleys of a V-belt drive: the pulley, its bush and bores, its order designation,
// and the test of the user's shaft condition against the bores.
#pragma once

#include "engines/common/pricefiles/bush_files.h"
#include "engines/common/pricefiles/catalog_records.h"
#include "engines/vbeltcalc/design/design_trace.h"

#include <optional>
#include <string>
#include <string_view>

namespace engines {

// One chosen pulley.
struct ChosenPulley {
    std::string designation; // at most 15 bytes
    double price = 0;
    std::string bushCode;
    double bushPrice = 0;
    BoreList bores{};  // mm; inch for the bored pulleys of VB_13 and VB_17
    double weight = 0; // kg, with the bush
};

// `BoreFractionTable`: the inch fraction text of a bore (inch), or none.
std::optional<std::string_view> BoreFraction(double boreInch);

// `ChooseCatalogPulley`: the first pulley of the list with diameter d (within 0.00001 mm) and z grooves, or
// at least z when more grooves are allowed; z becomes its groove count. Returns 0 when found, 1 when not
// (then the designation is the generic one and z is unchanged).
int ChooseCatalogPulley(int group, int section, const CatalogPulleys& pulleys, int bushKind, double d, int& z,
                        bool moreGroovesAllowed, BushCatalog& bushes, const DesignTrace& trace, ChosenPulley& chosen);

// `FormatBoreText`: whether the pulley's bores meet the shaft condition (mode 1 at least, 2 at most, 3
// exactly the shaft diameter w in mm). Bored classical pulleys get the chosen bore's fraction written into
// the designation. The shaft condition of a bored pulley with one bore in mm is shown on `trace` (debug mode
// only): it is checked for every candidate drive.
bool FormatBoreText(int section, int bushKind, int shaftMode, double shaftMm, const BoreList& bores,
                    std::string& designation, const DesignTrace& trace = DesignTrace());

} // namespace engines
