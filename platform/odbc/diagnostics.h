// The diagnostic records that ODBC keeps on its handles, read as text.
#pragma once

#include <sql.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::odbc {

// One diagnostic record: the five-character SQLSTATE and the driver's message (system text).
struct Diagnostic {
    std::string state;
    std::string message;
    int nativeError = 0;
};

// True for SQL_SUCCESS and SQL_SUCCESS_WITH_INFO.
inline bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The first record of the most specific handle that has one: the statement, then the connection,
// then the environment (null handles are skipped); nullopt when none has a record.
std::optional<Diagnostic> firstDiagnostic(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement);

// Every record of one handle, each as "STATE: message", joined by "; "; `fallback` when it has none.
std::string diagnosticText(SQLSMALLINT handleType, SQLHANDLE handle, const std::string& fallback = "ODBC call failed");

// A driver's message for a person to read: without the bracketed names of the driver manager and driver that
// lead it ("[unixODBC][Driver Manager]", "[SQLite]"), and without blanks at its ends.
std::string readableDriverMessage(std::string_view message);

} // namespace platform::odbc
