// The exchange names of the V-belt results table: what it reads of the form and the chosen drive it writes.
#pragma once

#include "common/exchange_names.h"

namespace vbtable {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kVbtableNames = common::exchangeNames({
    {"c2", R},    {"c2min", R}, {"w1tab", R}, {"w2tab", R}, {"w1val", R}, {"w2val", R}, {"taper", R}, {"rabaR", R},
    {"rabaS", R}, {"rabaB", R}, {"laufz", R}, {"keilf", R}, {"preis", R}, {"dw1", W},   {"dw2", W},   {"ieff", W},
    {"anom", W},  {"n1a", W},   {"n2a", W},   {"lwst", W},  {"nr", W},    {"v", W},     {"PN", W},    {"fb", W},
    {"c1", W},    {"c3", W},    {"sa", W},    {"sadyn", W}, {"x", W},     {"y", W},     {"b2", W},    {"c2Res", W},
    {"ltrum", W}, {"beta", W},  {"Fp", W},    {"Ea", W},    {"EaEin", W}, {"R", W},     {"REin", W},  {"f", W},
    {"gewic", W}, {"zgew", W},  {"arami", W}, {"RedPo", W}, {"txtTr", W}, {"warnV", W}, {"warTW", W}, {"warnA", W},
    {"warnd", W}, {"warnD", W}, {"hinLh", W}, {"c2Txt", W}, {"warnZ", W}, {"warnC", W}, {"warnB", W}, {"warnF", W},
    {"SaTxt", W}, {"SaEin", W}, {"SaWrt", W}, {"txtSL", W}, {"atext", W}, {"rtext", W}, {"r2txt", W}, {"s1tex", W},
    {"s2tex", W}, {"t1tex", W}, {"t2tex", W}, {"kbMon", W}, {"typme", W}, {"T", W},     {"bezdu", W}, {"kbezd", W},
    {"bezDu", W}, {"kbezD", W}, {"txtL", W},  {"kbezL", W}, {"prb", W},   {"prn", W},   {"ps1b", W},  {"ps1n", W},
    {"ps2b", W},  {"ps2n", W},  {"pt1b", W},  {"pt1n", W},  {"pt2b", W},  {"pt2n", W},  {"pgb", W},   {"pgn", W},
    {"ptext", W}, {"brutt", W}, {"netto", W},
});

} // namespace exchange_names

using exchange_names::kVbtableNames;

} // namespace vbtable
