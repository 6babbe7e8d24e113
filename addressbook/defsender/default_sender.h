// defsender: fills the form's sender block with the default sender of the address database, without a window.
#pragma once

#include "addressbook/common/address_database.h"
#include "platform/base/result.h"
#include "platform/varxch/varxch.h"

#include <span>

namespace addressbook {

// Writes the nine texts of the default sender into the sender variables of `slots`. False, and nothing
// written, when no sender is the default.
platform::Result<bool> writeDefaultSender(const AddressBook& book, std::span<DLL6Variable> slots);

// The program: makes sure the data source connects (a failure is shown), then writes the default sender into
// the form's table; the exchange is released on every way out. A table without variables is not looked up.
int runDefaultSender();

} // namespace addressbook
