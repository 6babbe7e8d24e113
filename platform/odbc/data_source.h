// User data sources for SQLite database files: written into the user's ODBC settings, and reached either by name
// or, where the driver manager may still hold what it read before the write, through a connection string.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string>

namespace platform::odbc {

// Name under which the SQLite ODBC driver registers itself.
inline constexpr const char* kSqliteDriver = "SQLite3";

// True when the data source has a complete entry: a driver and a database, and the database file is there when
// the database is named by an absolute path. The user's entry of that name counts, else the system's. A cut-off
// entry (a write that ended early) or one whose file has gone is not complete.
bool dataSourceExists(const std::string& dataSource);

// The database file a data source names ("Database"), or empty when it names none.
std::string dataSourceDatabase(const std::string& dataSource);
// The "Driver" entry of the data source (a name from odbcinst.ini or a library path); empty when it has none.
std::string dataSourceDriver(const std::string& dataSource);

// Writes the user data source `dataSource` (into the file ODBCINI names, else ~/.odbc.ini) for the SQLite
// database `databaseFile`, replacing an entry of that name, in one atomic write of the file: a failed or cut
// write is reported and leaves the file as it was. NoCreat=1 makes a connect to a missing file fail instead
// of creating an empty database. `driver` is a driver name or the path of a driver library.
//
// The driver manager of this process may keep answering for the name from what it read before the write (for
// some seconds); connect through sqliteConnectionString() to use the new database at once.
Status registerSqliteDataSource(const std::string& dataSource, const std::filesystem::path& databaseFile,
                                const std::string& driver = kSqliteDriver);

// Registers the data source as above unless it exists (complete, as dataSourceExists says); a complete entry
// is left as it is.
Status ensureSqliteDataSource(const std::string& dataSource, const std::filesystem::path& databaseFile,
                              const std::string& driver = kSqliteDriver);

// ensureSqliteDataSource, then a connect through the data source's name to show that it answers. For the
// installation's registering programs: the name must not have been looked up in this process before.
Status ensureConnectableSqliteDataSource(const std::string& dataSource, const std::filesystem::path& databaseFile);

// A connection string that reaches the SQLite database `databaseFile` through the driver alone, without a data
// source entry, with NoCreat=1 as a registered one has. Fails for a path that a connection string cannot hold
// (one with ';', '{' or '}').
Result<std::string> sqliteConnectionString(const std::filesystem::path& databaseFile,
                                           const std::string& driver = kSqliteDriver);

} // namespace platform::odbc
