// RAII owners of an ODBC environment and of a connection to a data source.
#pragma once

#include "platform/base/result.h"

#include <sql.h>

#include <optional>
#include <string>

namespace platform::odbc {

// What the environment announces to the driver manager. ODBC 2 keeps the old date and time type
// codes (9, 10, 11), the old SQLSTATEs, and SQL_SUCCESS for a change that touched no row.
enum class OdbcVersion { v2, v3 };

class Environment {
public:
    // Fails with the reason when the handle cannot be allocated.
    static Result<Environment> create(OdbcVersion version = OdbcVersion::v3);

    Environment(Environment&& other) noexcept;
    Environment& operator=(Environment&& other) noexcept;
    ~Environment();

    SQLHENV handle() const { return handle_; }

    // Frees the handle; on failure the handle is kept and the reason returned.
    Status close();

private:
    explicit Environment(SQLHENV handle) : handle_(handle) {}
    SQLHENV handle_ = nullptr;
};

// User name and password of a connect; a missing one is passed as null.
struct Login {
    std::optional<std::string> user;
    std::optional<std::string> password;
};

// How long a statement waits for another connection's lock on a file database before it fails.
inline constexpr int kBusyTimeoutMs = 2000;

class Connection {
public:
    // Allocates a connection handle on `environment` (which must outlive it), not yet connected.
    static Result<Connection> allocate(const Environment& environment);
    // Allocates and connects; SQL_SUCCESS_WITH_INFO counts as success. The error carries the
    // driver's diagnostics.
    static Result<Connection> open(const Environment& environment, const std::string& dataSource,
                                   const Login& login = {});
    // Allocates and connects through a connection string ("DRIVER=...;Database=..."), never prompting;
    // success and errors as open().
    static Result<Connection> openConnectionString(const Environment& environment, const std::string& connectionString);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    SQLHDBC handle() const { return handle_; }
    bool connected() const { return connected_; }

    // Connects to `dataSource`; returns the driver's code as it stands, so a caller can judge
    // SQL_SUCCESS_WITH_INFO itself. The handle is connected after any success code. On a SQLite data source the
    // connect and every statement wait at most kBusyTimeoutMs for another connection's lock on the file, then
    // fail with the driver's "database is locked".
    SQLRETURN connect(const std::string& dataSource, const Login& login = {});

    // Disconnects when connected, then frees the handle. The first step that fails stops and
    // returns its reason; calling again continues from there.
    Status close();

private:
    explicit Connection(SQLHDBC handle) : handle_(handle) {}
    SQLHDBC handle_ = nullptr;
    bool connected_ = false;
};

} // namespace platform::odbc
