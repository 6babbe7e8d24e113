// The exchange names of the environment: the run of marks from C2Bed, the climate and media, the summary.
#pragma once

#include "common/exchange_names.h"

namespace umwelt {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kUmweltNames = common::exchangeNames({
    {"C2Bed", RW, Required, 10},
    {"Tempe", RW},
    {"TMin", RW},
    {"TMax", RW},
    {"LuftF", RW},
    {"MFest", RW},
    {"MFlus", RW},
    {"MGas", RW},
    {"C2BT2", W},
    {"C2BT3", W},
    {"C2BT4", W},
    {"WH3", W},
    {"WH7", W},
});

} // namespace exchange_names

using exchange_names::kUmweltNames;

} // namespace umwelt
