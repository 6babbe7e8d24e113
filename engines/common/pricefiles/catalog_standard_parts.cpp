// The standard-length and standard-pulley tests answered from the price files.
#include "engines/common/pricefiles/catalog_standard_parts.h"

#include "engines/common/pricefiles/ribbed_price_files.h"
#include "engines/common/pricefiles/vbelt_price_files.h"

namespace engines {

// The V-belt file test, with the context kept by value in the object.
bool VBeltCatalogParts::isStandardLength(int section, double lengthMm) const {
    return IsStandardLength(context_, section, lengthMm);
}

// The free function takes the bush kind before the diameter, so the two swap places here.
bool VBeltCatalogParts::isStandardPulley(int section, double diameterMm, int bushKind) const {
    return IsStandardPulley(context_, section, bushKind, diameterMm);
}

// The ribbed file test; the profile number takes the place of the section.
bool RibbedCatalogParts::isStandardLength(int profile, double lengthMm) const {
    return IsStandardRibbedLength(context_, profile, lengthMm);
}

// The bush kind is passed before the diameter here too.
bool RibbedCatalogParts::isStandardPulley(int profile, double diameterMm, int bushKind) const {
    return IsStandardRibbedPulley(context_, profile, bushKind, diameterMm);
}

} // namespace engines
