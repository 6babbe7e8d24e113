// The ribbed-belt engine's pulley and belt files in PREIS (profiles PH, PJ, PK, PL, PM; all values metric).
#pragma once

#include "engines/common/pricefiles/catalog_records.h"

#include <optional>
#include <string_view>

namespace engines {

// `ReadRibbedPulleyCatalog`: the profile's pulleys (bush kind 0 "PREIS//RIPP_SZ.DAT", 1 "PREIS//RIPP_ST.DAT"),
// at most 300. Returns 0, or 1 when there is no file for the bush kind, it cannot be opened (protocol line)
// or a diameter is at most 0.001 (message box).
int ReadRibbedPulleyCatalog(const PriceFileContext& context, int profile, int bushKind, CatalogPulleys& list);

// `ReadRibbedBeltCatalog`: the profile's belts from "PREIS//RIPP_R.DAT", at most 150. Returns 0, or 1 when
// the file cannot be opened (protocol line).
int ReadRibbedBeltCatalog(const PriceFileContext& context, int profile, CatalogBelts& list);

// `IsStandardRibbedLength`: a catalogue length within less than 0.99 mm, or the file cannot be read.
bool IsStandardRibbedLength(const PriceFileContext& context, int profile, double lengthMm);

// `IsStandardRibbedPulley`: a catalogue diameter within less than 0.00001 mm, or the file cannot be read.
bool IsStandardRibbedPulley(const PriceFileContext& context, int profile, int bushKind, double diameterMm);

} // namespace engines
