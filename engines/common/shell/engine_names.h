// The exchange names of the three engines: what they read at start-up and what they write back.
#pragma once

#include "common/exchange_names.h"
#include "engines/common/shell/inputs.h"

namespace engines {
namespace exchange_names {
using namespace common::name_use;

// The drive data, options and flags the V-belt and ribbed engines share; the debug switches are optional.
inline constexpr auto kBeltDriveNames = common::exchangeNames({
    {"P", R},
    {"n1", R},
    {"n2", R},
    {"i", R},
    {"a", RW},
    {"c2", R},
    {"bbtab", R},
    {"bbval", R},
    {"d1tab", R},
    {"d1val", R},
    {"d2tab", R},
    {"d2val", R},
    {"abtab", R},
    {"abval", R},
    {"stdSc", RW},
    {"StdLa", RW},
    {"taper", RW},
    {"c2max", R},
    {"c2min", R},
    {"iemax", R},
    {"iemin", R},
    {"n2max", R},
    {"n2min", R},
    {"amax", R},
    {"amin", R},
    {"M1", R},
    {"w1tab", R},
    {"w1val", R},
    {"w2tab", R},
    {"w2val", R},
    {"lTab", R},
    {"lVal", R},
    {"riTab", R},
    {"riVal", R},
    {"laufz", R},
    {"keilf", R},
    {"preis", R},
    {"debug", R, Optional},
    {"svmax", R, Optional},
    {"sc2", R, Optional},
    {"BEARB", R},
});

// The results both belt engines clear when a run ends without a drive; a form shows the ones it wants.
inline constexpr auto kBeltDriveResultNames = common::exchangeNames({
    {"nr", W, Optional},    {"nz", W, Optional},    {"dw1", W, Optional},   {"dw2", W, Optional},
    {"ieff", W, Optional},  {"n1a", W, Optional},   {"n2a", W, Optional},   {"anom", W, Optional},
    {"lwst", W, Optional},  {"v", W, Optional},     {"T", W, Optional},     {"PN", W, Optional},
    {"fb", W, Optional},    {"c1", W, Optional},    {"c3", W, Optional},    {"sa", W, Optional},
    {"sadyn", W, Optional}, {"x", W, Optional},     {"y", W, Optional},     {"b2", W, Optional},
    {"c2Res", W, Optional}, {"ltrum", W, Optional}, {"beta", W, Optional},  {"Fp", W, Optional},
    {"Ea", W, Optional},    {"EaEin", W, Optional}, {"R", W, Optional},     {"REin", W, Optional},
    {"f", W, Optional},     {"rtext", W, Optional}, {"rtex2", W, Optional}, {"r2txt", W, Optional},
    {"r2tx2", W, Optional}, {"s1tex", W, Optional}, {"s2tex", W, Optional}, {"t1tex", W, Optional},
    {"t2tex", W, Optional}, {"ptext", W, Optional}, {"brutt", W, Optional}, {"netto", W, Optional},
    {"prn", W, Optional},   {"prb", W, Optional},   {"ps1n", W, Optional},  {"ps1b", W, Optional},
    {"ps2n", W, Optional},  {"ps2b", W, Optional},  {"pt1n", W, Optional},  {"pt1b", W, Optional},
    {"pt2n", W, Optional},  {"pt2b", W, Optional},  {"pgb", W, Optional},   {"pgn", W, Optional},
    {"gewic", W, Optional},
});

// The V-belt engine's own: the twelve section runs and the warning texts it clears.
inline constexpr auto kVBeltNames = common::exchangeNames({
    {"RTG1", R, Required, 4}, {"RTG2", R, Required, 3},  {"RTG3", R, Required, 11}, {"RTG4", R, Required, 10},
    {"RTG5", R, Required, 7}, {"RTG6", R, Required, 7},  {"RTG7", R, Required, 11}, {"RTG8", R, Required, 5},
    {"RTG9", R, Required, 7}, {"RTG10", R, Required, 5}, {"RTG11", R, Required, 6}, {"RTG12", R, Required, 3},
    {"warnd", W, Optional},   {"warnD", W, Optional},    {"warnA", W, Optional},    {"warnV", W, Optional},
    {"warTW", W, Optional},   {"txtSL", W, Optional},    {"warnZ", W, Optional},    {"prtxt", W, Optional},
    {"s1ktx", W, Optional},   {"s2ktx", W, Optional},    {"rktxt", W, Optional},
});

// The ribbed engine's own: the run of its section flags.
inline constexpr auto kRibbedNames = common::exchangeNames({
    {"RTG1", R, Required, kRibbedProfiles},
});

// The timing engine: its inputs, the options it writes back and the results it clears.
inline constexpr auto kTimingNames = common::exchangeNames({
    {"P", R},
    {"n1", R},
    {"n2", R},
    {"i", R},
    {"a", R},
    {"c2", R},
    {"bstgm", R},
    {"be", R},
    {"dw1gm", R},
    {"dw1e", R},
    {"dw2gm", R},
    {"dw2e", R},
    {"abtab", R},
    {"abval", R},
    {"ssjn", RW},
    {"lrsjn", RW},
    {"taper", RW},
    {"Tc2pl", R},
    {"Tc2mi", R},
    {"iplus", R},
    {"imin", R},
    {"Taplu", R},
    {"Tamin", R},
    {"M1", R},
    {"w1tab", R},
    {"w1val", R},
    {"w2tab", R},
    {"w2val", R},
    {"lfix", R},
    {"LwOpt", R},
    {"z1fix", R},
    {"z2fix", R},
    {"nz", R},
    {"rbval", R},
    {"rbtab", R},
    {"WH4", R},
    {"WH8", R},
    {"Pint", RW, Optional},
    {"Bint", RW, Optional},
    {"riemt", R, Required, kTimingProfileSlots},
    {"preis", R},
    {"DEBUG", R, Optional},
    {"BEARB", R, Optional},
    {"rtext", W},
    {"s1tex", W},
    {"s2tex", W},
    {"t1tex", W},
    {"t2tex", W},
    {"dw1", W},
    {"dw2", W},
    {"z1", W},
    {"z2", W},
    {"ze1", W},
    {"ze2", W},
    {"ieff", W},
    {"bst", W},
    {"zr", W},
    {"anom", W},
    {"lwth", W},
    {"lwst", W},
    {"v", W},
    {"stbed", W},
    {"MU1", W},
    {"MU2", W},
    {"st1", W},
    {"st2", W},
    {"bs1", W},
    {"bs2", W},
    {"wks1", W},
    {"wks2", W},
    {"PU", W},
    {"c2v", W},
    {"x", W},
    {"y", W},
    {"sn3", W},
    {"sa", W},
    {"Fv", W},
    {"ev", W},
    {"T", W},
    {"f", W},
    {"bkr1", W},
    {"bkr2", W},
    {"neff1", W},
    {"neff2", W},
    {"st1tx", W},
    {"st2tx", W},
    {"wst1", W},
    {"wst2", W},
    {"SORT1", W},
    {"SORT2", W},
    {"prb", W},
    {"ps1b", W},
    {"ps2b", W},
    {"pt1b", W},
    {"pt2b", W},
    {"pgb", W},
});

// What the belt engines take their inputs as. The V-belt engine reads power in hp, torque in lbf ft, the shaft
// and width limits in inch and the shaft load limit in lbf, and the drive's lengths in inch once its sections are
// inch or classical sections (the form's unit system), else in mm; the ribbed engine reads them metric.
inline constexpr auto kVBeltInputQuantities = common::exchangeQuantities(kBeltDriveNames, {
    {"P", "Power", "hp"},
    {"M1", "Torque of the driving pulley", "lbf ft"},
    {"n1", "Speed of the driving pulley", "1/min"},
    {"n2", "Speed of the driven pulley", "1/min"},
    {"a", "Centre distance", "mm", "inch"},
    {"amin", "Shortest centre distance", "mm", "inch"},
    {"amax", "Longest centre distance", "mm", "inch"},
    {"d1val", "Driving pulley diameter", "mm", "inch"},
    {"d2val", "Driven pulley diameter", "mm", "inch"},
    {"lVal", "Belt length", "mm", "inch"},
    {"bbval", "Pulley width limit", "inch"},
    {"w1val", "Driving shaft diameter", "inch"},
    {"w2val", "Driven shaft diameter", "inch"},
    {"abval", "Shaft load limit", "lbf"},
    {"laufz", "Service life", "h"},
});
inline constexpr auto kRibbedInputQuantities = common::exchangeQuantities(kBeltDriveNames, {
    {"P", "Power", "kW"},
    {"M1", "Torque of the driving pulley", "Nm"},
    {"n1", "Speed of the driving pulley", "1/min"},
    {"n2", "Speed of the driven pulley", "1/min"},
    {"a", "Centre distance", "mm"},
    {"amin", "Shortest centre distance", "mm"},
    {"amax", "Longest centre distance", "mm"},
    {"d1val", "Driving pulley diameter", "mm"},
    {"d2val", "Driven pulley diameter", "mm"},
    {"lVal", "Belt length", "mm"},
    {"bbval", "Pulley width limit", "mm"},
    {"w1val", "Driving shaft diameter", "mm"},
    {"w2val", "Driven shaft diameter", "mm"},
    {"abval", "Shaft load limit", "N"},
    {"laufz", "Service life", "h"},
});
// The timing engine reads its inputs metric.
inline constexpr auto kTimingInputQuantities = common::exchangeQuantities(kTimingNames, {
    {"P", "Power", "kW"},
    {"M1", "Torque of the driving pulley", "Nm"},
    {"n1", "Speed of the driving pulley", "1/min"},
    {"n2", "Speed of the driven pulley", "1/min"},
    {"a", "Centre distance", "mm"},
    {"dw1e", "Driving pulley diameter", "mm"},
    {"dw2e", "Driven pulley diameter", "mm"},
    {"w1val", "Driving shaft diameter", "mm"},
    {"w2val", "Driven shaft diameter", "mm"},
    {"abval", "Shaft load limit", "N"},
    {"be", "Belt width limit", "mm"},
    {"rbval", "Belt width", "mm"},
    {"lfix", "Fixed belt length", "mm"},
});

} // namespace exchange_names

using exchange_names::kBeltDriveNames;
using exchange_names::kBeltDriveResultNames;
using exchange_names::kRibbedNames;
using exchange_names::kTimingNames;
using exchange_names::kVBeltNames;
using exchange_names::kRibbedInputQuantities;
using exchange_names::kTimingInputQuantities;
using exchange_names::kVBeltInputQuantities;

} // namespace engines
