// The exchange names of the ribbed-belt results table: what it reads of the form and the chosen drive it writes.
#pragma once

#include "common/exchange_names.h"

namespace ribbedresults {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kRibbedresultsNames = common::exchangeNames({
    {"c2", R},    {"c2min", R}, {"w1tab", R}, {"w2tab", R}, {"w1val", R}, {"w2val", R}, {"taper", R}, {"preis", R},
    {"rabaR", R}, {"rabaS", R}, {"rabaB", R}, {"laufz", R}, {"keilf", R}, {"dw1", W},   {"dw2", W},   {"ieff", W},
    {"anom", W},  {"n1a", W},   {"n2a", W},   {"lwst", W},  {"nr", W},    {"v", W},     {"T", W},     {"PN", W},
    {"fb", W},    {"c1", W},    {"c3", W},    {"sa", W},    {"sadyn", W}, {"x", W},     {"y", W},     {"b2", W},
    {"c2Res", W}, {"ltrum", W}, {"beta", W},  {"Fp", W},    {"Ea", W},    {"EaEin", W}, {"R", W},     {"REin", W},
    {"f", W},     {"gewic", W}, {"zgew", W},  {"gwtxt", W}, {"txtTr", W}, {"warnV", W}, {"warTW", W}, {"warnA", W},
    {"warnd", W}, {"warnD", W}, {"hinLh", W}, {"c2Txt", W}, {"warnC", W}, {"kbMon", W}, {"SaTxt", W}, {"SaEin", W},
    {"SaWrt", W}, {"txtSL", W}, {"atext", W}, {"rtext", W}, {"s1tex", W}, {"s2tex", W}, {"t1tex", W}, {"t2tex", W},
    {"typme", W}, {"bezdu", W}, {"kbezd", W}, {"bezDu", W}, {"kbezD", W}, {"txtL", W},  {"kbezL", W}, {"brutt", W},
    {"ptext", W}, {"netto", W}, {"prb", W},   {"prn", W},   {"ps1b", W},  {"ps1n", W},  {"ps2b", W},  {"ps2n", W},
    {"pt1b", W},  {"pt1n", W},  {"pt2b", W},  {"pt2n", W},  {"pgb", W},   {"pgn", W},
});

} // namespace exchange_names

using exchange_names::kRibbedresultsNames;

} // namespace ribbedresults
