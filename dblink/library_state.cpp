// The library state, its reset and the statement preparation every operation shares.
#include "library_state.h"

#include "messages.h"
#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace dblink {

LibraryState& state() {
    static LibraryState instance;
    return instance;
}

bool isOpen() { return state().session.has_value(); }

void resetOdbcState() {
    auto& s = state();
    // Items that the program left behind, in the order they are checked: a table list counts once,
    // a column cache twice (descriptions and names), a query stopped early five times (row, bind
    // buffers, lengths, running flag, column count).
    int leftovers = 0;
    if (s.tableListHeld)
        leftovers += 1;
    if (!s.columnCache.empty())
        leftovers += 2;
    if (s.query) {
        leftovers += 5;
        endQuery();
    }
    s.session.reset(); // the old handles are disconnected and freed, not merely forgotten
    s.tableNames.clear();
    s.tableList.clear();
    s.tableListHeld = false;
    s.columnCache.clear();
    for (int i = 0; i < leftovers; ++i)
        showStringMessage(Message::InitDatabase);
}

void endQuery() {
    auto& s = state();
    if (s.session && s.session->statement.handle() != nullptr) {
        SQLFreeStmt(s.session->statement.handle(), SQL_UNBIND);
        SQLFreeStmt(s.session->statement.handle(), SQL_CLOSE);
    }
    if (s.query) {
        for (auto& column : s.query->row)
            std::free(column.value);
        s.query.reset();
    }
}

void prepareStatement() {
    endQuery();
    state().session->statement.reset();
}

SQLRETURN executeDirect(const std::string& sql) {
    prepareStatement();
    const std::string utf8 = platform::odbc::toDatabaseText(sql);
    return SQLExecDirect(state().session->statement.handle(),
                         reinterpret_cast<SQLCHAR*>(const_cast<char*>(utf8.c_str())), SQL_NTS);
}

bool describeColumns(SQLHSTMT statement, int count, ColumnDesc* columns) {
    using platform::odbc::databaseBufferSize;
    for (int i = 0; i < count; ++i) {
        SQLCHAR name[databaseBufferSize(64)] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!platform::odbc::succeeded(SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(i + 1), name, sizeof name,
                                                      &nameLength, &sqlType, &size, &digits, &nullable)))
            return false;
        ColumnDesc& column = columns[i];
        const auto cut = nameLength >= static_cast<SQLSMALLINT>(sizeof name) ? platform::odbc::TextCut::Yes
                                                                             : platform::odbc::TextCut::No;
        copyField(column.name, platform::odbc::fromDatabaseText(reinterpret_cast<const char*>(name), cut, 64));
        column.sqlType = sqlType;
        column.columnSize = static_cast<uint32_t>(std::min<SQLULEN>(size, std::numeric_limits<uint32_t>::max()));
        column.decimalDigits = digits;
        column.nullable = nullable;
    }
    return true;
}

} // namespace dblink
