// The exchange names of the hub choice: the hub it writes and the V-belt section runs it looks at.
#pragma once

#include "common/exchange_names.h"

namespace hubtype {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kHubtypeNames = common::exchangeNames({
    {"taper", RW},
    {"RTG1", R, Optional},
    {"RTG2", R, Optional},
    {"RTG3", R, Optional},
    {"RTG4", R, Optional},
    {"RTG5", R, Optional},
    {"RTG6", R, Optional},
    {"RTG7", R, Optional},
    {"RTG8", R, Optional},
    {"RTG9", R, Optional},
    {"RTG10", R, Optional},
    {"RTG11", R, Optional},
    {"RTG12", R, Optional},
});

} // namespace exchange_names

using exchange_names::kHubtypeNames;

} // namespace hubtype
