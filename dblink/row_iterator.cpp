// The row iterator and the single-value and single-row shortcuts built on it.
#include "column_types.h"
#include "dblink.h"
#include "export_guard.h"
#include "library_state.h"
#include "messages.h"
#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace dblink {
namespace {

void* allocate(std::size_t bytes) {
    void* memory = std::malloc(bytes);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

char* duplicateText(const char* text, std::size_t length) {
    auto* copy = static_cast<char*>(allocate(length + 1));
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

int32_t clampedLength(SQLLEN length) {
    return static_cast<int32_t>(
        std::clamp<SQLLEN>(length, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Runs the query, describes and binds its columns. False when it cannot be executed.
bool startQuery(const std::string& sql) {
    auto& s = state();
    if (executeDirect(sql) != SQL_SUCCESS)
        return false;
    const SQLHSTMT statement = s.session->statement.handle();
    SQLSMALLINT count = 0;
    if (!platform::odbc::succeeded(SQLNumResultCols(statement, &count)) || count < 0)
        return false;
    std::vector<ColumnDesc> columns(static_cast<std::size_t>(count));
    if (!describeColumns(statement, count, columns.data()))
        return false;

    auto& query = s.query.emplace();
    query.row.resize(columns.size(), RowValue{});
    query.buffers.resize(columns.size());
    query.lengths.assign(columns.size(), 0);
    query.capacities.assign(columns.size(), 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        RowValue& value = query.row[i];
        value.sqlType = columns[i].sqlType;
        value.columnSize = columns[i].columnSize;
        value.decimalDigits = columns[i].decimalDigits;
        std::memcpy(value.name, columns[i].name, sizeof value.name);
        const ColumnBinding& binding = bindingFor(value.sqlType);
        if (binding.cType == 0) {
            if (binding.unboundBox)
                showBox(binding.unboundBox, DBLINK_ICON_NONE);
            continue;
        }
        auto& buffer = query.buffers[i];
        buffer.assign(binding.bufferSize, 0);
        if (!platform::odbc::succeeded(SQLBindCol(statement, static_cast<SQLUSMALLINT>(i + 1), binding.cType,
                                                  buffer.data(), static_cast<SQLLEN>(buffer.size()),
                                                  &query.lengths[i]))) {
            endQuery();
            return false;
        }
    }
    return true;
}

// `size` bytes from `bytes` as the column's value; the allocation of the row before is reused when it is
// large enough (the caller's values last only until the next row).
void placeValue(RowValue& value, std::size_t& capacity, const char* bytes, std::size_t size) {
    if (value.value == nullptr || capacity < size) {
        std::free(value.value);
        value.value = nullptr;
        value.value = allocate(size);
        capacity = size;
    }
    std::memcpy(value.value, bytes, size);
}

// The value of one bound column of the fetched row.
void storeValue(RowValue& value, std::size_t& capacity, const std::vector<char>& buffer, SQLLEN indicator) {
    value.length = clampedLength(indicator);
    if (buffer.empty()) {
        std::free(value.value);
        value.value = nullptr;
        return;
    }
    const ColumnBinding& binding = bindingFor(value.sqlType);
    if (binding.kind != ValueKind::Text) {
        placeValue(value, capacity, buffer.data(), buffer.size());
        return;
    }
    if (indicator == SQL_NULL_DATA) {
        placeValue(value, capacity, "", 1);
        return;
    }
    const std::string text =
        platform::odbc::fromBoundBuffer(buffer.data(), buffer.size(), indicator, binding.textLimit);
    placeValue(value, capacity, text.c_str(), text.size() + 1);
    value.length = clampedLength(static_cast<SQLLEN>(text.size()));
}

int walkRow(RowValue** row, int* count, const char* sql) {
    auto& s = state();
    if (!isOpen() || row == nullptr || count == nullptr)
        return 0;
    if (!s.query) {
        if (sql == nullptr || !startQuery(sql))
            return 0;
    }
    auto& query = *s.query;
    for (std::size_t i = 0; i < query.buffers.size(); ++i) {
        if (bindingFor(query.row[i].sqlType).kind != ValueKind::Text)
            std::fill(query.buffers[i].begin(), query.buffers[i].end(), 0); // a NULL number reads as zero
    }
    const SQLRETURN rc = SQLFetch(s.session->statement.handle());
    if (!platform::odbc::succeeded(rc)) {
        // The end of the data, and an error while fetching alike, end the query quietly.
        endQuery();
        *row = nullptr;
        *count = 0;
        return 1;
    }
    for (std::size_t i = 0; i < query.row.size(); ++i)
        storeValue(query.row[i], query.capacities[i], query.buffers[i], query.lengths[i]);
    query.columnCount = static_cast<int>(query.row.size());
    *row = query.row.data();
    *count = query.columnCount;
    return 1;
}

// The next row; a query whose buffers cannot be allocated is abandoned as at its end.
int nextRow(RowValue** row, int* count, const char* sql) {
    try {
        return walkRow(row, count, sql);
    } catch (...) {
        endQuery();
        throw;
    }
}

std::size_t fixedValueSize(ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer:
        return sizeof(SQLINTEGER);
    case ValueKind::SmallInt:
        return sizeof(SQLSMALLINT);
    case ValueKind::Double:
        return sizeof(SQLDOUBLE);
    case ValueKind::Bit:
        return 1;
    default:
        return 0;
    }
}

// A copy of one column's value for the caller, or null: types without a copy show their box, and a
// NULL value has nothing to copy (an empty text or a zero would pass for a value, as MIN over no
// rows would).
void* copyColumnValue(const RowValue* row, int index, int count) {
    if (row == nullptr || index < 0 || index >= count)
        return nullptr;
    const RowValue& value = row[index];
    const ColumnBinding& binding = bindingFor(value.sqlType);
    if (binding.copyUnsupportedBox) {
        showBox(binding.copyUnsupportedBox, DBLINK_ICON_NONE);
        return nullptr;
    }
    if (value.value == nullptr || value.length == SQL_NULL_DATA)
        return nullptr;
    if (binding.kind == ValueKind::Text) {
        const auto* text = static_cast<const char*>(value.value);
        return duplicateText(text, std::strlen(text));
    }
    const std::size_t size = fixedValueSize(binding.kind);
    if (size == 0)
        return nullptr;
    void* copy = allocate(size);
    std::memcpy(copy, value.value, size);
    return copy;
}

int singleValue(const char* sql, void** value) {
    if (value == nullptr)
        return 0;
    void* copy = nullptr;
    bool anyRow = false;
    RowValue* row = nullptr;
    int count = 0;
    while (nextRow(&row, &count, sql) == 1 && count != 0) {
        std::free(copy); // only the last row counts
        copy = copyColumnValue(row, 0, count);
        anyRow = true;
    }
    if (!anyRow)
        return 0;
    *value = copy;
    return copy != nullptr ? 1 : 0;
}

void freeValues(void** values, int count) {
    for (int i = 0; i < count; ++i)
        std::free(values[i]);
    std::free(values);
}

int lastRowValues(const char* sql, void*** values, int* count) {
    if (values == nullptr || count == nullptr)
        return 0;
    void** copies = nullptr;
    int copyCount = 0;
    bool failed = false;
    RowValue* row = nullptr;
    int rowCount = 0;
    // The query is read to its end even after a failed copy, so the next query starts afresh.
    while (nextRow(&row, &rowCount, sql) == 1 && rowCount != 0) {
        if (failed)
            continue;
        if (copies == nullptr) {
            copyCount = rowCount;
            copies = static_cast<void**>(allocate(sizeof(void*) * static_cast<std::size_t>(copyCount)));
            std::fill(copies, copies + copyCount, nullptr);
        }
        for (int i = 0; i < copyCount && !failed; ++i) {
            std::free(copies[i]);
            copies[i] = copyColumnValue(row, i, rowCount);
            failed = copies[i] == nullptr;
        }
    }
    if (copies == nullptr || failed) {
        if (copies)
            freeValues(copies, copyCount);
        return 0;
    }
    *values = copies;
    *count = copyCount;
    return 1;
}

} // namespace
} // namespace dblink

using dblink::guarded;

extern "C" {

DBLINK_API int Get_ODBC_Zeile(RowValue** row, int* count, const char* sql) {
    return guarded(0, [&] { return dblink::nextRow(row, count, sql); });
}

DBLINK_API int Get_DB_Wert(const char* sql, void** value) {
    return guarded(0, [&] { return dblink::singleValue(sql, value); });
}

DBLINK_API int Get_DB_Werte(const char* sql, void*** values, int* count) {
    return guarded(0, [&] { return dblink::lastRowValues(sql, values, count); });
}

} // extern "C"
