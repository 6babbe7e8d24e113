// The suite's empty address database for a test, registered for the address programs, with one default sender.
#pragma once

#include "platform/base/result.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace host::testing {

// The columns of a sender, in the order the address programs hand them to the form's sender block.
using SenderColumns = std::array<std::string, 9>;

// Copies the suite's address database of `suite` into `addresses` and stores `sender` as its default sender.
inline platform::Status seedDefaultSender(const platform::testing::SqliteDataSource& addresses,
                                          const std::filesystem::path& suite, const SenderColumns& sender) {
    std::error_code copied;
    std::filesystem::copy_file(suite / "WSTDBS" / "AbsendKunde.mdb", addresses.databaseFile(),
                               std::filesystem::copy_options::overwrite_existing, copied);
    if (copied)
        return platform::Error{copied.message()};
    auto environment = platform::odbc::Environment::create();
    if (!environment)
        return platform::Error{environment.error()};
    auto connection = platform::odbc::Connection::open(environment.value(), addresses.name());
    if (!connection)
        return platform::Error{connection.error()};
    auto statement = platform::odbc::Statement::allocate(connection.value());
    if (!statement)
        return platform::Error{statement.error()};
    std::vector<platform::odbc::Parameter> values(sender.begin(), sender.end());
    return statement.value().execute(
        "INSERT INTO \"Absender\" (\"Firma\", \"Strasse\", \"Ort\", \"Bearbeiter\", \"Abteilung\", \"Telefon\", "
        "\"Telefax\", \"Email_1\", \"Web_1\", \"Reserve_l1\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
        values);
}

} // namespace host::testing
