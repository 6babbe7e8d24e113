// ODBC environment and connection handles.
#include "platform/odbc/connection.h"

#include "platform/base/program_dir.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/diagnostics.h"
#include "platform/odbc/driver_logs.h"

#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace platform::odbc {
namespace {

// An absent value becomes a null pointer, which SQLConnect receives together with a length of 0.
SQLCHAR* sqlText(const std::optional<std::string>& text) {
    return text ? reinterpret_cast<SQLCHAR*>(const_cast<char*>(text->c_str())) : nullptr;
}

// Whether the data source's "Driver" entry names a driver by one of the words (lower case).
bool servedBy(const std::string& dataSource, std::initializer_list<std::string_view> words) {
    // The Driver entry is lower-cased and searched for each word as a substring, so "PostgreSQL
    // Unicode" matches "postgres".
    std::string driver = dataSourceDriver(dataSource);
    std::transform(driver.begin(), driver.end(), driver.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return driver.find(word) != std::string::npos; });
}

// A value of a connection string, in braces where it holds a separator; nullopt where it cannot be held.
std::optional<std::string> connectionValue(const std::string& value) {
    // A '}' cannot be written inside a braced value, so no connection string can hold it.
    if (value.find('}') != std::string::npos)
        return std::nullopt;
    // "a;b" becomes "{a;b}", while "alice" stays as it is.
    return value.find_first_of(";{= ") == std::string::npos ? value : "{" + value + "}";
}

// The connection string of a PostgreSQL data source with the debug and communication logs off, whatever the data
// source's entry says: either log writes a file into /tmp at every connect. (The driver's own entry in
// odbcinst.ini is kept off by keepDriverLogsOff.)
std::optional<std::string> postgresConnectionText(const std::string& dataSource, const Login& login) {
    // The keywords after DSN replace the data source entry's own CommLog and Debug values.
    std::string text = "DSN=" + dataSource + ";CommLog=0;Debug=0";
    // User first, then password; an absent one is left out of the string.
    for (const auto& [key, value] : {std::pair{"UID", &login.user}, std::pair{"PWD", &login.password}}) {
        if (!*value)
            continue;
        const auto held = connectionValue(**value);
        // One value that cannot be held makes the whole text nullopt, and connect() then falls
        // back to SQLConnect.
        if (!held)
            return std::nullopt;
        text += std::string(";") + key + "=" + *held;
    }
    return text;
}

} // namespace

Result<Environment> Environment::create(OdbcVersion version) {
    // Runs at most once per process, before the first environment handle; it is skipped when there
    // is no user configuration directory, and a failure is only logged.
    static std::once_flag driverLogs;
    std::call_once(driverLogs, [] {
        if (const std::filesystem::path settings = userConfigDirectory(); !settings.empty())
            keepDriverLogsOff(settings / "odbc").logIfFailed();
    });
    SQLHENV handle = nullptr;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle)))
        return Error{"The ODBC environment cannot be allocated."};
    // Wrapped at once, so the destructor frees the handle even when setting the version fails
    // below.
    Environment environment(handle);
    const auto odbcVersion = version == OdbcVersion::v2 ? SQL_OV_ODBC2 : SQL_OV_ODBC3;
    const SQLRETURN rc =
        SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(odbcVersion)), 0);
    if (!succeeded(rc))
        return Error{diagnosticText(SQL_HANDLE_ENV, handle)};
    return environment;
}

// The moved-from object gets a null handle, so its destructor frees nothing.
Environment::Environment(Environment&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Environment& Environment::operator=(Environment&& other) noexcept {
    if (this != &other) {
        // The handle already held is freed first; a failure there is only logged.
        close().logIfFailed();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Environment::~Environment() { close().logIfFailed(); }

Status Environment::close() {
    if (handle_ == nullptr)
        return {};
    // On failure the handle is kept, so a later close() tries again.
    if (!succeeded(SQLFreeHandle(SQL_HANDLE_ENV, handle_)))
        return Error{diagnosticText(SQL_HANDLE_ENV, handle_, "The ODBC environment cannot be freed.")};
    handle_ = nullptr;
    return {};
}

Result<Connection> Connection::allocate(const Environment& environment) {
    SQLHDBC handle = nullptr;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_DBC, environment.handle(), &handle)))
        return Error{diagnosticText(SQL_HANDLE_ENV, environment.handle(), "The ODBC connection cannot be allocated.")};
    return Connection(handle);
}

Result<Connection> Connection::open(const Environment& environment, const std::string& dataSource, const Login& login) {
    auto connection = allocate(environment);
    if (!connection)
        return connection;
    // On failure the returned error destroys the connection, which frees the handle; connected_ is
    // false, so no disconnect is attempted.
    if (!succeeded(connection.value().connect(dataSource, login)))
        return Error{"Cannot connect to data source \"" + dataSource +
                     "\": " + diagnosticText(SQL_HANDLE_DBC, connection.value().handle())};
    return connection;
}

Result<Connection> Connection::openConnectionString(const Environment& environment,
                                                    const std::string& connectionString) {
    auto connection = allocate(environment);
    if (!connection)
        return connection;
    const SQLHDBC handle = connection.value().handle();
    const SQLRETURN rc =
        SQLDriverConnect(handle, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(connectionString.c_str())),
                         SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!succeeded(rc))
        return Error{"Cannot connect through \"" + connectionString + "\": " + diagnosticText(SQL_HANDLE_DBC, handle)};
    // Set only on success, so close() disconnects before it frees the handle.
    connection.value().connected_ = true;
    return connection;
}

Connection::Connection(Connection&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), connected_(std::exchange(other.connected_, false)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        close().logIfFailed();
        handle_ = std::exchange(other.handle_, nullptr);
        connected_ = std::exchange(other.connected_, false);
    }
    return *this;
}

Connection::~Connection() { close().logIfFailed(); }

SQLRETURN Connection::connect(const std::string& dataSource, const Login& login) {
    SQLRETURN rc = SQL_ERROR;
    // A name containing ';', '{', '}' or '=' would break a "DSN=..." connection string, so such
    // names always go through SQLConnect.
    const bool plainName = dataSource.find_first_of(";{}=") == std::string::npos;
    const auto driverConnect = [&](const std::string& text) {
        return SQLDriverConnect(handle_, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS,
                                nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    };
    std::optional<std::string> postgres;
    // With a SQLite driver, any login is not passed on; the connect only carries the busy timeout.
    if (plainName && servedBy(dataSource, {"sqlite"})) {
        // The SQLite driver waits for a locked file as long as the data source's "Timeout" says (100 s unless
        // set), already while it connects, and takes no statement to change that: the connect gives the suite's.
        rc = driverConnect("DSN=" + dataSource + ";Timeout=" + std::to_string(kBusyTimeoutMs));
    } else if (plainName && servedBy(dataSource, {"psql", "postgres"}) &&
               (postgres = postgresConnectionText(dataSource, login))) {
        rc = driverConnect(*postgres);
    } else {
        // Missing user or password is passed as a null pointer with length 0.
        rc = SQLConnect(handle_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(dataSource.c_str())), SQL_NTS,
                        sqlText(login.user), login.user ? SQL_NTS : 0, sqlText(login.password),
                        login.password ? SQL_NTS : 0);
    }
    // Any success code, including SQL_SUCCESS_WITH_INFO, marks the handle connected.
    connected_ = succeeded(rc);
    return rc;
}

Status Connection::close() {
    if (handle_ == nullptr)
        return {};
    // The driver manager frees only a disconnected connection handle, so disconnecting comes
    // first.
    if (connected_) {
        if (!succeeded(SQLDisconnect(handle_)))
            return Error{diagnosticText(SQL_HANDLE_DBC, handle_, "The ODBC connection cannot be closed.")};
        // Cleared straight away, so a retry after a failed free does not disconnect a second time.
        connected_ = false;
    }
    if (!succeeded(SQLFreeHandle(SQL_HANDLE_DBC, handle_)))
        return Error{diagnosticText(SQL_HANDLE_DBC, handle_, "The ODBC connection cannot be freed.")};
    handle_ = nullptr;
    return {};
}

} // namespace platform::odbc
