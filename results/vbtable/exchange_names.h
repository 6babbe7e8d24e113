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

// What the numbers it writes mean. The V-belt engine gives forces, powers and speeds in US units, and the lengths
// of the drive in inch once the drive's sections are inch or classical sections (the form's unit system). Its
// allowance table gives take-up and fitting allowance in inch for every section.
inline constexpr auto kVbtableQuantities = common::exchangeQuantities(kVbtableNames, {
    {"dw1", "Diameter of the driving pulley", "mm", "inch"},
    {"dw2", "Diameter of the driven pulley", "mm", "inch"},
    {"ieff", "Ratio reached", ""},
    {"anom", "Centre distance", "mm", "inch"},
    {"n1a", "Driving speed", "1/min"},
    {"n2a", "Driven speed reached", "1/min"},
    {"lwst", "Belt length", "mm", "inch"},
    {"nr", "Number of belts, computed", ""},
    {"v", "Belt speed", "ft/min"},
    {"PN", "Power rating per belt", "hp"},
    {"fb", "Flex rate", "1/s"},
    {"c1", "Arc of contact factor", ""},
    {"c3", "Length factor", ""},
    {"sa", "Static shaft load", "lbf"},
    {"sadyn", "Dynamic shaft load", "lbf"},
    {"x", "Take-up", "inch"},
    {"y", "Fitting allowance", "inch"},
    {"b2", "Pulley width", "inch"},
    {"c2Res", "Service factor reached", ""},
    {"ltrum", "Span length", "mm", "inch"},
    {"beta", "Arc of contact", "deg"},
    {"Fp", "Test force", "lbf"},
    {"Ea", "Test deflection after running in", "inch"},
    {"EaEin", "Test deflection at installation", "inch"},
    {"R", "Tension value", ""},
    {"REin", "Tension value at installation", ""},
    {"f", "Span frequency", "Hz"},
    {"gewic", "Weight, twice the kilograms", ""},
    {"zgew", "Index of the chosen solution", ""},
    {"T", "Static belt tension", "lbf"},
});

} // namespace exchange_names

using exchange_names::kVbtableNames;

using exchange_names::kVbtableQuantities;

} // namespace vbtable
