// Exports that list the data source's tables and describe the columns of a table.
#include "dblink.h"
#include "export_guard.h"
#include "library_state.h"
#include "messages.h"
#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace dblink {
namespace {

// A table name as a quoted identifier, so that no name can change what the statement does.
std::string quotedIdentifier(const std::string& name) {
    // Each embedded double quote is doubled, so a name stays one identifier: Odd"Name becomes
    // "Odd""Name".
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Matches by exact, case-sensitive comparison and gives end() when no entry is held.
auto findCacheEntry(const char* table) {
    auto& cache = state().columnCache;
    return std::find_if(cache.begin(), cache.end(), [&](const ColumnCacheEntry& e) { return e.table == table; });
}

int describeTable(ColumnDesc** columns, int* count, const char* table) {
    if (!isOpen() || columns == nullptr || count == nullptr)
        return 0;
    // A null name and a failing SELECT (for example, no such table) both end in one box and 0.
    if (table == nullptr || executeDirect("SELECT * FROM " + quotedIdentifier(table)) != SQL_SUCCESS) {
        showStringMessage(Message::NoTableName);
        return 0;
    }
    const SQLHSTMT statement = state().session->statement.handle();
    SQLSMALLINT columnCount = 0;
    if (!platform::odbc::succeeded(SQLNumResultCols(statement, &columnCount)))
        return 0;
    // A cached table still runs the SELECT above. The count comes from that fresh result, while
    // the column array is the stored one and is not described again.
    if (const auto entry = findCacheEntry(table); entry != state().columnCache.end()) {
        *columns = entry->columns.get();
        *count = columnCount;
        return 1;
    }
    // At least one element is allocated, so a result with zero columns still gets an array.
    auto descriptions = std::make_unique<ColumnDesc[]>(static_cast<std::size_t>(std::max<SQLSMALLINT>(columnCount, 1)));
    if (!describeColumns(statement, columnCount, descriptions.get()))
        return 0;
    *columns = descriptions.get();
    *count = columnCount;
    // The array moves into the cache; moving the unique_ptr keeps the address handed out, which
    // stays valid until this entry is erased.
    state().columnCache.push_back({table, std::move(descriptions)});
    return 1;
}

int dropTableDescription(const char* table) {
    if (table == nullptr)
        return 0;
    const auto entry = findCacheEntry(table);
    if (entry == state().columnCache.end())
        return 0;
    // Erasing frees the array, so pointers given out by describeTable for this table must not be
    // used afterwards.
    state().columnCache.erase(entry);
    return 1;
}

// The driver's word for a table, which SQLTables takes as the table type.
std::string tableTerm(SQLHDBC connection) {
    // The zeroed buffer gives an empty term if SQLGetInfo writes nothing.
    char term[101] = {};
    SQLSMALLINT length = 0;
    SQLGetInfo(connection, SQL_TABLE_TERM, term, sizeof term, &length);
    // A driver that answers "TABELLE" is given "TABLE" as the table type instead.
    return std::strcmp(term, "TABELLE") == 0 ? "TABLE" : term;
}

int listTables(char*** names, int* count) {
    if (!isOpen() || names == nullptr || count == nullptr)
        return 0;
    auto& s = state();
    // The list is built once and reused until freeTables clears tableListHeld.
    if (!s.tableListHeld) {
        prepareStatement();
        const SQLHSTMT statement = s.session->statement.handle();
        std::string type = tableTerm(s.session->connection.handle());
        s.tableNames.clear();
        s.tableList.clear();
        // A failing SQLTables still returns 1 with no names, and tableListHeld stays false, so the
        // next call tries again.
        if (SQLTables(statement, nullptr, 0, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(type.data()),
                      SQL_NTS) != SQL_SUCCESS) {
            *names = nullptr;
            *count = 0;
            return 1;
        }
        char name[platform::odbc::databaseBufferSize(64)] = {};
        SQLLEN length = 0;
        // Column 3 of the SQLTables result set is TABLE_NAME.
        if (!platform::odbc::succeeded(SQLBindCol(statement, 3, SQL_C_CHAR, name, sizeof name, &length)))
            return 0;
        while (platform::odbc::succeeded(SQLFetch(statement))) {
            auto& stored = s.tableNames.emplace_back();
            // The text is limited to one byte less than the stored slot, so the memcpy with its
            // terminator always fits.
            const std::string text = platform::odbc::fromBoundBuffer(name, sizeof name, length, stored.size() - 1);
            std::memcpy(stored.data(), text.c_str(), text.size() + 1);
        }
        prepareStatement();
        // Pointers are taken only after tableNames has stopped growing in the loop above.
        for (auto& stored : s.tableNames)
            s.tableList.push_back(stored.data());
        s.tableListHeld = true;
    }
    *names = s.tableList.empty() ? nullptr : s.tableList.data();
    *count = static_cast<int>(s.tableList.size());
    return 1;
}

// Names and pointers are cleared together, so arrays obtained from listTables are no longer valid
// afterwards.
int freeTables() {
    auto& s = state();
    s.tableNames.clear();
    s.tableList.clear();
    s.tableListHeld = false;
    return 1;
}

} // namespace
} // namespace dblink

using dblink::guarded;

extern "C" {

DBLINK_API int Get_ODBC_Spalten(ColumnDesc** columns, int* count, const char* table) {
    return guarded(0, [&] { return dblink::describeTable(columns, count, table); });
}

DBLINK_API int Free_ODBC_Spalten(const char* table) {
    return guarded(0, [&] { return dblink::dropTableDescription(table); });
}

DBLINK_API int Get_ODBC_Tabellen(char*** names, int* count) {
    return guarded(0, [&] { return dblink::listTables(names, count); });
}

// Unlike the other exports, this one is not wrapped in guarded and always returns 1.
DBLINK_API int Free_ODBC_Tabellen(void) { return dblink::freeTables(); }

} // extern "C"
