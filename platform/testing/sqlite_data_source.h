// A data source of the SQLite ODBC driver over an empty database in a temporary directory, seen
// through temporary ODBC ini files for as long as the object lives.
#pragma once

#include "platform/odbc/connection.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/statement.h"
#include "platform/testing/scoped_environment.h"
#include "platform/testing/temp_dir.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::testing {

// Bytes that are no database: what a damaged catalogue file holds in the tests.
inline std::string noiseBytes(std::size_t size) {
    std::string noise(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    return noise;
}

// A temporary user odbc.ini, empty, for as long as the object lives. Child processes started meanwhile see it too.
// The driver list stays the program's: the driver manager keeps the one it read first for the life of the process.
class TemporaryOdbcFiles {
public:
    TemporaryOdbcFiles() : userIni_("ODBCINI", (dir_ / "odbc.ini").string()) { dir_.write("odbc.ini", ""); }

    // The user odbc.ini.
    std::filesystem::path userIni() const { return dir_ / "odbc.ini"; }

private:
    TempDir dir_;
    ScopedEnvironmentVariable userIni_;
};

class SqliteDataSource {
public:
    explicit SqliteDataSource(std::string name = "SUITE_TEST_DB") : name_(std::move(name)) {
        databaseFile_ = dir_.write("catalogue.sqlite", ""); // an empty file is an empty SQLite database
        if (const auto status = platform::odbc::registerSqliteDataSource(name_, databaseFile_); !status)
            throw std::runtime_error(status.error());
    }

    const std::string& name() const { return name_; }
    const std::filesystem::path& databaseFile() const { return databaseFile_; }
    const TempDir& directory() const { return dir_; }

    // A connection to the database file, made without asking the driver manager about the name: it keeps what
    // it read for a name for 20 seconds, so an earlier test's file of the same name could answer.
    Result<platform::odbc::Connection> connect(const platform::odbc::Environment& environment) const {
        const auto text = platform::odbc::sqliteConnectionString(databaseFile_);
        if (!text)
            return Error{text.error()};
        return platform::odbc::Connection::openConnectionString(environment, text.value());
    }

    // Runs `statements` (system text) in order through a connection of its own; the first failure, with its
    // statement.
    Status execute(const std::vector<std::string>& statements) const {
        auto environment = platform::odbc::Environment::create();
        if (!environment)
            return Error{environment.error()};
        auto connection = connect(environment.value());
        if (!connection)
            return Error{connection.error()};
        auto statement = platform::odbc::Statement::allocate(connection.value());
        if (!statement)
            return Error{statement.error()};
        for (const std::string& sql : statements)
            if (const Status run = statement.value().execute(sql); !run)
                return Error{sql + ": " + run.error()};
        return {};
    }

private:
    TemporaryOdbcFiles odbcFiles_; // the data source is registered in these
    TempDir dir_;
    std::string name_;
    std::filesystem::path databaseFile_;
};

} // namespace platform::testing
