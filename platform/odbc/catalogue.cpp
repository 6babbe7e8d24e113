// Column lists from the catalogue, with the table name taken literally.
#include "platform/odbc/catalogue.h"

#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

namespace platform::odbc {
namespace {

// Asks the driver for its search-pattern escape; empty when the call fails.
std::string searchPatternEscape(const Connection& connection) {
    SQLCHAR escape[16] = {};
    SQLSMALLINT length = 0;
    if (!succeeded(SQLGetInfo(connection.handle(), SQL_SEARCH_PATTERN_ESCAPE, escape, sizeof escape, &length)))
        return {};
    // Reads up to the first null byte; the buffer is zero-filled beforehand.
    return std::string(reinterpret_cast<const char*>(escape));
}

} // namespace

// With escape "\\", "a_b" becomes "a\\_b" and "x\\y" becomes "x\\\\y".
std::string literalPattern(std::string_view name, std::string_view escape) {
    // With no escape, '_' and '%' stay wildcards; tableColumns then drops the rows of other
    // tables.
    if (escape.empty())
        return std::string(name);
    std::string pattern;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The escape goes before '_' and '%', and before every place where the escape itself
        // begins.
        if (name[i] == '_' || name[i] == '%' || name.substr(i).starts_with(escape))
            pattern += escape;
        pattern += name[i];
    }
    return pattern;
}

Result<std::vector<std::string>> tableColumns(const Connection& connection, Statement& statement,
                                              const std::string& table) {
    // Clears any earlier cursor on the statement before it is used for the catalogue call.
    statement.reset();
    std::string pattern = literalPattern(toDatabaseText(table), searchPatternEscape(connection));
    // Catalogue, schema and column arguments are null, so only the table pattern narrows the rows.
    if (!succeeded(SQLColumns(statement.handle(), nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(pattern.data()),
                              static_cast<SQLSMALLINT>(pattern.size()), nullptr, 0)))
        return Error{diagnosticText(SQL_HANDLE_STMT, statement.handle(), "The columns cannot be listed")};
    std::vector<std::string> names;
    for (;;) {
        const auto row = statement.fetch();
        if (!row)
            return Error{row.error()};
        if (!row.value())
            break;
        // A driver that ignores the escape still lists other tables' columns: keep this table's only.
        const auto owner = statement.text(3);
        const auto name = statement.text(4);
        if (!owner || !name)
            return Error{!owner ? owner.error() : name.error()};
        // Only an exact match with the requested name counts; a null column name is skipped.
        if (owner.value() == table && name.value())
            names.push_back(*name.value());
    }
    // Leaves the statement free for its next use once the whole result has been read.
    statement.reset();
    return names;
}

} // namespace platform::odbc
