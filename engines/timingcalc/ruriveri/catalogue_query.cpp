// Queries of the timing catalogue through the link library.
#include "engines/timingcalc/ruriveri/catalogue_query.h"

#include "platform/base/numbers.h"

#include <sqlext.h>
#include <strings.h>

#include <charconv>
#include <cstring>

namespace engines {

namespace {

// Half the width of the window around a belt width, in mm: 25 matches 24.99 to 25.01.
constexpr double kWidthTolerance = 0.01;

// `value` as "%.6f" writes it and read back.
double atSixDecimals(double value) {
    // Rounds through fixed text so that WidthMatch holds the same bounds WidthEquals prints with
    // %.6f: 25 - 0.01 is stored just below 24.99 and becomes "24.990000", read back as the nearest
    // double to 24.99. If to_chars fails, the value is kept unrounded.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (written.ec != std::errc())
        return value;
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

// The innermost memo alive: each constructor pushes itself and each destructor restores the one
// before, so memos must end in the reverse order of their making. A plain global, shared by every
// thread.
CatalogueQueryMemo* currentMemo = nullptr;

// Size of a value that CatalogueRow reads; 0 for a type it does not read.
size_t storedSize(const RowValue& v) {
    // Text is stored with its terminator so the copy still reads as a C string; a type not listed
    // stores no bytes and its value becomes nullptr.
    switch (v.sqlType) {
    case SQL_INTEGER:
        return sizeof(int32_t);
    case SQL_SMALLINT:
        return sizeof(int16_t);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return sizeof(double);
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return std::strlen(static_cast<const char*>(v.value)) + 1;
    default:
        return 0;
    }
}

// A copy of a row that outlives the query; false for a row with a column the library does not bind.
bool storeRow(const RowValue* row, int count, CatalogueQueryMemo::StoredRow& stored) {
    // The byte copies are all made first and the pointers set after, so no pointer refers to a
    // string that later moved.
    stored.bytes.reserve(static_cast<size_t>(count));
    stored.values.assign(row, row + count);
    for (int i = 0; i < count; ++i) {
        const RowValue& v = row[i];
        // A column without a value makes the row unstorable; the caller then stops keeping the
        // query, and the partial copy is never put into the memo.
        if (!v.value)
            return false;
        stored.bytes.emplace_back(static_cast<const char*>(v.value), storedSize(v));
    }
    for (size_t i = 0; i < stored.values.size(); ++i)
        stored.values[i].value = stored.bytes[i].empty() ? nullptr : stored.bytes[i].data();
    return true;
}

} // namespace

CatalogueQueryMemo::CatalogueQueryMemo() : previous_(currentMemo) { currentMemo = this; }

CatalogueQueryMemo::~CatalogueQueryMemo() { currentMemo = previous_; }

CatalogueQueryMemo* CatalogueQueryMemo::current() { return currentMemo; }

// Looks in this memo, then in each earlier one outward; the first that holds the query answers.
const std::vector<CatalogueQueryMemo::StoredRow>* CatalogueQueryMemo::heldRows(const std::string& sql) const {
    for (const CatalogueQueryMemo* memo = this; memo; memo = memo->previous_)
        if (const auto known = memo->queries.find(sql); known != memo->queries.end())
            return &known->second;
    return nullptr;
}

const std::vector<std::string>* CatalogueQueryMemo::heldColumns(const std::string& table) const {
    for (const CatalogueQueryMemo* memo = this; memo; memo = memo->previous_)
        if (const auto known = memo->columns.find(table); known != memo->columns.end())
            return &known->second;
    return nullptr;
}

// Positions run from 1 to count_; 0, negatives and positions beyond the row give nullptr.
const RowValue* CatalogueRow::valueAt(int position) const {
    if (position < 1 || position > count_)
        return nullptr;
    return &values_[position - 1];
}

std::string CatalogueRow::name(int position) const {
    const RowValue* v = valueAt(position);
    return v ? std::string(v->name) : std::string();
}

// The lengths must be equal as well as the letters, so "Breite" does not match a column "Breite2".
// Returns the 1-based position of the first match.
int CatalogueRow::position(std::string_view name) const {
    for (int i = 0; i < count_; ++i) {
        const char* column = values_[i].name;
        if (std::strlen(column) == name.size() && strncasecmp(column, name.data(), name.size()) == 0)
            return i + 1;
    }
    return 0;
}

// A NULL is marked by length -1 or a missing value pointer; text is read through parseNumber, so
// text that is not a number gives what parseNumber gives for it.
std::optional<double> CatalogueRow::number(int position) const {
    const RowValue* v = valueAt(position);
    if (!v || !v->value || v->length == -1)
        return std::nullopt;
    switch (v->sqlType) {
    case SQL_INTEGER:
        return *static_cast<const int32_t*>(v->value);
    case SQL_SMALLINT:
        return *static_cast<const int16_t*>(v->value);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return *static_cast<const double*>(v->value);
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR: // computed columns (MIN, MAX) may come as text
        return platform::parseNumber(static_cast<const char*>(v->value));
    default:
        return std::nullopt;
    }
}

// The cast truncates toward zero: 12.9 gives 12, -1.5 gives -1.
std::optional<int> CatalogueRow::integer(int position) const {
    const auto value = number(position);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::string CatalogueRow::text(int position) const {
    const RowValue* v = valueAt(position);
    if (!v || !v->value || v->length == -1)
        return {};
    switch (v->sqlType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return static_cast<const char*>(v->value);
    default:
        return {};
    }
}

// A held query is replayed with no query or row counted. Otherwise each Get_ODBC_Zeile call gives
// the next row, and an empty row (count 0 or no row) ends the query; only then is it kept. A call
// that fails before the first row gives false; one after rows gives true but the query is not
// kept.
bool ForEachCatalogueRow(const std::string& sql, const std::function<void(const CatalogueRow&)>& onRow) {
    CatalogueQueryMemo* memo = CatalogueQueryMemo::current();
    if (const auto* held = memo ? memo->heldRows(sql) : nullptr) {
        for (const CatalogueQueryMemo::StoredRow& row : *held)
            onRow(CatalogueRow(row.values.data(), static_cast<int>(row.values.size())));
        return true;
    }
    ++catalogueQueryCounts().queries;
    std::vector<CatalogueQueryMemo::StoredRow> stored;
    bool keep = memo != nullptr;
    for (bool first = true;; first = false) {
        RowValue* row = nullptr;
        int count = 0;
        if (Get_ODBC_Zeile(&row, &count, sql.c_str()) != 1)
            return !first;
        if (count <= 0 || !row) {
            if (keep)
                memo->queries.emplace(sql, std::move(stored));
            return true;
        }
        ++catalogueQueryCounts().rows;
        // Once one row cannot be stored, keep stays false for the rest of the query, but every row
        // still reaches onRow.
        if (keep)
            keep = storeRow(row, count, stored.emplace_back());
        onRow(CatalogueRow(row, count));
    }
}

// The name is put between double quotes as it stands.
std::string TableQuery(const std::string& table) { return "SELECT * FROM \"" + table + "\""; }

bool ForEachTableRow(const std::string& table, const std::function<void(const CatalogueRow&)>& onRow) {
    return ForEachCatalogueRow(TableQuery(table), onRow);
}

// On failure `names` keeps its contents; on success it is replaced. The names are copied before
// Free_ODBC_Spalten releases the library's description, and the memo keeps a copy of its own.
bool CatalogueColumnNames(const std::string& table, std::vector<std::string>& names) {
    CatalogueQueryMemo* memo = CatalogueQueryMemo::current();
    if (const auto* held = memo ? memo->heldColumns(table) : nullptr) {
        names = *held;
        return true;
    }
    ColumnDesc* columns = nullptr;
    int count = 0;
    ++catalogueQueryCounts().queries;
    if (Get_ODBC_Spalten(&columns, &count, table.c_str()) != 1)
        return false;
    names.clear();
    for (int i = 0; i < count; ++i)
        names.emplace_back(columns[i].name);
    Free_ODBC_Spalten(table.c_str());
    if (memo)
        memo->columns.emplace(table, names);
    return true;
}

// A function-local static shared by the whole process; nothing here resets it.
CatalogueQueryCounts& catalogueQueryCounts() {
    static CatalogueQueryCounts counts;
    return counts;
}

// Both bounds are rounded as WidthEquals prints them, so a width the SQL text accepts is accepted
// here too: width 25 gives 24.99 and 25.01.
WidthMatch::WidthMatch(double width)
    : low(atSixDecimals(width - kWidthTolerance)), high(atSixDecimals(width + kWidthTolerance)) {}

// The unrounded bounds are printed with %.6f, the same rounding atSixDecimals applies.
std::string WidthEquals(const char* column, double width) {
    return platform::formatC("\"%s\" BETWEEN %.6f AND %.6f", column, width - kWidthTolerance, width + kWidthTolerance);
}

std::string WidthAtLeast(const char* column, double width) {
    return platform::formatC("\"%s\" >= %.6f", column, width - kWidthTolerance);
}

} // namespace engines
