// The exchange names of the address programs: the sender's and the customer's address texts.
#pragma once

#include "common/exchange_names.h"

namespace addressbook {
namespace exchange_names {
using namespace common::name_use;

// The sender block: the sender programs read and write it, the default sender only writes it.
inline constexpr auto kSenderNames = common::exchangeNames({
    {"_D_11", RW},
    {"_D_12", RW},
    {"_D_13", RW},
    {"BEARB", RW},
    {"_D_15", RW},
    {"_D_16", RW},
    {"_D_17", RW},
    {"mail2", RW},
    {"inet", RW},
});

// The customer block.
inline constexpr auto kCustomerNames = common::exchangeNames({
    {"_D_3", RW},
    {"_D_4", RW},
    {"_D_5", RW},
    {"_D_6", RW},
    {"_D_7", RW},
    {"_D_8", RW},
    {"_D_9", RW},
    {"mail1", RW},
});

} // namespace exchange_names

using exchange_names::kCustomerNames;
using exchange_names::kSenderNames;

} // namespace addressbook
