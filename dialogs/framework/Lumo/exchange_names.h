// The exchange names of the belt-length program: the drive it reads and writes back.
#pragma once

#include "common/exchange_names.h"

namespace lumo {
namespace exchange_names {
using namespace common::name_use;

inline constexpr auto kLumoNames = common::exchangeNames({
    {"iTyp", RW},
    {"a", RW},
    {"d1", RW},
    {"d2", RW},
    {"dS", RW},
    {"x", RW},
    {"y", RW},
    {"aEin", RW},
    {"l", RW},
    {"n1", RW},
    {"n2", RW},
    {"nEin", RW},
    {"STATU", W},
});

} // namespace exchange_names

using exchange_names::kLumoNames;

} // namespace lumo
