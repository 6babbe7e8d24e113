// How each SQL type of a result column is bound, copied and shown.
#pragma once

#include <sql.h>

#include <cstddef>

namespace dblink {

enum class ValueKind { Text, Integer, SmallInt, Double, Date, Time, Timestamp, Bit, Real, TinyInt, Binary, Other };

struct ColumnBinding {
    ValueKind kind;
    SQLSMALLINT cType;              // 0: the column is not bound
    std::size_t bufferSize;         // bytes of the bound buffer
    std::size_t textLimit;          // text types: most bytes of system text delivered
    const char* unboundBox;         // shown when a query with such a column starts, or null
    const char* copyUnsupportedBox; // shown when a value of that type is to be copied, or null
};

// The binding of an SQL type code (ODBC 2 and ODBC 3 date and time codes alike).
const ColumnBinding& bindingFor(SQLSMALLINT sqlType);

} // namespace dblink
