// ODBC settings that hold for a whole benchmark run, and the connection a benchmark fills its tables through.
#pragma once

#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <optional>
#include <string>

namespace bench_support {

// The driver list and the home of the run. The driver manager takes the folder ODBCSYSINI names at its first
// call and keeps it for the life of the process: without this list, the first benchmark's temporary data source
// would leave its own folder, removed when it ends, as the driver list of every later benchmark, and their data
// sources would no longer be found. This one lives as long as the run and is read first. The run's home, XDG
// folders and user data sources are its own too, so that the programs the benchmarks start (which register
// data sources and keep settings) never write into the user's.
class RunDriverList {
public:
    RunDriverList() {
        for (const char* folder : {"home", "config", "data"})
            std::filesystem::create_directories(dir_.path() / folder);
        dir_.write("home/.odbc.ini", "");
        home_.emplace("HOME", (dir_.path() / "home").string());
        config_.emplace("XDG_CONFIG_HOME", (dir_.path() / "config").string());
        data_.emplace("XDG_DATA_HOME", (dir_.path() / "data").string());
        userIni_.emplace("ODBCINI", (dir_.path() / "home" / ".odbc.ini").string());
#ifdef SUITE_SQLITE_ODBC_DRIVER
        dir_.write("odbcinst.ini",
                   std::string("[") + platform::odbc::kSqliteDriver + "]\nDriver=" SUITE_SQLITE_ODBC_DRIVER "\n");
        folder_.emplace("ODBCSYSINI", dir_.path().string());
        if (auto environment = platform::odbc::Environment::create(); !environment)
            platform::Status(platform::Error{environment.error()}).logIfFailed();
#endif
    }

private:
    platform::testing::TempDir dir_;
    std::optional<platform::testing::ScopedEnvironmentVariable> home_, config_, data_, userIni_;
    std::optional<platform::testing::ScopedEnvironmentVariable> folder_;
};

// An open connection to a data source with a statement on it; members end in reverse order.
struct FillConnection {
    platform::odbc::Environment environment;
    platform::odbc::Connection connection;
    platform::odbc::Statement statement;
};

inline platform::Result<FillConnection> connectForFilling(const std::string& dataSource) {
    using namespace platform::odbc;
    auto environment = Environment::create();
    if (!environment)
        return platform::Error{environment.error()};
    auto connection = Connection::open(environment.value(), dataSource);
    if (!connection)
        return platform::Error{connection.error()};
    auto statement = Statement::allocate(connection.value());
    if (!statement)
        return platform::Error{statement.error()};
    return FillConnection{std::move(environment).value(), std::move(connection).value(),
                          std::move(statement).value()};
}

} // namespace bench_support
