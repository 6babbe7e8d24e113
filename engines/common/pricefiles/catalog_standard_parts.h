// The standard-length and standard-pulley tests of the input checks, answered from the price files.
#pragma once

#include "engines/common/pricefiles/catalog_records.h"
#include "engines/common/shell/input_check.h"

namespace engines {

// V-belt engine: section numbers 0..78.
class VBeltCatalogParts : public StandardParts {
public:
    explicit VBeltCatalogParts(PriceFileContext context) : context_(std::move(context)) {}
    bool isStandardLength(int section, double lengthMm) const override;
    bool isStandardPulley(int section, double diameterMm, int bushKind) const override;

private:
    PriceFileContext context_;
};

// Ribbed-belt engine: profile numbers 0..4.
class RibbedCatalogParts : public StandardParts {
public:
    explicit RibbedCatalogParts(PriceFileContext context) : context_(std::move(context)) {}
    bool isStandardLength(int profile, double lengthMm) const override;
    bool isStandardPulley(int profile, double diameterMm, int bushKind) const override;

private:
    PriceFileContext context_;
};

} // namespace engines
