// The suite's empty address database for a test, registered for the address programs, with one default sender.
#pragma once

#include "platform/base/result.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace host::testing {

// The columns of a sender, in the order the address programs hand them to the form's sender block.
using SenderColumns = std::array<std::string, 9>;

// The default sender the tests store, with the sender-block variable each column reaches.
inline constexpr std::array<std::pair<const char*, const char*>, 9> kTestSender = {{{"_D_11", "Riemenbau Nord GmbH"},
                                                                                    {"_D_12", "Hafenstrasse 12"},
                                                                                    {"_D_13", "24103 Kiel"},
                                                                                    {"BEARB", "Maier"},
                                                                                    {"_D_15", "Sales"},
                                                                                    {"_D_16", "0431 1234"},
                                                                                    {"_D_17", "0431 1235"},
                                                                                    {"mail2", "maier@example.com"},
                                                                                    {"inet", "www.example.com"}}};

// Copies the suite's address database of `suite` into `addresses` and stores `sender` as its default sender.
inline platform::Status seedDefaultSender(const platform::testing::SqliteDataSource& addresses,
                                          const std::filesystem::path& suite) {
    SenderColumns sender;
    for (std::size_t i = 0; i < sender.size(); ++i)
        sender[i] = kTestSender[i].second;
    std::error_code copied;
    std::filesystem::copy_file(suite / "WSTDBS" / "AbsendKunde.mdb", addresses.databaseFile(),
                               std::filesystem::copy_options::overwrite_existing, copied);
    if (copied)
        return platform::Error{copied.message()};
    auto environment = platform::odbc::Environment::create();
    if (!environment)
        return platform::Error{environment.error()};
    auto connection = addresses.connect(environment.value());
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
