// User data sources written into the user's ODBC settings file.
#include "platform/odbc/data_source.h"

#include "platform/base/text_file.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/odbc_ini.h"

#include <optional>

namespace fs = std::filesystem;

namespace platform::odbc {
namespace {

// Falls back to the path as given when it cannot be made absolute.
std::string absolutePath(const fs::path& file) {
    std::error_code ec;
    const auto path = fs::absolute(file, ec);
    return ec ? file.string() : path.string();
}

// The entry of `dataSource` in `file`; nullopt when the file or the entry is missing or cannot be read.
std::optional<OdbcIniKeys> entryIn(const fs::path& file, const std::string& dataSource) {
    // An error while checking counts as a missing file.
    std::error_code ec;
    if (!fs::exists(file, ec))
        return std::nullopt;
    const auto text = readFileBytes(file);
    if (!text)
        return std::nullopt;
    return odbcIniEntry(text.value(), dataSource);
}

// An entry counts as complete when it has both Driver and Database, and an absolute Database also
// names an existing regular file; a relative Database is taken without checking.
bool complete(const OdbcIniKeys& keys) {
    const std::string database = odbcIniValue(keys, "Database");
    if (odbcIniValue(keys, "Driver").empty() || database.empty())
        return false;
    std::error_code ec;
    return !fs::path(database).is_absolute() || fs::is_regular_file(database, ec);
}

// These characters would break a "key=value;" connection string.
bool holdsConnectionStringSyntax(const std::string& text) { return text.find_first_of(";{}") != std::string::npos; }

// The entry the driver manager takes for `dataSource`: the user's, else the system's.
std::optional<OdbcIniKeys> entryOf(const std::string& dataSource) {
    // An empty name is never looked up.
    if (dataSource.empty())
        return std::nullopt;
    auto entry = entryIn(userOdbcIniFile(), dataSource);
    // The system file is read only when the user's file has no readable entry, even when the
    // user's entry is incomplete.
    return entry ? entry : entryIn(systemOdbcIniFile(), dataSource);
}

} // namespace

bool dataSourceExists(const std::string& dataSource) {
    const auto entry = entryOf(dataSource);
    // An entry that exists but lacks Driver or Database, or names a missing absolute file, counts
    // as absent.
    return entry && complete(*entry);
}

std::string dataSourceDatabase(const std::string& dataSource) {
    const auto entry = entryOf(dataSource);
    return entry ? odbcIniValue(*entry, "Database") : std::string();
}

std::string dataSourceDriver(const std::string& dataSource) {
    const auto entry = entryOf(dataSource);
    return entry ? odbcIniValue(*entry, "Driver") : std::string();
}

Status registerSqliteDataSource(const std::string& dataSource, const fs::path& databaseFile,
                                const std::string& driver) {
    // Brackets would break the section header, and '=' or a line break would break the key lines.
    if (dataSource.empty() || dataSource.find_first_of("[]=\r\n") != std::string::npos)
        return Error{"Invalid data source name \"" + dataSource + "\"."};
    const std::string database = absolutePath(databaseFile);
    // A line break in a value would start a new line in the settings file.
    if (database.find_first_of("\r\n") != std::string::npos || driver.find_first_of("\r\n") != std::string::npos)
        return Error{"The data source \"" + dataSource + "\" cannot name a file or driver with a line break."};
    const fs::path file = userOdbcIniFile();
    // The entry is written with Driver, the absolute Database path and NoCreat=1.
    if (auto written =
            writeOdbcIniEntry(file, dataSource, {{"Driver", driver}, {"Database", database}, {"NoCreat", "1"}});
        !written)
        return Error{"Cannot register data source \"" + dataSource + "\": " + written.error()};
    return {};
}

Status ensureSqliteDataSource(const std::string& dataSource, const fs::path& databaseFile, const std::string& driver) {
    // A complete entry, whether the user's or the system's, is kept even when it names another
    // file.
    if (dataSourceExists(dataSource))
        return {};
    return registerSqliteDataSource(dataSource, databaseFile, driver);
}

Result<std::string> sqliteConnectionString(const fs::path& databaseFile, const std::string& driver) {
    const std::string database = absolutePath(databaseFile);
    if (holdsConnectionStringSyntax(database) || holdsConnectionStringSyntax(driver))
        return Error{"The database " + database + " cannot be named in a connection string."};
    // For example "DRIVER=SQLite3;Database=/data/a.db;NoCreat=1;".
    return "DRIVER=" + driver + ";Database=" + database + ";NoCreat=1;";
}

Status ensureConnectableSqliteDataSource(const std::string& dataSource, const std::filesystem::path& databaseFile) {
    // Called without a driver, so the header's default driver applies.
    if (const Status status = ensureSqliteDataSource(dataSource, databaseFile); !status)
        return Error{dataSource + ": " + status.error()};
    auto environment = Environment::create();
    if (!environment)
        return Error{dataSource + ": " + environment.error()};
    // The connection lives only for this if statement, so it is closed and freed before the
    // environment it was allocated on.
    if (const auto connection = Connection::open(*environment, dataSource); !connection)
        return Error{connection.error()};
    return {};
}

} // namespace platform::odbc
