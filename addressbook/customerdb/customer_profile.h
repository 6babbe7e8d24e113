// customerdb: the form's customer block with the address database's customers.
#pragma once

#include "addressbook/common/address_program.h"

namespace addressbook {

const AddressProgramProfile& customerProfile();

} // namespace addressbook
