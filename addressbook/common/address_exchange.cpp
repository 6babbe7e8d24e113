// The address variables of a form in the exchange table.
#include "addressbook/common/address_exchange.h"

#include "addressbook/common/exchange_names.h"
#include "common/exchange_access.h"

#include <algorithm>
#include <cstring>

namespace addressbook {

const std::vector<AddressField>& senderFields() {
    static const std::vector<AddressField> fields{
        {1000, kSenderNames("_D_11"), &AdressSatz::Firma},     {1001, kSenderNames("_D_12"), &AdressSatz::Strasse},
        {1002, kSenderNames("_D_13"), &AdressSatz::Ort},       {1003, kSenderNames("BEARB"), &AdressSatz::Bearbeiter},
        {1004, kSenderNames("_D_15"), &AdressSatz::Abteilung}, {1005, kSenderNames("_D_16"), &AdressSatz::Telefon},
        {1006, kSenderNames("_D_17"), &AdressSatz::Telefax},   {1007, kSenderNames("mail2"), &AdressSatz::Email_1},
        {1010, kSenderNames("inet"), &AdressSatz::Web_1},
    };
    return fields;
}

const std::vector<AddressField>& customerFields() {
    static const std::vector<AddressField> fields{
        {1000, kCustomerNames("_D_3"), &AdressSatz::Firma},     {1001, kCustomerNames("_D_4"), &AdressSatz::Strasse},
        {1002, kCustomerNames("_D_5"), &AdressSatz::Ort},       {1003, kCustomerNames("_D_6"), &AdressSatz::Bearbeiter},
        {1004, kCustomerNames("_D_7"), &AdressSatz::Abteilung}, {1005, kCustomerNames("_D_8"), &AdressSatz::Telefon},
        {1006, kCustomerNames("_D_9"), &AdressSatz::Telefax},   {1007, kCustomerNames("mail1"), &AdressSatz::Email_1},
    };
    return fields;
}

void readAddressVariables(std::span<const DLL6Variable> slots, const std::vector<AddressField>& fields,
                          AdressSatz& address) {
    for (const DLL6Variable& slot : slots) {
        const std::string_view name = common::shortName(slot);
        for (const AddressField& field : fields)
            if (name == field.variable)
                address.*field.column = std::string(slot.Text, strnlen(slot.Text, sizeof slot.Text));
    }
}

void writeAddressVariables(std::span<DLL6Variable> slots, const std::vector<AddressField>& fields,
                           const AdressSatz& address) {
    for (DLL6Variable& slot : slots) {
        const std::string_view name = common::shortName(slot);
        for (const AddressField& field : fields) {
            if (name != field.variable)
                continue;
            const std::string& text = address.*field.column;
            const std::size_t length = std::min({text.size(), kAddressTextBytes, sizeof slot.Text - 1});
            std::memcpy(slot.Text, text.data(), length);
            slot.Text[length] = '\0';
        }
    }
}

} // namespace addressbook
