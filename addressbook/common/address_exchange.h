// The address variables of a form: which exchange variable carries which column, read from and written into
// the text part of the slots.
#pragma once

#include "addressbook/common/address_database.h"
#include "platform/varxch/varxch.h"

#include <span>
#include <vector>

namespace addressbook {

// One text of an address: its edit control, its exchange variable and its column.
struct AddressField {
    int controlId;
    const char* variable;
    std::string AdressSatz::*column;
};

// The nine sender texts and the eight customer texts.
const std::vector<AddressField>& senderFields();
const std::vector<AddressField>& customerFields();

// Copies the text of every slot whose name equals a field's variable (exactly) into that field of `address`;
// when a name occurs in several slots the later slot wins. Fields without a slot keep their value.
void readAddressVariables(std::span<const DLL6Variable> slots, const std::vector<AddressField>& fields,
                          AdressSatz& address);

// Writes each field's text (cut to 255 bytes) into the text part of every slot of its variable; status and
// value of the slots stay as they are, no other slot changes.
void writeAddressVariables(std::span<DLL6Variable> slots, const std::vector<AddressField>& fields,
                           const AdressSatz& address);

} // namespace addressbook
