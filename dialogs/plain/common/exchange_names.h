// The exchange names of the shared parts of the plain dialog programs: the assistants' pages, the section
// choice, the special designs and the operating conditions.
#pragma once

#include "common/exchange_names.h"

namespace dialogs::plain {
namespace exchange_names {
using namespace common::name_use;

// The V-belt and ribbed assistants' drive pages. `RTG1` starts the ribbed assistant's run of five section
// flags; the second `M1` is a form's copy of the torque in other units. The V-belt assistant's section page
// writes `taper` back.
inline constexpr auto kAssistantNames = common::exchangeNames({
    {"P", W},     {"M1", W},    {"antri", W}, {"arbei", W}, {"n1", W},    {"n1a", W, Optional},
    {"n2", W},    {"i", W},     {"iemin", W}, {"iemax", W}, {"n2min", W}, {"n2max", W},
    {"imin", R},  {"iplus", R}, {"taper", RW}, {"c2w", W},   {"c2", W},    {"c2min", W},
    {"c2max", W}, {"Tc2mi", R}, {"Tc2pl", R}, {"a", W},     {"w1val", W}, {"w2val", W},
    {"w1tab", W}, {"w2tab", W}, {"amin", RW}, {"amax", RW}, {"einhe", R}, {"RTG1", RW, Required, 5},
    {"TypRN", W},
});

// The V-belt section choice: the twelve runs of section flags and the texts of the choice.
inline constexpr auto kProfileNames = common::exchangeNames({
    {"BEARB", R},
    {"RTG1", RW},
    {"RTG2", RW},
    {"RTG3", RW},
    {"RTG4", RW},
    {"RTG5", RW},
    {"RTG6", RW},
    {"RTG7", RW},
    {"RTG8", RW},
    {"RTG9", RW},
    {"RTG10", RW},
    {"RTG11", RW},
    {"RTG12", RW},
    {"TypRN", W},
    {"TypR1", W},
    {"einhe", W},
});

// The special designs' order texts and prices; the second belt's texts only in the V-belt variant, the second
// line of the belt's text only where the form has one.
inline constexpr auto kSpecialNames = common::exchangeNames({
    {"rtext", RW},
    {"r2txt", RW, Optional},
    {"rtex2", W, Optional},
    {"r2tx2", W, Optional},
    {"s1tex", RW},
    {"s2tex", RW},
    {"t1tex", RW},
    {"t2tex", RW},
    {"prb", RW},
    {"ps1b", RW},
    {"ps2b", RW},
    {"pt1b", RW},
    {"pt2b", RW},
    {"prn", W},
    {"ps1n", W},
    {"ps2n", W},
    {"pt1n", W},
    {"pt2n", W},
    {"pgb", RW},
    {"pgn", RW},
    {"rabaR", R},
    {"rabaS", R},
    {"rabaB", R},
});

// The operating conditions: the run of thirteen flags from `C2Bed` and the values and texts beside it.
inline constexpr auto kConditionNames = common::exchangeNames({
    {"C2Bed", RW, Required, 13},
    {"Tempe", RW},
    {"TMin", RW},
    {"TMax", RW},
    {"LuftF", RW},
    {"C2BOp", RW},
    {"WINKE", RW},
    {"C2BT1", W},
    {"C2BT2", W},
    {"C2BT3", W},
    {"C2BT4", W},
    {"MFest", RW},
    {"MFlus", RW},
    {"MGas", RW},
});

} // namespace exchange_names

using exchange_names::kAssistantNames;
using exchange_names::kConditionNames;
using exchange_names::kProfileNames;
using exchange_names::kSpecialNames;

} // namespace dialogs::plain
