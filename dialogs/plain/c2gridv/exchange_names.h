// The exchange name of the V-belt service-factor grid: the factor it shows and writes.
#pragma once

#include "common/exchange_names.h"

namespace c2gridv {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kC2gridvNames = common::exchangeNames({
    {"c2w", RW},
});

} // namespace exchange_names

using exchange_names::kC2gridvNames;

} // namespace c2gridv
