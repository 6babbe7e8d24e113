// Exports that open and close the connection, run statements and read the environment.
#include "dblink.h"
#include "export_guard.h"
#include "library_state.h"
#include "messages.h"

#include <sqlext.h>
#include <strings.h>

#include <cstring>

extern char** environ;

namespace dblink {
namespace {

using platform::odbc::Connection;
using platform::odbc::Environment;
using platform::odbc::Login;
using platform::odbc::OdbcVersion;
using platform::odbc::Statement;

std::optional<std::string> optionalText(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

int open(const char* dataSource, const Login& login) {
    resetOdbcState();
    if (dataSource == nullptr)
        return 0;
    // ODBC 2 behaviour keeps the type codes 9, 10 and 11 of dates and times that callers compare.
    auto environment = Environment::create(OdbcVersion::v2);
    if (!environment) {
        showStringMessage(Message::InitEnvironment);
        return 0;
    }
    auto connection = Connection::allocate(environment.value());
    if (!connection) {
        showOdbcError(environment.value().handle(), nullptr, nullptr);
        return 0;
    }
    // Anything but plain success fails, SQL_SUCCESS_WITH_INFO included; the connection is then
    // closed again when it goes out of scope.
    if (connection.value().connect(dataSource, login) != SQL_SUCCESS) {
        showOdbcError(environment.value().handle(), connection.value().handle(), nullptr);
        return 0;
    }
    auto statement = Statement::allocate(connection.value());
    if (!statement) {
        showOdbcError(environment.value().handle(), connection.value().handle(), nullptr);
        return 0;
    }
    state().session.emplace(
        Session{std::move(environment).value(), std::move(connection).value(), std::move(statement).value()});
    return 1;
}

int close() {
    if (!isOpen())
        return 0;
    // A query still running stays as it is: the reset below counts it and frees its buffers once
    // the statement that had them bound is gone.
    auto& session = *state().session;
    if (!session.statement.close() || !session.connection.close() || !session.environment.close()) {
        showStringMessage(Message::CloseDatabase);
        return 0;
    }
    resetOdbcState();
    return 1;
}

int execute(const char* sql) {
    if (!isOpen() || sql == nullptr)
        return 0;
    const SQLRETURN rc = executeDirect(sql);
    // A change that touched no row is no failure; every other code but plain success is.
    if (rc == SQL_SUCCESS || rc == SQL_NO_DATA)
        return 1;
    const auto& session = *state().session;
    showOdbcError(session.environment.handle(), session.connection.handle(), session.statement.handle());
    return 0;
}

int copyEnvironmentValue(char* buffer, const char* name) {
    if (buffer == nullptr || name == nullptr)
        return 0;
    const std::size_t nameLength = std::strlen(name);
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals == nullptr || static_cast<std::size_t>(equals - *entry) != nameLength ||
            strncasecmp(*entry, name, nameLength) != 0)
            continue;
        const char* value = equals + 1;
        const std::size_t valueLength = std::strlen(value);
        if (valueLength >= DBLINK_ENV_PATH_BUFFER_SIZE)
            return 0;
        std::memcpy(buffer, value, valueLength + 1);
        return 1;
    }
    return 0;
}

} // namespace
} // namespace dblink

using dblink::guarded;

extern "C" {

DBLINK_API int Open_ODBC_DB(const char* dataSource) {
    return guarded(0, [&] { return dblink::open(dataSource, {}); });
}

DBLINK_API int Open_ODBC_DB_UP(const char* dataSource, const char* user, const char* password) {
    return guarded(0, [&] {
        return dblink::open(dataSource, {dblink::optionalText(user), dblink::optionalText(password)});
    });
}

DBLINK_API int Close_ODBC_DB(const char*) {
    return guarded(0, [] { return dblink::close(); });
}

DBLINK_API int Insert_DB_Wert(const char* sql) {
    return guarded(0, [&] { return dblink::execute(sql); });
}
DBLINK_API int Update_DB_Wert(const char* sql) {
    return guarded(0, [&] { return dblink::execute(sql); });
}
DBLINK_API int Delete_DB_Wert(const char* sql) {
    return guarded(0, [&] { return dblink::execute(sql); });
}

DBLINK_API int Get_Env_Path(char* buffer, const char* name) { return dblink::copyEnvironmentValue(buffer, name); }

} // extern "C"
