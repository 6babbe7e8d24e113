// The check of an opened catalogue: one count of every table, many tables to a statement.
#include "dblink/catalogue_check/catalogue_check.h"

#include "common/fault_texts.h"
#include "platform/odbc/data_source.h"

#include <algorithm>
#include <vector>

namespace dblink {
namespace {

int holdBackBox(void* firstText, const char* text, const char*, int) {
    std::string& first = *static_cast<std::string*>(firstText);
    if (first.empty() && text)
        first = text;
    return DBLINK_ID_OK;
}

// A table name as a quoted identifier: the names come from the file itself.
std::string quotedIdentifier(std::string name) {
    for (size_t at = name.find('"'); at != std::string::npos; at = name.find('"', at + 2))
        name.insert(at, 1, '"');
    return '"' + name + '"';
}

// Tables counted in one statement: one statement for a hundred tables costs little more than one for a
// single table, and a hundred stays well inside the compound-statement limits of the databases.
constexpr std::size_t kTablesPerStatement = 100;

// Runs the query to its end; false when it fails.
bool readsToTheEnd(const std::string& sql) {
    for (;;) {
        RowValue* row = nullptr;
        int count = 0;
        if (Get_ODBC_Zeile(&row, &count, sql.c_str()) != 1)
            return false;
        if (count <= 0 || !row)
            return true;
    }
}

} // namespace

std::optional<std::string> catalogueReadFailure(DbLinkMessageBoxHandler restore, void* context) {
    std::string firstBox;
    DBLink_SetMessageBoxHandler(holdBackBox, &firstBox);
    char** names = nullptr;
    int count = 0;
    std::vector<std::string> tables;
    if (Get_ODBC_Tabellen(&names, &count) != 0 && names)
        tables.assign(names, names + count);
    Free_ODBC_Tabellen();
    // A damaged file lists no tables (its schema cannot be read); a catalogue without tables serves no search.
    bool readable = !tables.empty();
    for (std::size_t first = 0; readable && first < tables.size(); first += kTablesPerStatement) {
        std::string counts;
        for (std::size_t i = first; i < std::min(tables.size(), first + kTablesPerStatement); ++i)
            counts += (counts.empty() ? "" : " UNION ALL ") + ("SELECT COUNT(*) FROM " + quotedIdentifier(tables[i]));
        readable = readsToTheEnd(counts);
    }
    DBLink_SetMessageBoxHandler(restore, context);
    if (readable)
        return std::nullopt;
    return firstBox.empty() ? std::string("no tables can be read") : firstBox;
}

std::string catalogueName(const std::string& dataSource) {
    const std::string file = platform::odbc::dataSourceDatabase(dataSource);
    return file.empty() ? dataSource : dataSource + " (" + file + ")";
}

std::optional<std::string> unreadableCatalogueReport(const std::string& dataSource, int languageCode,
                                                     DbLinkMessageBoxHandler restore, void* context) {
    const std::optional<std::string> failure = catalogueReadFailure(restore, context);
    if (!failure)
        return std::nullopt;
    return common::catalogueUnreadableText(languageCode, catalogueName(dataSource), *failure);
}

} // namespace dblink
