// An empty calculation archive for tests: the schema script loaded into a fresh SQLite database through ODBC, and a
// connection to it.
#pragma once

#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace host::testing {

// Runs the archive's schema script statement by statement (its own BEGIN and COMMIT left out).
inline void loadArchiveSchema(const platform::odbc::Connection& connection) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/archive/KaldorBerechnung.sql");
    std::stringstream all;
    all << in.rdbuf();
    std::string script;
    for (std::string line; std::getline(all, line);)
        if (!line.starts_with("--"))
            script += line + "\n";
    auto statement = platform::odbc::Statement::allocate(connection);
    if (!statement)
        throw std::runtime_error(statement.error());
    std::size_t start = 0;
    for (std::size_t end; (end = script.find(';', start)) != std::string::npos; start = end + 1) {
        std::string sql = script.substr(start, end - start);
        sql.erase(0, sql.find_first_not_of(" \n"));
        if (sql.empty() || sql == "BEGIN" || sql == "COMMIT")
            continue;
        if (auto done = statement.value().execute(sql); !done)
            throw std::runtime_error(done.error());
    }
}

// A fresh archive database and one open connection to it.
class SqliteArchive {
public:
    SqliteArchive() : source_("KALDOR-BERECHNUNG") {
        auto environment = platform::odbc::Environment::create();
        if (!environment)
            throw std::runtime_error(environment.error());
        environment_.emplace(std::move(environment).value());
        connection_.emplace(connect());
        loadArchiveSchema(*connection_);
    }

    platform::odbc::Connection& connection() { return *connection_; }
    // Another connection to the same database.
    platform::odbc::Connection connect() {
        auto text = platform::odbc::sqliteConnectionString(source_.databaseFile());
        if (!text)
            throw std::runtime_error(text.error());
        auto connection = platform::odbc::Connection::openConnectionString(*environment_, *text);
        if (!connection)
            throw std::runtime_error(connection.error());
        return std::move(connection).value();
    }
    const platform::testing::SqliteDataSource& source() const { return source_; }

private:
    platform::testing::SqliteDataSource source_;
    std::optional<platform::odbc::Environment> environment_;
    std::optional<platform::odbc::Connection> connection_;
};

} // namespace host::testing
