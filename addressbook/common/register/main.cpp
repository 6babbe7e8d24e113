// Registers the suite's address database as the user data source KV_AbsAn, unless it already connects.
#include "addressbook/common/address_database.h"
#include "platform/base/program_dir.h"

#include <cstdio>

int main() {
    const auto database = addressbook::addressDatabaseFile(platform::programDirectory());
    const auto status = addressbook::ConnectAddressDsn(addressbook::kAddressDataSource, database);
    if (!status) {
        std::fprintf(stderr, "%s: %s\n", addressbook::kAddressDataSource, status.error().c_str());
        return 1;
    }
    return 0;
}
