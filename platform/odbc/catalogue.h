// What a data source's own catalogue says about its tables' columns, asked without wildcards.
#pragma once

#include "platform/base/result.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::odbc {

// `name` as a catalogue search pattern that matches only itself: '_', '%' and the escape are preceded by the
// driver's search-pattern escape `escape` (unchanged when the driver has none).
std::string literalPattern(std::string_view name, std::string_view escape);

// The column names of the table `table` (system text, the source's exact table name), in the source's order.
// The name goes to SQLColumns as a literal pattern and only rows of exactly that table are taken, so a name with
// '_' or '%' never reaches another table's columns. `statement` (on `connection`) is reset before and after.
// Fails with the driver's diagnostics.
Result<std::vector<std::string>> tableColumns(const Connection& connection, Statement& statement,
                                              const std::string& table);

} // namespace platform::odbc
