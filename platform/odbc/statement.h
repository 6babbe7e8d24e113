// RAII owner of an ODBC statement: execution with bound parameters, fetching and reading values.
#pragma once

#include "platform/base/result.h"
#include "platform/odbc/connection.h"

#include <sql.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::odbc {

// A value bound to one ? marker of a statement: NULL, an integer, a double or a system text.
using Parameter = std::variant<std::monostate, long long, double, std::string>;

class Statement {
public:
    // Allocates a statement on `connection`, which must outlive it.
    static Result<Statement> allocate(const Connection& connection);

    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    SQLHSTMT handle() const { return handle_; }

    // Closes an open cursor and drops every column and parameter binding, so that the handle is
    // ready for the next statement with every driver.
    void reset();

    // Resets, then runs `sql` (system text) with `parameters` bound in order to its ? markers.
    // SQL_SUCCESS_WITH_INFO and SQL_NO_DATA (a change that touched no row) count as success; the
    // error carries the driver's diagnostics.
    Status execute(const std::string& sql, const std::vector<Parameter>& parameters = {});

    // Moves to the next row of the result: true on a row, false after the last one.
    Result<bool> fetch();

    // Number of columns of the current result (0 for a statement without one).
    Result<int> columnCount();

    // Value of column `column` (from 1) of the current row; nullopt for NULL. Texts come back as
    // system text of any length.
    Result<std::optional<std::string>> text(int column);
    // The text of column `column` as the driver gives it (UTF-8), unconverted: a file name of the file system.
    Result<std::optional<std::string>> driverText(int column);
    Result<std::optional<double>> number(int column);
    Result<std::optional<long long>> integer(int column);

    // Frees the handle; on failure the handle is kept and the reason returned.
    Status close();

private:
    explicit Statement(SQLHSTMT handle) : handle_(handle) {}
    template <typename T>
    Result<std::optional<T>> fixedValue(int column, SQLSMALLINT cType);
    Error failure(const std::string& what) const;

    SQLHSTMT handle_ = nullptr;
};

} // namespace platform::odbc
