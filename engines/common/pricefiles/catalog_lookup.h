// Nearest catalogue diameters and lengths in the lists read from the price files (V-belt and ribbed designs).
#pragma once

#include "engines/common/pricefiles/catalog_records.h"

#include <string>

namespace engines {

// `NearestCatalogDiameter`: walks the list from the start while the distance to x does not grow by more than
// 0.00001; on a list sorted by diameter the nearest diameter, the larger of two at the same distance.
// 0 for an empty list.
double NearestCatalogDiameter(const CatalogPulleys& pulleys, double x);

struct CatalogLength {
    double length = 0;
    double price = 0; // 0.01 for a catalogue price not above 0.00001
    std::string text;
};

// `NearestStandardLength`: walks the list while the distance shrinks strictly; the shorter of two lengths
// at the same distance. An empty list gives length 0, price 0, no text.
CatalogLength NearestStandardLength(const CatalogBelts& belts, double x);

struct LengthRange {
    double minimum = 0;
    double maximum = 0;
};
// `BeltLengthRange`: |first length| and |last length|; 0 and 0 for an empty list.
LengthRange BeltLengthRange(const CatalogBelts& belts);

// `FindCatalogLength`: price and text of the first length within less than 0.99 mm of x (length x);
// price 0 and no text when there is none.
CatalogLength FindCatalogLength(const CatalogBelts& belts, double x);

} // namespace engines
