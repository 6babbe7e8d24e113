// The table of SQL types, their bindings and their value forms.
#include "column_types.h"

#include "platform/odbc/database_text.h"

#include <sqlext.h>

namespace dblink {
namespace {

using platform::odbc::databaseBufferSize;

// These limits are the 255 and 64000 bytes of text that dblink.h promises to callers.
constexpr std::size_t kTextLimit = 255;
constexpr std::size_t kLongTextLimit = 64000;

// The bound buffer's size comes from databaseBufferSize of the limit, while textLimit keeps the
// number of bytes delivered.
const ColumnBinding kText{ValueKind::Text, SQL_C_CHAR, databaseBufferSize(kTextLimit), kTextLimit, nullptr, nullptr};
const ColumnBinding kLongText{ValueKind::Text, SQL_C_CHAR, databaseBufferSize(kLongTextLimit),
                              kLongTextLimit,  nullptr,    nullptr};
// Fixed-size types bind a buffer of their own C size and have no text limit.
const ColumnBinding kInteger{ValueKind::Integer, SQL_C_LONG, sizeof(SQLINTEGER), 0, nullptr, nullptr};
const ColumnBinding kSmallInt{ValueKind::SmallInt, SQL_C_SHORT, sizeof(SQLSMALLINT), 0, nullptr, nullptr};
const ColumnBinding kDouble{ValueKind::Double, SQL_C_DOUBLE, sizeof(SQLDOUBLE), 0, nullptr, nullptr};
// Dates, times and timestamps are bound and readable row by row. Their copyUnsupportedBox makes a
// copy of such a value fail with this box.
const ColumnBinding kDate{
    ValueKind::Date, SQL_C_DATE, sizeof(DATE_STRUCT), 0, nullptr, "SQL_DATE noch nicht implementiert"};
const ColumnBinding kTime{
    ValueKind::Time, SQL_C_TIME, sizeof(TIME_STRUCT), 0, nullptr, "SQL_TIME noch nicht implementiert"};
const ColumnBinding kTimestamp{ValueKind::Timestamp,
                               SQL_C_TIMESTAMP,
                               sizeof(TIMESTAMP_STRUCT),
                               0,
                               nullptr,
                               "SQL_TIMESTAMP noch nicht implementiert"};
// A bit is bound as a single byte.
const ColumnBinding kBit{ValueKind::Bit, SQL_C_BIT, 1, 0, nullptr, nullptr};
// A cType of 0 leaves the column unbound, so its row value is null. The first text is shown when a
// query with such a column starts.
const ColumnBinding kReal{
    ValueKind::Real, 0, 0, 0, "Real mu\xdf noch definiert werden!", "SQL_REAL noch nicht implementiert"};
const ColumnBinding kTinyInt{
    ValueKind::TinyInt, 0, 0, 0, "Tinyint mu\xdf noch definiert werden!", "SQL_TINYINT noch nicht implementiert"};
const ColumnBinding kBinary{ValueKind::Binary,
                            0,
                            0,
                            0,
                            "Binary, Varbinary, Longvarbinary mu\xdf noch definiert werden!",
                            "BINARY noch nicht implementiert"};
// Any other type is unbound and shows no box at all, so its value is simply null.
const ColumnBinding kOther{ValueKind::Other, 0, 0, 0, nullptr, nullptr};

} // namespace

// Returns a reference to one of the constants above, valid for the program's lifetime.
const ColumnBinding& bindingFor(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_CHAR:
    // NUMERIC, DECIMAL and BIGINT are delivered as text of up to 255 bytes, not as numbers.
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_VARCHAR:
    case SQL_BIGINT:
        return kText;
    case SQL_LONGVARCHAR:
        return kLongText;
    case SQL_INTEGER:
        return kInteger;
    case SQL_SMALLINT:
        return kSmallInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return kDouble;
    case SQL_DATE:
    // Both the ODBC 2 and ODBC 3 codes map to the same binding; open requests ODBC 2 behaviour, so
    // the older codes are the ones reported.
    case SQL_TYPE_DATE:
        return kDate;
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return kTime;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return kTimestamp;
    case SQL_BIT:
        return kBit;
    case SQL_REAL:
        return kReal;
    case SQL_TINYINT:
        return kTinyInt;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return kBinary;
    // Unknown codes get the unbound kOther.
    default:
        return kOther;
    }
}

} // namespace dblink
