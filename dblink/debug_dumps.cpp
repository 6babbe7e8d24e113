// Debug boxes that show one column description or one row.
#include "column_types.h"
#include "dblink.h"
#include "export_guard.h"
#include "library_state.h"
#include "messages.h"
#include "platform/base/numbers.h"

#include <sqlext.h>

#include <string>

namespace dblink {
namespace {

// A column line is cut to 203 bytes and each row line to 300; a cut line loses its trailing
// newline.
constexpr std::size_t kColumnLineLimit = 203;
constexpr std::size_t kRowLineLimit = 300;

// Truncates without any marker.
std::string limited(std::string text, std::size_t limit) {
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

// The line of column `index`, or nothing for a type without a line.
std::string rowLine(int index, const RowValue& v) {
    using platform::formatC;
    const auto tail = formatC("%d, %d, %u, %d, %s\n", v.length, v.sqlType, v.columnSize, v.decimalDigits, v.name);
    const auto line = [&](const std::string& shown) { return formatC("%d.) ", index) + shown + ", " + tail; };
    // Unbound columns give no line, so the shown numbers skip them.
    if (v.value == nullptr)
        return {};
    // Real, TinyInt, Binary and Other fall to the default and give no line.
    switch (bindingFor(v.sqlType).kind) {
    case ValueKind::Text:
        // Relies on the text being zero-terminated, as dblink.h promises for text values.
        return line(static_cast<const char*>(v.value));
    case ValueKind::Integer:
        return line(formatC("%d", *static_cast<const SQLINTEGER*>(v.value)));
    case ValueKind::SmallInt:
        return line(formatC("%hd", *static_cast<const SQLSMALLINT*>(v.value)));
    case ValueKind::Double:
        return line(formatC("%f", *static_cast<const SQLDOUBLE*>(v.value)));
    case ValueKind::Bit:
        return line(formatC("%u", *static_cast<const unsigned char*>(v.value)));
    case ValueKind::Date: {
        const auto& d = *static_cast<const DATE_STRUCT*>(v.value);
        return line(formatC("%d . %d . %d", d.day, d.month, d.year));
    }
    case ValueKind::Time: {
        const auto& t = *static_cast<const TIME_STRUCT*>(v.value);
        return line(formatC("%d:%d:%d", t.hour, t.minute, t.second));
    }
    case ValueKind::Timestamp: {
        const auto& t = *static_cast<const TIMESTAMP_STRUCT*>(v.value);
        // The fraction is printed as an unsigned number, after the comma.
        return line(formatC("%d.%d.%d;%d:%d:%d,%u", t.day, t.month, t.year, t.hour, t.minute, t.second,
                            static_cast<unsigned>(t.fraction)));
    }
    default:
        return {};
    }
}

void showRow(const RowValue* row, int count) {
    // Never read past the library's own row array.
    const auto& query = state().query;
    // The count is clamped only for the library's current row array; for any other array, count is
    // taken as given.
    if (query && row == query->row.data())
        count = std::min(count, static_cast<int>(query->row.size()));
    std::string text;
    // A null row or a count of zero or less still shows an empty box.
    for (int i = 0; row != nullptr && i < count; ++i)
        text += limited(rowLine(i, row[i]), kRowLineLimit);
    showBox(text, DBLINK_ICON_NONE);
}

} // namespace
} // namespace dblink

extern "C" {

DBLINK_API int SpaltenWerte(ColumnDesc column) {
    return dblink::guarded(0, [&] {
        // Writing the last of the 66 bytes keeps the %s below from reading past a caller's
        // unterminated name.
        column.name[sizeof column.name - 1] = '\0';
        // The box's answer becomes the export's result.
        return dblink::showBox(
            dblink::limited(platform::formatC("%s, %d, %u, %d, %d", column.name, column.sqlType, column.columnSize,
                                              column.decimalDigits, column.nullable),
                            dblink::kColumnLineLimit),
            DBLINK_ICON_NONE);
    });
}

DBLINK_API void ZeilenWerte(const RowValue* row, int count) {
    dblink::guarded(0, [&] {
        dblink::showRow(row, count);
        // The 0 only satisfies guarded's int result; the export returns nothing.
        return 0;
    });
}

} // extern "C"
