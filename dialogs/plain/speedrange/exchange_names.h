// The exchange names of the speed range: the speeds, the ratio and its tolerances.
#pragma once

#include "common/exchange_names.h"

namespace speedrange {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kSpeedrangeNames = common::exchangeNames({
    {"n1", RW},
    {"n1a", W},
    {"n2", RW},
    {"i", RW},
    {"n2min", RW},
    {"n2max", RW},
    {"imin", RW},
    {"iplus", RW},
});

} // namespace exchange_names

using exchange_names::kSpeedrangeNames;

} // namespace speedrange
