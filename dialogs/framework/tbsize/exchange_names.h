// The exchange names of the belt size choice: the width or length and its kind.
#pragma once

#include "common/exchange_names.h"

namespace tbsize {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kTbsizeNames = common::exchangeNames({
    {"rbval", RW},
    {"lfix", RW},
    {"rbtab", RW},
    {"LwOpt", RW},
    {"DEBUG", R, Optional},
    {"riemt", R, Required, 36},
    {"BEARB", R},
});

} // namespace exchange_names

using exchange_names::kTbsizeNames;

} // namespace tbsize
