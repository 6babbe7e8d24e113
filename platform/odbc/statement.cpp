// ODBC statement handle: execution, parameters and values.
#include "platform/odbc/statement.h"

#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

#include <algorithm>
#include <utility>

namespace platform::odbc {
namespace {

// The buffers behind the bound parameters; they live until the statement has run.
struct BoundParameters {
    // One slot per parameter at index number - 1. Both vectors are sized before the first bind and
    // never grow, so the addresses given to the driver stay put until SQL_RESET_PARAMS.
    std::vector<std::string> texts;
    std::vector<SQLLEN> indicators;
};

// Chooses the binding by the variant's alternative. Text is converted into its own slot in bound,
// with its byte length in the indicator. Integers and doubles are bound straight to the caller's
// variant, so `parameters` must live until SQLExecute, as it does in execute. std::monostate binds
// SQL_NULL_DATA with no buffer.
SQLRETURN bindParameter(SQLHSTMT statement, SQLUSMALLINT number, const Parameter& parameter, BoundParameters& bound) {
    // A reference into bound rather than a local, because the driver reads the indicator only when
    // the statement runs.
    SQLLEN& indicator = bound.indicators[number - 1];
    if (const auto* text = std::get_if<std::string>(&parameter)) {
        std::string& utf8 = bound.texts[number - 1];
        utf8 = toDatabaseText(*text);
        indicator = static_cast<SQLLEN>(utf8.size());
        // An empty text still declares a column size of 1; its indicator of 0 marks the
        // zero-length value.
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                std::max<SQLULEN>(utf8.size(), 1), 0, utf8.data(), indicator, &indicator);
    }
    if (const auto* integer = std::get_if<long long>(&parameter)) {
        indicator = 0;
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                const_cast<long long*>(integer), 0, &indicator);
    }
    if (const auto* real = std::get_if<double>(&parameter)) {
        indicator = 0;
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                const_cast<double*>(real), 0, &indicator);
    }
    indicator = SQL_NULL_DATA;
    return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &indicator);
}

// Counts SQL_NO_DATA as run, for example an UPDATE that matched no row.
bool executed(SQLRETURN rc) { return succeeded(rc) || rc == SQL_NO_DATA; }

} // namespace

Result<Statement> Statement::allocate(const Connection& connection) {
    SQLHSTMT handle = nullptr;
    // No statement handle exists on this path, so the diagnostics come from the connection handle.
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &handle)))
        return Error{diagnosticText(SQL_HANDLE_DBC, connection.handle(), "The ODBC statement cannot be allocated.")};
    return Statement(handle);
}

// The source is left holding null, so its destructor's close() does nothing.
Statement::Statement(Statement&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The handle held now is freed before the other one is taken over; a failure is only
        // logged.
        close().logIfFailed();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Statement::~Statement() { close().logIfFailed(); }

void Statement::reset() {
    SQLFreeStmt(handle_, SQL_CLOSE);
    SQLFreeStmt(handle_, SQL_UNBIND);
    SQLFreeStmt(handle_, SQL_RESET_PARAMS);
}

Error Statement::failure(const std::string& what) const {
    return Error{what + ": " + diagnosticText(SQL_HANDLE_STMT, handle_)};
}

Status Statement::execute(const std::string& sql, const std::vector<Parameter>& parameters) {
    // Drops the cursor and the bindings of any earlier statement on this handle before the new
    // text is sent.
    reset();
    const std::string utf8 = toDatabaseText(sql);
    auto* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(utf8.c_str()));
    // Without parameters the text runs directly, with no prepare or bind step.
    if (parameters.empty()) {
        if (!executed(SQLExecDirect(handle_, text, SQL_NTS)))
            return failure("Statement failed");
        return {};
    }
    if (!succeeded(SQLPrepare(handle_, text, SQL_NTS)))
        return failure("Statement cannot be prepared");
    BoundParameters bound{std::vector<std::string>(parameters.size()), std::vector<SQLLEN>(parameters.size())};
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!succeeded(bindParameter(handle_, static_cast<SQLUSMALLINT>(i + 1), parameters[i], bound)))
            return failure("Parameter " + std::to_string(i + 1) + " cannot be bound");
    }
    const SQLRETURN rc = SQLExecute(handle_);
    // The diagnostics go with the next call on the handle: read them before the parameters are released.
    std::optional<Error> failed;
    if (!executed(rc))
        failed = failure("Statement failed");
    SQLFreeStmt(handle_, SQL_RESET_PARAMS); // the buffers end with this call
    if (failed)
        return *failed;
    return {};
}

Result<bool> Statement::fetch() {
    const SQLRETURN rc = SQLFetch(handle_);
    if (rc == SQL_NO_DATA)
        return false;
    if (!succeeded(rc))
        return failure("Fetching a row failed");
    return true;
}

Result<int> Statement::columnCount() {
    SQLSMALLINT count = 0;
    if (!succeeded(SQLNumResultCols(handle_, &count)))
        return failure("Result columns cannot be counted");
    return static_cast<int>(count);
}

Result<std::optional<std::string>> Statement::text(int column) {
    auto bytes = driverText(column);
    if (!bytes || !*bytes)
        return bytes;
    return std::optional<std::string>{fromDatabaseText(**bytes)};
}

// SQLGetData null-terminates SQL_C_CHAR output, so a full chunk carries sizeof chunk - 1 bytes of
// data. Example: a 5000-byte value returns indicator 5000 (at least 4096), so 4095 bytes are
// appended; the next call returns indicator 905, which is appended, and the loop stops.
// SQL_NO_TOTAL is handled as a full chunk. If SQL_NO_DATA comes on the first call, the result is
// an empty text rather than NULL.
Result<std::optional<std::string>> Statement::driverText(int column) {
    std::string utf8;
    char chunk[4096];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(handle_, static_cast<SQLUSMALLINT>(column), SQL_C_CHAR, chunk, sizeof chunk, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!succeeded(rc))
            return failure("Column " + std::to_string(column) + " cannot be read");
        if (indicator == SQL_NULL_DATA)
            return std::optional<std::string>{};
        const bool more = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk);
        utf8.append(chunk, more ? sizeof chunk - 1 : static_cast<std::size_t>(indicator));
        if (!more)
            break;
    }
    return std::optional<std::string>{std::move(utf8)};
}

template <typename T>
Result<std::optional<T>> Statement::fixedValue(int column, SQLSMALLINT cType) {
    // Fixed-size C types are read in a single call into a value-initialized T. On NULL the value
    // is dropped.
    T value{};
    SQLLEN indicator = 0;
    if (!succeeded(SQLGetData(handle_, static_cast<SQLUSMALLINT>(column), cType, &value, sizeof value, &indicator)))
        return failure("Column " + std::to_string(column) + " cannot be read");
    if (indicator == SQL_NULL_DATA)
        return std::optional<T>{};
    return std::optional<T>{value};
}

Result<std::optional<double>> Statement::number(int column) { return fixedValue<double>(column, SQL_C_DOUBLE); }

Result<std::optional<long long>> Statement::integer(int column) { return fixedValue<long long>(column, SQL_C_SBIGINT); }

// A null handle, after a move or an earlier close, is already done. On failure handle_ is kept, so
// the diagnostics can still be read from it.
Status Statement::close() {
    if (handle_ == nullptr)
        return {};
    if (!succeeded(SQLFreeHandle(SQL_HANDLE_STMT, handle_)))
        return Error{diagnosticText(SQL_HANDLE_STMT, handle_, "The ODBC statement cannot be freed.")};
    handle_ = nullptr;
    return {};
}

} // namespace platform::odbc
