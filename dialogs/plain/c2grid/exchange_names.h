// The exchange name of the service-factor grid: the factor it shows and writes.
#pragma once

#include "common/exchange_names.h"

namespace c2grid {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kC2gridNames = common::exchangeNames({
    {"c2w", RW},
});

} // namespace exchange_names

using exchange_names::kC2gridNames;

} // namespace c2grid
