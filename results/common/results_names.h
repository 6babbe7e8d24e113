// The exchange names the results tables' shared code reads and writes.
#pragma once

#include "common/exchange_names.h"

namespace results {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kResultsNames = common::exchangeNames({
    {"preis", R},
    {"zgew", R},
    {"STATU", W},
});

} // namespace exchange_names

using exchange_names::kResultsNames;

} // namespace results
