// The exchange names the results tables' shared code reads.
#pragma once

#include "common/exchange_names.h"

namespace results {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kResultsNames = common::exchangeNames({
    {"preis", R},
    {"zgew", R},
});

} // namespace exchange_names

using exchange_names::kResultsNames;

} // namespace results
