// The exchange names of the conditions note: the flags it reads and the texts it writes.
#pragma once

#include "common/exchange_names.h"

namespace condnote {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kCondnoteNames = common::exchangeNames({
    {"WH3", R},
    {"WH4", R},
    {"WH5", R},
    {"WH6", R},
    {"WH7", R},
    {"WH8", R},
    {"Betxt", W},
    {"dw1gm", RW},
    {"dw2gm", RW},
    {"rbtab", RW},
    {"w1tab", RW},
    {"w2tab", RW},
    {"abtab", RW},
    {"LwOpt", RW},
    {"einhs", RW, Optional},
    {"lrsjn", RW},
    {"ssjn", RW},
});

} // namespace exchange_names

using exchange_names::kCondnoteNames;

} // namespace condnote
