// The exchange names of the timing-belt assistant: the drive it reads from the form and writes back.
#pragma once

#include "common/exchange_names.h"
#include "dialogs/framework/common/timing/drive_data.h"

namespace tbassist {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kTbassistNames = common::exchangeNames({
    {"riemt", RW, Required, kProfileSlots},
    {"taper", R},
    {"iplus", RW},
    {"imin", RW},
    {"TypRN", RW},
    {"TypR1", RW},
    {"BEARB", R},
    {"c0", W},
    {"c2", W},
    {"a", W},
    {"w1val", W},
    {"w2val", W},
    {"w1tab", W},
    {"w2tab", W},
    {"P", W},
    {"M", W},
    {"M1", W},
    {"antri", W},
    {"arbei", W},
    {"i", W},
    {"n1", W},
    {"n2", W},
    {"n2min", W, Optional},
    {"n2max", W, Optional},
    {"dw1e", W},
    {"dw2e", W},
    {"dw1gm", W},
    {"dw2gm", W},
    {"z1fix", W},
    {"z2fix", W},
});

} // namespace exchange_names

using exchange_names::kTbassistNames;

} // namespace tbassist
