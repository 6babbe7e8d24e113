// The exchange name of the load-factor grid: the factor it shows and writes.
#pragma once

#include "common/exchange_names.h"

namespace c0grid {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kC0gridNames = common::exchangeNames({
    {"c0", RW},
});

} // namespace exchange_names

using exchange_names::kC0gridNames;

} // namespace c0grid
