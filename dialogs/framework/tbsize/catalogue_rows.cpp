// The widths and lengths of a section's belts, read from the catalogue through the database link library.
#include "dialogs/framework/tbsize/belt_size.h"

#include "common/fault_texts.h"
#include "common/message_sink.h"
#include "dblink/catalogue_check/catalogue_check.h"
#include "dblink/dblink.h"
#include "platform/base/numbers.h"

#include <cstdint>

namespace tbsize {
namespace {

// SQL type codes of the columns the library binds.
constexpr int16_t kChar = 1, kNumeric = 2, kDecimal = 3, kInteger = 4, kSmallInt = 5, kFloat = 6, kReal = 7,
                  kDouble = 8, kVarChar = 12, kLongVarChar = -1;

// NULL (length -1) or an unbound value has no number. Integers are read at their own width, and
// the floating and decimal types as double, as the library binds them. Any other type, a text
// column included, gives nothing.
std::optional<double> columnNumber(const RowValue& column) {
    if (!column.value || column.length == -1)
        return std::nullopt;
    switch (column.sqlType) {
    case kInteger:
        return *static_cast<const std::int32_t*>(column.value);
    case kSmallInt:
        return *static_cast<const std::int16_t*>(column.value);
    case kFloat:
    case kDouble:
    case kReal:
    case kNumeric:
    case kDecimal:
        return *static_cast<const double*>(column.value);
    default:
        return std::nullopt;
    }
}

// A text column as it stands; a number column as the catalogue writes it.
std::string columnText(const RowValue& column) {
    // An unbound column gives an empty text.
    if (!column.value)
        return {};
    switch (column.sqlType) {
    case kChar:
    case kVarChar:
    case kLongVarChar:
        return static_cast<const char*>(column.value);
    case kInteger:
    case kSmallInt:
        // Integers are printed without decimals. For example, code 500001 gives "500001". Other
        // numbers use %g.
        return platform::formatC("%.0f", *columnNumber(column));
    default:
        if (const auto number = columnNumber(column))
            return platform::formatC("%g", *number);
        return {};
    }
}

// Names the catalogue's data source in the open and close failure messages.
std::string dataSourceMessage(const char* what) {
    return std::string("Kann DatenBank ") + kCatalogueDataSource + " nicht " + what + "!";
}

} // namespace

// Opens the data source and fetches one row at a time until the library reports the end, a failure
// or a full list, then closes the source. Every failure gives an empty vector after its messages.
// Apart from those messages, a caller cannot tell a fault from a section without belts.
std::vector<Row> QueryRows(Mode mode, const SectionEntry& section, int debug, int languageCode) {
    const std::string query = mode == Mode::Length ? lengthQuery(section) : widthQuery(section);
    // The query is shown before opening, so it appears even when the open fails.
    if (debug != 0)
        common::showMessage(query, std::string("ODBC_Befehl"));
    if (Open_ODBC_DB(kCatalogueDataSource) != 1) {
        common::showMessage(dataSourceMessage("\xf6"
                                              "ffnen"));
        common::showMessage("Open_Abfangen");
        return {};
    }
    std::vector<Row> rows;
    const bool withText = section.family == 2 || section.family == 3;
    bool failed = false;
    for (;;) {
        RowValue* row = nullptr;
        int columns = 0;
        // The query text goes with every fetch. A return other than 1 is a failure, not the end.
        if (Get_ODBC_Zeile(&row, &columns, query.c_str()) != 1) {
            failed = true;
            break;
        }
        // No row or no columns is the normal end of the result.
        if (!row || columns <= 0)
            break;
        const auto value = columnNumber(row[0]);
        // A row whose first column is NULL or not numeric is skipped, not treated as an error.
        if (!value)
            continue;
        // Only inch sections with a second column keep its text. The others get one blank, which
        // lineText leaves out.
        Row kept{*value, withText && columns > 1 ? columnText(row[1]) : std::string(" ")};
        // A false from keepRow means the list is full. Reading stops and the rest of the result is
        // not fetched.
        if (!keepRow(rows, mode, section.family, std::move(kept)))
            break;
    }
    // A failed or empty query of a damaged catalogue is no empty list: say what is wrong.
    const std::optional<std::string> damaged =
        failed || rows.empty() ? dblink::unreadableCatalogueReport(kCatalogueDataSource, languageCode) : std::nullopt;
    // A close failure outranks everything else. Its messages appear, any damage report is dropped,
    // and even rows already read are discarded.
    if (Close_ODBC_DB(kCatalogueDataSource) != 1) {
        common::showMessage(dataSourceMessage("schlie\xdf"
                                              "en"));
        common::showMessage("Close_Abfangen");
        return {};
    }
    // A readable but empty table gives no report, and an empty list with no message at all.
    if (damaged) {
        common::showFault(*damaged);
        return {};
    }
    return rows;
}

} // namespace tbsize
