// The tables and columns of the host's database sources, for the table dialog of the variable definition: an
// interface that the host's data sources fill.
#pragma once

#include "common/installable.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

class DatabaseTables {
public:
    virtual ~DatabaseTables() = default;

    // `ListDbTables`: the table names of the source of table kind 2 (database) or 3 (spreadsheet); nothing when
    // the kind is another or its source is not connected.
    virtual std::optional<std::vector<std::string>> ListDbTables(int tableKind) = 0;
    // `ListDbColumns`: the column names of `table` in that source; nothing after text 282 when the source has
    // no such table (the name is checked against the source's tables, never pasted into a statement).
    virtual std::optional<std::vector<std::string>> ListDbColumns(int tableKind, const std::string& table) = 0;
};

} // namespace host

// Until the data sources are installed: a message that database tables are not available here.
template <>
host::DatabaseTables& common::defaultImplementation<host::DatabaseTables>();
