// List variables over the host's database sources.
#include "host/data/db_list_variables.h"

#include "host/data/table_files.h"
#include "host/data/table_input_dialogs.h"
#include "host/draw/form_pages.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/odbc/diagnostics.h"

#include <sql.h>
#include <sqlext.h>

namespace host {
namespace {

// How a result column is read: Number as a double, Integer as a whole number, Text as a string;
// Other covers each remaining ODBC type.
enum class ColumnKind { Number, Integer, Text, Other };

// Maps ODBC SQL type codes to ColumnKind: SQL_DECIMAL gives Number, SQL_BIGINT gives Integer,
// SQL_WVARCHAR gives Text, and a type such as SQL_DATE falls to Other.
ColumnKind kindOfType(SQLSMALLINT type) {
    switch (type) {
    case SQL_DOUBLE: case SQL_FLOAT: case SQL_REAL: case SQL_NUMERIC: case SQL_DECIMAL:
        return ColumnKind::Number;
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_BIGINT: case SQL_TINYINT:
        return ColumnKind::Integer;
    case SQL_CHAR: case SQL_VARCHAR: case SQL_LONGVARCHAR: case SQL_WCHAR: case SQL_WVARCHAR: case SQL_WLONGVARCHAR:
        return ColumnKind::Text;
    default:
        return ColumnKind::Other;
    }
}

// Asks the driver for the SQL type of the 1-based result column `column` of the executed
// statement; a failed description call makes the column count as Other.
ColumnKind columnKind(platform::odbc::Statement& statement, int column) {
    // Receives the column name, which is not used; only the type is read.
    SQLCHAR name[256];
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    if (!platform::odbc::succeeded(SQLDescribeCol(statement.handle(), static_cast<SQLUSMALLINT>(column), name,
                                                  sizeof name, &nameLength, &type, &size, &digits, &nullable)))
        return ColumnKind::Other;
    return kindOfType(type);
}

// Wraps a name in double quotes as an SQL identifier, with no escaping of quotes inside; callers
// pass only names returned by checkDbColumn.
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Reads and writes the form's VarWert records, whose VarObj field names the owning variable; a
// variable's list is a run of records that ends where the next variable's begin.
struct DbAccess {
    const TableListContext& form;
    // The Wert field of a value record; 0 when it cannot be read, since the result of getDouble is
    // ignored.
    double wert(ObjNr record) const {
        double value = 0.0;
        form.store.getDouble(form.tables.VarWert, record, "Wert", value);
        return value;
    }
    // The first VarWert record whose VarObj is `variable`, searched from the start of the store; 0
    // when there is none.
    ObjNr firstValue(ObjNr variable) const {
        return form.store.FindObjekt(form.tables.VarWert, 0, "VarObj", FieldValue(variable));
    }
    // Used to stop a walk once NextObjekt reaches another variable's records.
    bool belongs(ObjNr record, ObjNr variable) const {
        std::int32_t owner = 0;
        form.store.getInt(form.tables.VarWert, record, "VarObj", owner);
        return owner == variable;
    }
    ObjNr nextValue(ObjNr record) const { return form.store.NextObjekt(form.tables.VarWert, record); }
    std::string text(KlasseHandle k, ObjNr nr, std::string_view name) const {
        std::string value;
        form.store.getText(k, nr, name, value);
        return value;
    }
    // Writes the value and sets the record's status to 2; callers that fail set status 0
    // themselves.
    void setEntry(ObjNr record, double value) const {
        form.store.setDouble(form.tables.VarWert, record, "Wert", value);
        form.store.setInt(form.tables.VarWert, record, "Status", 2);
    }
};

// The rows of the pick dialog: "IDNr" and the column in key order; nothing after text 279.
struct PickRow {
    // The key from the IDNr column; 0 when that cell is empty.
    double id = 0.0;
    std::string text;
};
// Runs SELECT key, column FROM table ORDER BY key and collects the rows. A missing table, column
// or key, or a failed query, shows text 279 and gives nothing. A read error shows text 280 and
// keeps the rows read so far.
std::optional<std::vector<PickRow>> pickRows(OpenSource& source, const std::string& table, const std::string& column) {
    auto fail = [&] {
        common::showMessage(platform::formatC(programText(279, "No table: '%s' in database with attribute name: '%s'.")
                                                  .c_str(),
                                              table.c_str(), column.c_str()),
                            std::string());
        return std::nullopt;
    };
    const auto checked = checkDbColumn(source, table, column);
    if (!checked)
        return fail();
    if (!source.statement.execute("SELECT " + quoted(checked->key) + ", " + quoted(checked->column) + " FROM " +
                                  quoted(checked->table) + " ORDER BY " + quoted(checked->key)))
        return fail();
    // The type of the shown column decides how the second cell of each row is read.
    const ColumnKind kind = columnKind(source.statement, 2);
    std::vector<PickRow> rows;
    for (;;) {
        const auto more = source.statement.fetch();
        // The end of the rows and a failed fetch both end the loop, the latter without a message.
        if (!more || !more.value())
            break;
        const auto id = source.statement.number(1);
        if (!id) {
            common::showMessage(programText(280, "Error with GetData"), table);
            break;
        }
        PickRow row{id.value().value_or(0.0), {}};
        if (kind == ColumnKind::Number) {
            // Numbers are shown with %f, so 12.5 becomes "12.500000"; an empty cell leaves the row
            // text empty.
            const auto number = source.statement.number(2);
            if (number && number.value())
                row.text = platform::formatC("%f", *number.value());
        } else if (kind == ColumnKind::Integer) {
            const auto number = source.statement.integer(2);
            if (number && number.value())
                row.text = platform::formatC("%lld", *number.value());
        } else {
            // Text and Other columns are read as text. Blanks become underscores, which pickDbRow
            // turns back for the chosen row; an empty cell gives an empty text.
            const auto text = source.statement.text(2);
            if (!text) {
                common::showMessage(programText(280, "Error with GetData"), table);
                break;
            }
            row.text = BlanksToUnderscores(text.value().value_or(""));
        }
        rows.push_back(std::move(row));
    }
    // Closes the cursor on every path out of the loop, so the source's shared statement can run
    // the next query.
    source.statement.reset();
    return rows;
}

// Offers the table's rows in a choice dialog and stores the pick: the key goes into the value
// record, the text into the placement. Returns 1 when a choice was made, and 0 when the rows could
// not be read or the dialog returned 0.
int pickDbRow(const TableListContext& form, OpenSource& source, ObjNr placement, ObjNr variable, ObjNr valueRecord,
              const ListFormula& formula) {
    const DbAccess access{form};
    const auto rows = pickRows(source, formula.file, formula.column);
    if (!rows)
        return 0;
    TableChoiceRequest request;
    request.caption = access.text(form.tables.Variable, variable, "Name");
    request.help = variableHelpText(form, variable);
    // Without a placement there is no shown text to preset.
    request.preset = placement != 0 ? BlanksToUnderscores(access.text(form.tables.Plazierung, placement, "Inhalt")) : "";
    const double current = access.wert(valueRecord);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const auto& row = (*rows)[i];
        // The text is left-aligned in 50 columns, followed by the key: the row {3, "Steel_plate"}
        // gives "Steel_plate", padded to 50, then " 3.000000".
        request.entries.push_back(platform::formatC("%-50s %f", row.text.c_str(), row.id));
        // Only while nothing is selected yet, so the first row whose key equals the current value
        // exactly is preselected.
        if (request.selected < 0 && row.id == current)
            request.selected = static_cast<int>(i);
    }
    TableChoice choice;
    if (common::installed<TableInputDialogs>().chooseTableRow(request, choice) == 0)
        return 0;
    // A choice outside the listed rows stores kFreeTextMark with the dialog's text; a listed row
    // stores its key and its text with underscores turned back into blanks.
    double value = kFreeTextMark;
    std::string text = choice.text;
    if (choice.entry >= 0 && static_cast<std::size_t>(choice.entry) < rows->size()) {
        value = (*rows)[choice.entry].id;
        text = UnderscoresToBlanks((*rows)[choice.entry].text);
    }
    access.setEntry(valueRecord, value);
    if (placement != 0)
        form.store.setText(form.tables.Plazierung, placement, "Inhalt", text);
    return 1;
}

} // namespace

// Resolves the form's names against the source through checkedTable, sourceColumns and
// matchingName. A failure at any step gives nothing, and the table must also have an IDNr column.
std::optional<DbColumn> checkDbColumn(OpenSource& source, const std::string& table, const std::string& column) {
    const auto sourceTable = checkedTable(source, table);
    if (!sourceTable)
        return std::nullopt;
    const auto columns = sourceColumns(source, *sourceTable);
    if (!columns)
        return std::nullopt;
    const auto sourceColumn = matchingName(*columns, column);
    // Looked up in the same column list, so the key is spelled as the source spells it.
    const auto key = matchingName(*columns, "IDNr");
    if (!sourceColumn || !key)
        return std::nullopt;
    return DbColumn{*sourceTable, *sourceColumn, *key};
}

// Binds `key` as a parameter and reads only the first matching row. No row, a failed query, a
// failed read or an Other column gives 0; text and value then keep what they held.
int LookupDbValue(OpenSource& source, const DbColumn& column, double key, double& value, std::string& text) {
    auto& statement = source.statement;
    if (!statement.execute("SELECT " + quoted(column.column) + " FROM " + quoted(column.table) + " WHERE " +
                               quoted(column.key) + " = ?",
                           {key}))
        return 0;
    // Column 1 is the only selected column.
    const ColumnKind kind = columnKind(statement, 1);
    const auto row = statement.fetch();
    int found = 0;
    if (row && row.value()) {
        if (kind == ColumnKind::Text) {
            if (const auto cell = statement.text(1)) {
                // Keeps at most 79 characters. The value becomes the key, so the caller stores the
                // key and shows the text.
                text = cell.value().value_or("").substr(0, 79);
                value = key;
                found = 1;
            }
        } else if (kind == ColumnKind::Number || kind == ColumnKind::Integer) {
            // Integer columns are read through number() as doubles too; an empty cell gives 0.
            if (const auto cell = statement.number(1)) {
                value = cell.value().value_or(0.0);
                text.clear();
                found = 1;
            }
        }
    }
    statement.reset(); // a cursor left open blocks the next statement with some drivers
    return found;
}

// Checks the names on each call; RecalcDbListVariable checks them once and uses the other overload
// for each entry.
int LookupDbValue(OpenSource& source, const std::string& table, const std::string& column, double key, double& value,
                  std::string& text) {
    const auto checked = checkDbColumn(source, table, column);
    return checked ? LookupDbValue(source, *checked, key, value, text) : 0;
}

// Code -1 offers a pick dialog of the table. Codes 1 and -3 look up the row whose key is entry
// `index` of the dependency variable. Any other code, or no source of the formula's kind, returns
// 0.
int InputDbListVariable(const TableListContext& form, ObjNr placement, ObjNr variable, ObjNr valueRecord, int index,
                        const ListFormula& formula, bool quiet) {
    HostConnections* connections = hostConnections();
    OpenSource* source = connections ? connections->sourceOfKind(formula.kind) : nullptr;
    if (!source)
        return 0;
    const DbAccess access{form};
    if (formula.code == -1)
        return pickDbRow(form, *source, placement, variable, valueRecord, formula);
    if (formula.code != 1 && formula.code != -3)
        return 0;

    // The dependency is found by its short name in Kurz.
    const ObjNr dependency = form.store.FindObjekt(form.tables.Variable, 0, "Kurz", FieldValue(formula.dependency));
    if (dependency == 0) {
        showMissingDependency(formula.dependency);
        return 0;
    }
    ObjNr record = access.firstValue(dependency);
    if (record == 0) {
        showDependencyValueMissing(formula.dependency);
        return 0;
    }
    // Walks `index` records on from the dependency's first value. Running off the store, or into
    // another variable's records, returns 0 without a message.
    for (int i = 0; i < index && record != 0; ++i)
        record = access.nextValue(record);
    if (record == 0 || !access.belongs(record, dependency))
        return 0;
    const double key = access.wert(record);
    // In quiet mode a code-1 entry with the free-text key is left as it is and counts as set.
    if (formula.code == 1 && key == kFreeTextMark && quiet)
        return 1;

    double value = 0.0;
    std::string text;
    if (LookupDbValue(*source, formula.file, formula.column, key, value, text)) {
        access.setEntry(valueRecord, value);
        // Code -3 writes the placement even with an empty text; code 1 writes it only for a text
        // result, so a numeric result leaves the shown text alone.
        if (placement != 0 && (formula.code == -3 || !text.empty()))
            form.store.setText(form.tables.Plazierung, placement, "Inhalt", text);
        return 1;
    }
    // With code 1 and a free-text key that matches no row, the user is asked for the value.
    if (formula.code == 1 && key == kFreeTextMark)
        return askFreeTextValue(form, variable, valueRecord);
    // Otherwise a code-1 entry loses its status, so it shows as not given.
    if (formula.code == 1)
        form.store.setInt(form.tables.VarWert, valueRecord, "Status", 0);
    showDependencyValueMissing(formula.dependency);
    return 0;
}

// Recomputes up to `anzahl` entries, pairing each value record of the variable with the
// dependency's record at the same position. Codes other than 1 and -3 return 1 at once; a missing
// source, dependency, first record or text placement returns 0.
int RecalcDbListVariable(const TableListContext& form, ObjNr variable, const ListFormula& formula, int anzahl) {
    HostConnections* connections = hostConnections();
    OpenSource* source = connections ? connections->sourceOfKind(formula.kind) : nullptr;
    if (!source)
        return 0;
    if (formula.code != 1 && formula.code != -3)
        return 1;
    const DbAccess access{form};
    const ObjNr dependency = form.store.FindObjekt(form.tables.Variable, 0, "Kurz", FieldValue(formula.dependency));
    if (dependency == 0) {
        showMissingDependency(formula.dependency);
        return 0;
    }
    ObjNr own = access.firstValue(variable);
    if (own == 0)
        return 0;
    ObjNr placement = 0;
    // A text list also needs the placement that shows its first value.
    if (formula.code == -3) {
        placement = form.store.FindObjekt(form.tables.Plazierung, 0, "WertObj", FieldValue(own));
        if (placement == 0)
            return 0;
    }
    ObjNr dependencyRecord = access.firstValue(dependency);
    if (dependencyRecord == 0) {
        showDependencyValueMissing(formula.dependency);
        return 0;
    }
    const auto column = checkDbColumn(*source, formula.file, formula.column); // once for the whole list
    for (int k = 0; k < anzahl; ++k) {
        double value = 0.0;
        std::string text;
        // When the names do not check out, no entry is found: code-1 entries lose their status,
        // and code -3 entries are left unchanged.
        const bool found = column && LookupDbValue(*source, *column, access.wert(dependencyRecord), value, text);
        if (found) {
            access.setEntry(own, value);
            if (formula.code == -3)
                form.store.setText(form.tables.Plazierung, placement, "Inhalt", text);
        } else if (formula.code == 1) {
            form.store.setInt(form.tables.VarWert, own, "Status", 0);
        }
        // Both lists advance together, so entry k always takes its key from entry k of the
        // dependency.
        own = access.nextValue(own);
        dependencyRecord = access.nextValue(dependencyRecord);
        // The list's records end where the next variable's begin: never step into those.
        if (own == 0 || !access.belongs(own, variable) || dependencyRecord == 0 ||
            !access.belongs(dependencyRecord, dependency))
            break;
        if (formula.code == -3) {
            // Each entry of a text list is placed twice (value and text): the next entry's placement is two on.
            placement = form.store.NextObjekt(form.tables.Plazierung, placement);
            placement = placement != 0 ? form.store.NextObjekt(form.tables.Plazierung, placement) : 0;
            std::int32_t owner = 0;
            form.store.getInt(form.tables.Plazierung, placement, "VarObj", owner);
            // The placement must still belong to this variable, or the text list ends here.
            if (placement == 0 || owner != variable)
                break;
        }
    }
    // Returns 1 even when some entries were not found.
    return 1;
}

} // namespace host
