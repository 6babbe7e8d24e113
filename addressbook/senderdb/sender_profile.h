// senderdb: the form's sender block with the address database's senders and the default flag.
#pragma once

#include "addressbook/common/address_program.h"

namespace addressbook {

const AddressProgramProfile& senderProfile();

} // namespace addressbook
