// Queries of the timing catalogue through the link library.
#include "engines/timingcalc/ruriveri/catalogue_query.h"

#include "platform/base/numbers.h"

#include <sqlext.h>

namespace engines {

namespace {
constexpr double kWidthTolerance = 0.01;
}

const RowValue* CatalogueRow::valueAt(int position) const {
    if (position < 1 || position > count_)
        return nullptr;
    return &values_[position - 1];
}

std::string CatalogueRow::name(int position) const {
    const RowValue* v = valueAt(position);
    return v ? std::string(v->name) : std::string();
}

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

bool ForEachCatalogueRow(const std::string& sql, const std::function<void(const CatalogueRow&)>& onRow) {
    ++catalogueQueryCounts().queries;
    for (bool first = true;; first = false) {
        RowValue* row = nullptr;
        int count = 0;
        if (Get_ODBC_Zeile(&row, &count, sql.c_str()) != 1)
            return !first;
        if (count <= 0 || !row)
            return true;
        ++catalogueQueryCounts().rows;
        onRow(CatalogueRow(row, count));
    }
}

CatalogueQueryCounts& catalogueQueryCounts() {
    static CatalogueQueryCounts counts;
    return counts;
}

std::string SqlNumber(double value) {
    return platform::formatC("%.6f", value);
}

std::string WidthEquals(const char* column, double width) {
    return platform::formatC("\"%s\" BETWEEN %.6f AND %.6f", column, width - kWidthTolerance, width + kWidthTolerance);
}

std::string WidthAtLeast(const char* column, double width) {
    return platform::formatC("\"%s\" >= %.6f", column, width - kWidthTolerance);
}

} // namespace engines
