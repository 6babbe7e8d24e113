// defsender: the default sender into the form.
#include "addressbook/defsender/default_sender.h"

#include "addressbook/common/address_exchange.h"
#include "common/exchange_session.h"
#include "common/message_sink.h"
#include "platform/base/program_dir.h"

namespace addressbook {

// Maps the outer result's error to an error, an empty inner value to false with `slots` untouched,
// and otherwise writes the sender's texts through `writeAddressVariables` and returns true.
platform::Result<bool> writeDefaultSender(const AddressBook& book, std::span<DLL6Variable> slots) {
    // The outer result holds a failure; its inner value is empty when no sender is marked as the
    // default.
    auto sender = book.LoadDefaultSender();
    if (!sender)
        return platform::Error{sender.error()};
    if (!*sender)
        return false;
    writeAddressVariables(slots, senderFields(), **sender);
    return true;
}

// Returns 0 on success or on an empty table, and 1 on a connection or lookup failure.
int runDefaultSender() {
    common::ExchangeSession session;
    const auto database = addressDatabaseFile(platform::programDirectory());
    if (auto status = ConnectAddressDsn(kAddressDataSource, database); !status) {
        common::showMessage(status.error(), std::string("defsender"));
        return 1;
    }
    // A missing table or a count of zero or less ends here, before an AddressBook is made or
    // queried.
    if (!session.table() || session.count() <= 0)
        return 0;
    // Count is cast to size_t only after it was checked to be positive.
    auto written = writeDefaultSender(
        AddressBook(), std::span<DLL6Variable>(session.table(), static_cast<std::size_t>(session.count())));
    // Lookup errors go to the message sink, while connection errors go through `showMessage`.
    if (!written) {
        common::messageSink().showError(written.error(), std::string("defsender"));
        return 1;
    }
    return 0;
}

} // namespace addressbook
