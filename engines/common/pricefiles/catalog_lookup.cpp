// Nearest catalogue diameters and lengths.
#include "engines/common/pricefiles/catalog_lookup.h"

#include <cmath>

namespace engines {

namespace {

// Starting distance larger than any real difference, so the first entry always replaces it.
constexpr double kFarAway = 1e30;

// A price of 0 or up to 0.00001 becomes 0.01; for example 0 gives 0.01 and 12 stays 12.
double catalogPrice(double price) { return price > 0.00001 ? price : 0.01; }

} // namespace

double NearestCatalogDiameter(const CatalogPulleys& pulleys, double x) {
    double best = kFarAway;
    double diameter = 0;
    for (const CatalogPulley& pulley : pulleys) {
        const double distance = std::fabs(pulley.diameter - x);
        // Ties go on to the later entry. For 132, 132, 150, 160 and x 141 the distances are 9, 9,
        // 9: 150 is taken because 9 is not above 9 + 0.00001, and 160 (distance 19) stops the
        // walk.
        if (distance > best + 0.00001)
            break;
        diameter = pulley.diameter;
        best = distance;
    }
    return diameter;
}

CatalogLength NearestStandardLength(const CatalogBelts& belts, double x) {
    double best = kFarAway;
    CatalogLength nearest;
    for (const CatalogBelt& belt : belts) {
        const double distance = std::fabs(belt.length - x);
        // Strict test: an equal distance stops the walk, so for 1000, 1100 and x 1050 the result
        // stays 1000.
        if (!(distance < best))
            break;
        best = distance;
        nearest = {belt.length, catalogPrice(belt.price), belt.text};
    }
    return nearest;
}

LengthRange BeltLengthRange(const CatalogBelts& belts) {
    if (belts.empty())
        return {};
    // Takes the ends of the list as they stand, so it relies on the list being in length order.
    return {std::fabs(belts.front().length), std::fabs(belts.back().length)};
}

CatalogLength FindCatalogLength(const CatalogBelts& belts, double x) {
    // The result carries x itself as its length, not the catalogue length found.
    for (const CatalogBelt& belt : belts)
        if (std::fabs(belt.length - x) < 0.99)
            return {x, catalogPrice(belt.price), belt.text};
    return {x, 0, {}};
}

} // namespace engines
