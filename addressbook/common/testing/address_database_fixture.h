// The suite's empty address database copied into a temporary directory and registered there as KV_AbsAn
// through temporary ODBC ini files, for as long as the object lives.
#pragma once

#include "addressbook/common/address_database.h"
#include "platform/testing/sqlite_data_source.h"

#include <filesystem>

namespace addressbook::testing {

class AddressDatabaseFixture {
public:
    AddressDatabaseFixture() : source_(kAddressDataSource) {
        std::filesystem::copy_file(addressDatabaseFile(SUITE_BUILD_DIR), source_.databaseFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path& databaseFile() const { return source_.databaseFile(); }
    const platform::testing::TempDir& directory() const { return source_.directory(); }
    AddressBook book() const { return AddressBook(kAddressDataSource); }

private:
    platform::testing::SqliteDataSource source_;
};

} // namespace addressbook::testing
