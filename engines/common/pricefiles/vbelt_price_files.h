// The V-belt engine's pulley and belt files in PREIS: which file and code serve a section, and the readers
// that fill a section's lists.
#pragma once

#include "engines/common/pricefiles/catalog_records.h"

#include <optional>
#include <string_view>

namespace engines {

// The pulley file of a section and bush kind: the file name as the engine names it, the code its lines
// carry, and whether the diameters are in inch. None for a bush kind without a file.
struct PulleyFileChoice {
    std::string_view fileName;
    std::string_view code;
    bool diametersInInch;
};
std::optional<PulleyFileChoice> PulleyFileFor(int section, int bushKind);

// The belt file of a section and the prefix its lines carry (compared over the prefix's length).
struct BeltFileChoice {
    std::string_view fileName;
    std::string_view prefix;
};
std::optional<BeltFileChoice> BeltFileFor(int section);

// A diameter of a pulley line in mm: the bush-kind offsets of the classical sections, then inch to mm.
double ConvertPulleyDiameter(int section, int bushKind, double fileDiameter);

// `ReadPulleyCatalog`: the section's pulley lines in file order, at most 400. Returns 0, or 1 when the
// section has no file for the bush kind, the file cannot be opened (protocol line) or a diameter is at most
// 0.001 (message box with the line).
int ReadPulleyCatalog(const PriceFileContext& context, int section, int bushKind, CatalogPulleys& list);

// `ReadBeltCatalog`: the section's belt lines in file order, at most 160, lengths in mm. Returns 0, or 1
// when the section has no file or it cannot be opened (protocol line).
int ReadBeltCatalog(const PriceFileContext& context, int section, int group, CatalogBelts& list);

// `IsStandardLength`: true when a catalogue length of the section lies within less than 0.99 mm of the
// length (classical sections of group 2: less than 84 mm), or when the belt file cannot be read (then a
// message box says so).
bool IsStandardLength(const PriceFileContext& context, int section, double lengthMm);

// `IsStandardPulley`: true when a catalogue diameter of the section and bush kind lies within less than
// 0.5 mm, or when the pulley file cannot be read (then a message box says so).
bool IsStandardPulley(const PriceFileContext& context, int section, int bushKind, double diameterMm);

} // namespace engines
