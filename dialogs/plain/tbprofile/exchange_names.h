// The exchange names of the timing-belt section choice: the run of section flags and what depends on it.
#pragma once

#include "common/exchange_names.h"

namespace tbprofile {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kTbprofileNames = common::exchangeNames({
    {"riemt", RW, Required, 36},
    {"BEARB", R},
    {"TypRN", RW},
    {"TypR1", RW},
    {"dw1gm", RW},
    {"dw2gm", RW},
    {"rbtab", RW},
    {"z1fix", W},
    {"z2fix", W},
    {"dw1e", W},
    {"dw2e", W},
    {"rbval", W},
});

} // namespace exchange_names

using exchange_names::kTbprofileNames;

} // namespace tbprofile
