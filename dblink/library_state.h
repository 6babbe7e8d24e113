// The library's per-process state: the one connection, the caches and the running query.
#pragma once

#include "dblink.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dblink {

// The handles of an open library; destroyed in reverse order (statement, connection, environment).
struct Session {
    platform::odbc::Environment environment;
    platform::odbc::Connection connection;
    platform::odbc::Statement statement;
};

struct ColumnCacheEntry {
    std::string table;
    std::unique_ptr<ColumnDesc[]> columns;
};

// The query that Get_ODBC_Zeile is walking: the row handed out and the buffers its columns are bound to.
struct RunningQuery {
    std::vector<RowValue> row;
    std::vector<std::vector<char>> buffers; // empty for a column that is not bound
    std::vector<SQLLEN> lengths;
    std::vector<std::size_t> capacities; // bytes allocated for each column's value, reused row after row
    int columnCount = 0;                 // set once a row has been handed out
};

struct LibraryState {
    std::optional<Session> session; // the library is open exactly while this is set
    std::vector<std::array<char, 65>> tableNames;
    std::vector<char*> tableList; // pointers into tableNames, handed to the caller
    bool tableListHeld = false;
    std::vector<ColumnCacheEntry> columnCache;
    std::optional<RunningQuery> query;
};

LibraryState& state();

bool isOpen();

// Drops the connection and everything the library holds; one box of message 1 for each item the
// program still held (a table list, a column cache, a query not read to its end).
void resetOdbcState();

// Makes the statement ready for a new statement: a running query ends as at its end, the cursor is
// closed and every binding dropped (no buffer stays bound once it is freed).
void prepareStatement();

// Ends the running query: its bindings are dropped before its buffers are freed.
void endQuery();

// Runs `sql` (system text) on the library's statement after prepareStatement; the driver's code.
SQLRETURN executeDirect(const std::string& sql);

// Describes the result columns 1..count of the statement; false when the driver fails.
bool describeColumns(SQLHSTMT statement, int count, ColumnDesc* columns);

// A text into a fixed field: cut to the field, always terminated.
template <std::size_t N>
void copyField(char (&field)[N], const std::string& text) {
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    text.copy(field, n);
    field[n] = '\0';
}

} // namespace dblink
