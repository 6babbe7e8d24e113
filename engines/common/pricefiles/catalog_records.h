// The entries of the price and catalogue files: pulleys, belts and bushes, and where the files are.
#pragma once

#include "common/message_file.h"
#include "engines/common/shell/inputs.h"
#include "platform/base/text_mode_file.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace engines {

class PriceFileCache;

// One pulley line of a pulley file.
struct CatalogPulley {
    double diameter = 0;   // mm, after the unit conversions of the reader
    int grooves = 0;       // grooves (ribs in the ribbed files)
    int secondInteger = 0; // read from the bushed pulley lines, not used
    double weight = 0;     // kg, without the bush
    double bore = 0;       // bored pulleys only: mm, or inch for the classical sections VB_13 and VB_17
    double reserved1 = 0;
    std::string sectionCode; // first token of the line, cut to the length of the code searched
    double price = 0;
    std::string bush; // bush designation; "----" for a bored pulley
    double reserved2 = 0;
};

// One belt line of a belt file.
struct CatalogBelt {
    double length = 0; // mm, after the unit conversion of the reader
    double price = 0;
    std::string text; // at most 15 bytes; empty unless the file carries one
};

using CatalogPulleys = std::vector<CatalogPulley>;
using CatalogBelts = std::vector<CatalogBelt>;

inline constexpr int kMaxBores = 70;       // bores per bush of the V-belt engine
inline constexpr int kMaxRibbedBores = 20; // bores per bush of the ribbed engine
// Bores in mm in list order; the ones not set are 0.
using BoreList = std::array<double, kMaxBores>;

// What a bush look-up gives; everything 0 when the bush is not in the files.
struct BushData {
    double price = 0;
    double weight = 0; // kg
    BoreList bores{};
};

// Where the readers find the files and report a file they cannot open.
struct PriceFileContext {
    std::filesystem::path directory;               // holds PREIS (the engine's working directory)
    platform::TextModeFile* protocol = nullptr;    // riemen.log; no line when nullptr
    const common::MessageFile* messages = nullptr; // message 20 names an unreadable file
    PriceFileCache* cache = nullptr;               // the pass's files in memory; each read anew when nullptr
    std::string* failedFile = nullptr;             // set to the file a block reader could not take
};

// Capacities of the lists.
inline constexpr size_t kMaxVBeltPulleys = 400;
inline constexpr size_t kMaxVBeltBelts = 160;
inline constexpr size_t kMaxRibbedPulleys = 300;
inline constexpr size_t kMaxRibbedBelts = 150;

} // namespace engines
