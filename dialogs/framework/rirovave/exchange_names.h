// The exchange names of the timing-belt speeds: the drive's speeds, ratio and pulleys.
#pragma once

#include "common/exchange_names.h"

namespace rirovave {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kRirovaveNames = common::exchangeNames({
    {"i", RW},
    {"n1", RW},
    {"n2", RW},
    {"dw1e", RW},
    {"dw2e", RW},
    {"iplus", RW},
    {"imin", RW},
    {"dw1gm", RW},
    {"dw2gm", RW},
    {"z1fix", RW},
    {"z2fix", RW},
    {"taper", R},
    {"TypRN", R},
    {"TypR1", R},
    {"DEBUG", R, Optional},
    {"riemt", R, Required, 36},
});

} // namespace exchange_names

using exchange_names::kRirovaveNames;

} // namespace rirovave
