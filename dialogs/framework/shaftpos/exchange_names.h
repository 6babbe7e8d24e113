// The exchange names of the shaft position: the arrangement, its angle and the notes it leaves.
#pragma once

#include "common/exchange_names.h"

namespace shaftpos {
namespace exchange_names {
using namespace common::name_use;

// The arrangement and its angle start from the form when it keeps them; WH8 and the notes are what the other
// programs read.

inline constexpr auto kShaftposNames = common::exchangeNames({
    {"SHAFTPOS", RW, Optional},
    {"alpha", RW, Optional},
    {"warB1", W},
    {"warB2", W},
    {"WH8", W},
});

} // namespace exchange_names

using exchange_names::kShaftposNames;

} // namespace shaftpos
