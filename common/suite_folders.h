// The folders of the suite directory that the programs keep their data in: files they write and read back
// themselves, which nothing else may write.
#pragma once

namespace common {

// The engines' solutions files, read by the results tables.
inline constexpr const char* kResultsFolder = "RESULTAT";
// The price and catalogue files the engines read.
inline constexpr const char* kPriceFolder = "PREIS";
// The databases: the calculation archive, the timing-belt catalogue and the addresses.
inline constexpr const char* kDatabaseFolder = "WSTDBS";

} // namespace common
