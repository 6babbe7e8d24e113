// List variables over text and VELLUM table files.
#include "host/data/table_list_variables.h"

#include "host/data/table_files.h"
#include "host/data/table_input_dialogs.h"
#include "host/data/table_lookup.h"
#include "host/draw/form_pages.h"
#include "host/model/calculation_services.h"
#include "host/model/form_document.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

// The value records of a variable from its first one on, and its placements in step with them.
struct ListRecords {
    std::vector<ObjNr> values;
    std::vector<ObjNr> placements;
};

class ListAccess {
public:
    // Holds references to the form's store and tables, so an instance must not outlive the form
    // context it was built from.
    explicit ListAccess(const TableListContext& form) : form_(form), store_(form.store), t_(form.tables) {}

    std::string text(KlasseHandle k, ObjNr nr, std::string_view name) const {
        std::string value;
        store_.getText(k, nr, name, value);
        return value;
    }
    std::int32_t integer(KlasseHandle k, ObjNr nr, std::string_view name) const {
        std::int32_t value = 0;
        store_.getInt(k, nr, name, value);
        return value;
    }
    double wert(ObjNr record) const {
        double value = 0.0;
        store_.getDouble(t_.VarWert, record, "Wert", value);
        return value;
    }
    // Writes the value and sets Status to 2 in one step; callers that only mark an existing value
    // set Status themselves.
    void setEntry(ObjNr record, double value) const {
        store_.setDouble(t_.VarWert, record, "Wert", value);
        store_.setInt(t_.VarWert, record, "Status", 2);
    }
    // A placement of 0 stands for no placement, and no text is written then.
    void setPlacedText(ObjNr placement, const std::string& text) const {
        if (placement != 0)
            store_.setText(t_.Plazierung, placement, "Inhalt", text);
    }
    std::string kurz(ObjNr variable) const { return text(t_.Variable, variable, "Kurz"); }

    ObjNr variableByKurz(std::string_view kurz) const {
        return store_.FindObjekt(t_.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    }
    ObjNr firstValue(ObjNr variable) const { return store_.FindObjekt(t_.VarWert, 0, "VarObj", FieldValue(variable)); }

    // The value records of `variable` in store order from its first, at most `limit`.
    std::vector<ObjNr> values(ObjNr variable, std::size_t limit = SIZE_MAX) const {
        std::vector<ObjNr> result;
        // Records are taken as contiguous: the walk stops at the first record of another variable
        // or at `limit`. Example: records 5, 6, 7 of the variable followed by 8 of another give
        // {5, 6, 7}; with limit 2, {5, 6}.
        for (ObjNr nr = firstValue(variable); nr != 0 && result.size() < limit; nr = store_.NextObjekt(t_.VarWert, nr)) {
            if (integer(t_.VarWert, nr, "VarObj") != variable)
                break;
            result.push_back(nr);
        }
        return result;
    }

    // The placements from the one that shows the first value record on, while they belong to the variable.
    std::vector<ObjNr> placements(ObjNr variable, ObjNr firstValueRecord) const {
        std::vector<ObjNr> result;
        if (firstValueRecord == 0)
            return result;
        // The walk starts at the placement showing the first value record and ends at the first
        // placement of another variable, so placement k is paired by position with value record k.
        for (ObjNr nr = store_.FindObjekt(t_.Plazierung, 0, "WertObj", FieldValue(firstValueRecord)); nr != 0;
             nr = store_.NextObjekt(t_.Plazierung, nr)) {
            if (integer(t_.Plazierung, nr, "VarObj") != variable)
                break;
            result.push_back(nr);
        }
        return result;
    }

    // The dependency's record for entry `index`: the index-th after its first, which must still be its own.
    ObjNr dependencyRecord(ObjNr dependency, int index) const {
        // Steps `index` records on from the first; running out of records, or landing on a record
        // of another variable, gives 0. Example: records 10 and 11 of the dependency followed by
        // 12 of another give 0 for index 2.
        ObjNr nr = firstValue(dependency);
        for (int i = 0; i < index && nr != 0; ++i)
            nr = store_.NextObjekt(t_.VarWert, nr);
        if (nr == 0 || integer(t_.VarWert, nr, "VarObj") != dependency)
            return 0;
        return nr;
    }

    const TableListContext& form_;
    RecordStore& store_;
    const FormTables& t_;
};

void showText(int id, std::string_view fallback) { ShowError(programText(id, fallback)); }

void showMissingColumn(const std::string& name, const std::string& file) {
    ShowError(platform::formatC(programText(271, "Variable name '%s' is not included in table '%s'!").c_str(),
                                name.c_str(), file.c_str()));
}

// The table's text; nothing after text 197 when it cannot be read.
std::optional<std::string> readTable(const TableListContext& form, const std::string& file) {
    // The file is resolved against the form directory by tableFilePath; any read failure shows
    // text 197.
    auto bytes = platform::readFileBytes(tableFilePath(form, file));
    if (!bytes) {
        showText(197, "File cannot be loaded!");
        return std::nullopt;
    }
    return std::move(bytes).value();
}

std::vector<double> columnOf(const NumericTable& table, std::size_t column) {
    std::vector<double> values;
    // Every row holds columns.size() numbers, so an index from NumericTable::column is valid for
    // each row.
    for (const auto& row : table.rows)
        values.push_back(row[column]);
    return values;
}

std::vector<double> numbersOf(const TextTable& table) {
    std::vector<double> values;
    for (const auto& row : table.rows)
        values.push_back(row.number);
    return values;
}

// Codes 1 to 3 for one dependency value; nothing leaves the entry as it is.
std::optional<double> numericLookup(int code, const std::vector<double>& dependency, const std::vector<double>& own,
                                    double x) {
    // The own value is taken from the row found in the dependency column; both columns come from
    // the same table, so they have the same length. Codes other than 1 to 3 give nothing.
    switch (code) {
    case 1:
        if (const auto r = exactRow(dependency, x))
            return own[*r];
        return std::nullopt;
    case 2:
        if (const auto r = roundedRow(dependency, x))
            return own[*r];
        return std::nullopt;
    case 3:
        return interpolatedValue(dependency, own, x);
    default:
        return std::nullopt;
    }
}

// Text codes -3 and -4: the row chosen for the dependency value.
std::optional<std::size_t> textRowFor(int code, const TextTable& table, double x) {
    const auto numbers = numbersOf(table);
    // Code -4 takes the rounded row, every other code the exact one, over the row numbers of the
    // text table.
    return code == -4 ? roundedRow(numbers, x) : exactRow(numbers, x);
}

// The numeric table with its dependency and own columns, after the messages of a missing one.
struct NumericColumns {
    NumericTable table;
    std::vector<double> dependency;
    std::vector<double> own;
};
std::optional<NumericColumns> numericColumns(std::string_view text, const std::string& file,
                                             const std::string& dependencyKurz, const std::string& ownKurz) {
    NumericColumns columns{readNumericTable(text), {}, {}};
    // Messages come in a fixed order: 270 for the count, then 271 for the dependency column, then
    // 271 for the own column; the first one stops the read.
    if (columns.table.error == TableError::ColumnCount) {
        showText(270, "ANZ < 1 U. > 10");
        return std::nullopt;
    }
    const auto dependency = columns.table.column(dependencyKurz);
    if (!dependency) {
        showMissingColumn(dependencyKurz, file);
        return std::nullopt;
    }
    const auto own = columns.table.column(ownKurz);
    if (!own) {
        showMissingColumn(ownKurz, file);
        return std::nullopt;
    }
    columns.dependency = columnOf(columns.table, *dependency);
    columns.own = columnOf(columns.table, *own);
    return columns;
}

// The numeric table and the index of the variable's own column, after message 270 or 271.
std::optional<std::pair<NumericTable, std::size_t>> ownNumericColumn(std::string_view text, const std::string& file,
                                                                     const std::string& ownKurz) {
    NumericTable table = readNumericTable(text);
    if (table.error == TableError::ColumnCount) {
        showText(270, "ANZ < 1 U. > 10");
        return std::nullopt;
    }
    const auto own = table.column(ownKurz);
    if (!own) {
        showMissingColumn(ownKurz, file);
        return std::nullopt;
    }
    return std::pair{std::move(table), *own};
}

std::string tableEntryLine(const TextRow& row) {
    // The shown text is padded to 50 characters and followed by the number in %g form.
    return platform::formatC("%-50s %g", shownTableText(row.text).c_str(), row.number);
}

// Appends a row to an input table in its stored form; text 203 when the file is outside the form directory
// or cannot be written.
bool appendTableRow(const TableListContext& form, const std::string& file, const std::string& text, double number) {
    const auto path = tableFilePath(form, file);
    // The path check comes before reading, so a file resolved outside the form directory is never
    // rewritten; every failure shows 203 with the file name.
    if (!platform::isInsideDirectory(path, form.formDirectory)) {
        ShowError(programText(203, "File cannot be written!") + "\n" + file);
        return false;
    }
    auto bytes = platform::readFileBytes(path);
    if (!bytes) {
        ShowError(programText(203, "File cannot be written!") + "\n" + file);
        return false;
    }
    std::string content = std::move(bytes).value();
    // An unterminated last line gets a line end first, so the new row starts on its own line.
    if (!content.empty() && content.back() != '\n')
        content += "\r\n";
    // Stored in table form: blanks become underscores and umlauts OEM codes, then the number with
    // six decimals. Example: "Red oak" and 4 give "Red_oak     4.000000" followed by CRLF.
    content += platform::formatC("%s     %f\r\n", AnsiToOemUmlauts(BlanksToUnderscores(text)).c_str(), number);
    if (!platform::writeFileAtomically(path, content)) {
        ShowError(programText(203, "File cannot be written!") + "\n" + file);
        return false;
    }
    return true;
}

// Code -1: the row dialog of an input table.
int chooseTableRow(const TableListContext& form, const ListAccess& access, ObjNr placement, ObjNr variable,
                   ObjNr valueRecord, const ListFormula& formula, const std::string& text) {
    const TextTable table = readTextTable(text);
    const double current = access.wert(valueRecord);
    const std::string placed = placement != 0 ? access.text(form.tables.Plazierung, placement, "Inhalt") : "";

    TableChoiceRequest request;
    request.caption = access.text(form.tables.Variable, variable, "Name");
    request.help = variableHelpText(form, variable);
    request.preset = placed;
    request.freeText = table.freeInput;
    // `highest` spans every row, including those outside the branch range, so an added row's
    // number is above every number in the table.
    double highest = 0.0;
    const auto range = TableRowRange(form, variable);
    std::vector<std::size_t> listed; // the table row of each entry
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        highest = std::max(highest, row.number);
        const int number = static_cast<int>(i) + 1;
        // Rows are counted from 1 over the whole table; with a branch range only rows inside it
        // are listed, and `listed` keeps each entry's table row.
        if (range && (number < range->first || number > range->last))
            continue;
        // With a range the number alone marks the current row; without one the shown text must
        // also equal the placement's text. The first such entry is preselected.
        const bool isCurrent = row.number == current && (range || shownTableText(row.text) == placed);
        if (request.selected < 0 && isCurrent)
            request.selected = static_cast<int>(listed.size());
        request.entries.push_back(tableEntryLine(row));
        listed.push_back(i);
    }
    TableChoice choice;
    // Cancel returns 0 and leaves the entry and the placement unchanged.
    if (common::installed<TableInputDialogs>().chooseTableRow(request, choice) == 0)
        return 0;

    // An empty typed text is taken as "********", and a text that matches no row keeps
    // kFreeTextMark as its value.
    std::string chosenText = choice.text.empty() ? std::string("********") : choice.text;
    double value = kFreeTextMark;
    std::optional<std::size_t> row;
    // A valid entry index wins; otherwise a typed text equal to a listed row's shown text selects
    // that row.
    if (choice.entry >= 0 && static_cast<std::size_t>(choice.entry) < listed.size())
        row = listed[choice.entry];
    for (std::size_t i = 0; !row && i < listed.size(); ++i)
        if (shownTableText(table.rows[listed[i]].text) == chosenText)
            row = listed[i];
    if (row) {
        chosenText = table.rows[*row].text;
        value = table.rows[*row].number;
    } else if (askUser(programText(377, "Do you wish to add this text to the table ?"), kModelCaption,
                       common::MessageButtons::YesNo) == common::MessageAnswer::Yes) {
        // A new row gets the number one above the highest; if it cannot be written the entry keeps
        // kFreeTextMark. Example: rows numbered up to 7 give 8.
        if (appendTableRow(form, formula.file, chosenText, highest + 1.0))
            value = highest + 1.0;
    }
    // Entry and placement are written on every path after OK, even when the text was not added, so
    // the result after OK is 1.
    access.setEntry(valueRecord, value);
    access.setPlacedText(placement, shownTableText(chosenText));
    return 1;
}

} // namespace

std::filesystem::path tableFilePath(const TableListContext& form, const std::string& file) {
    // A bare name that is not found resolves to the form directory; a name with a separator that
    // is not found goes through resolveForWrite instead.
    if (file.find('\\') == std::string::npos && file.find('/') == std::string::npos) {
        const auto found = platform::resolveExisting(file, form.formDirectory);
        return found ? found.value() : form.formDirectory / file;
    }
    const auto found = platform::resolveExisting(file, form.formDirectory);
    return found ? found.value() : platform::resolveForWrite(file, form.formDirectory);
}

void showMissingDependency(const std::string& name) {
    ShowError(platform::formatC(programText(272, "Dependency variable '%s' not yet defined!").c_str(), name.c_str()));
}

void showDependencyValueMissing(const std::string& name) {
    ShowError(platform::formatC(programText(273, "Value of dependence '%s' not found!").c_str(), name.c_str()));
}

int askFreeTextValue(const TableListContext& form, ObjNr variable, ObjNr valueRecord) {
    const ListAccess access(form);
    // The dialog shows the variable's Name with " :", its help text and the current value as
    // preset.
    ValueInputRequest request{access.text(form.tables.Variable, variable, "Name") + " :",
                              variableHelpText(form, variable), access.wert(valueRecord)};
    double value = request.value;
    const int answer = common::installed<TableInputDialogs>().inputValue(request, value);
    if (answer != 0)
        access.setEntry(valueRecord, value);
    // Set after OK and after Cancel alike.
    formPages().EingabeIndex = -2; // the input focus stays where it was
    return answer != 0 ? 1 : 0;
}

std::string variableHelpText(const TableListContext& form, ObjNr variable) {
    std::int32_t help = 0;
    form.store.getInt(form.tables.Variable, variable, "Hilf_1", help);
    // A Hilf_1 of 0 means no help text; a text block is cut at its first NUL.
    if (help == 0)
        return {};
    std::string text(form.store.textBlock(form.tables.HilfText, help));
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

int FillListFromTable(const TableListContext& form, ObjNr variable, const ListFormula& formula, int anzahl) {
    // These codes return 1 before the table is read, so a missing file gives no message for them.
    if (formula.code == -2 || formula.code == -5 || formula.code == -7)
        return 1;
    const ListAccess access(form);
    const auto text = readTable(form, formula.file);
    if (!text)
        return 0;
    // A negative count becomes 0, which makes every value list empty and writes nothing.
    const std::size_t count = static_cast<std::size_t>(std::max(anzahl, 0));
    const std::string ownKurz = access.kurz(variable);

    if (formula.code == 0) {
        const auto own = ownNumericColumn(*text, formula.file, ownKurz);
        if (!own)
            return 0;
        const auto& [table, column] = *own;
        const auto records = access.values(variable, count);
        // The k-th value record takes the k-th row of the own column; the shorter of the two ends
        // the loop.
        for (std::size_t k = 0; k < records.size() && k < table.rows.size(); ++k)
            access.setEntry(records[k], table.rows[k][column]);
        return 1;
    }

    if (formula.code == -1) {
        const TextTable table = readTextTable(*text);
        const auto records = access.values(variable, count);
        const auto placements = access.placements(variable, records.empty() ? 0 : records.front());
        // Only the placement text and Status change: the value stays, and records whose value
        // matches no row are left as they are.
        for (std::size_t k = 0; k < records.size() && k < placements.size(); ++k)
            if (const auto row = table.rowWithNumber(access.wert(records[k]))) {
                form.store.setInt(form.tables.VarWert, records[k], "Status", 2);
                access.setPlacedText(placements[k], shownTableText(table.rows[*row].text));
            }
        return 1;
    }

    // Every code from here on needs the dependency variable, so even a code handled nowhere below
    // fails with 272 when it is missing.
    const ObjNr dependency = access.variableByKurz(formula.dependency);
    if (dependency == 0) {
        showMissingDependency(formula.dependency);
        return 0;
    }
    const auto dependencyRecords = access.values(dependency, count);

    if (formula.code >= 1 && formula.code <= 3) {
        const auto columns = numericColumns(*text, formula.file, formula.dependency, ownKurz);
        if (!columns)
            return 0;
        // The columns are checked before the dependency values, so 270 or 271 comes before 273.
        if (dependencyRecords.empty()) {
            showDependencyValueMissing(formula.dependency);
            return 0;
        }
        const auto records = access.values(variable, count);
        // An entry whose dependency value finds no row keeps its old value; the result is 1 either
        // way.
        for (std::size_t k = 0; k < records.size() && k < dependencyRecords.size(); ++k)
            if (const auto value =
                    numericLookup(formula.code, columns->dependency, columns->own, access.wert(dependencyRecords[k])))
                access.setEntry(records[k], *value);
        return 1;
    }

    if (formula.code == -3 || formula.code == -4) {
        const TextTable table = readTextTable(*text);
        const auto records = access.values(variable, count);
        const auto placements = access.placements(variable, records.empty() ? 0 : records.front());
        // The three lists are paired by position and the shortest ends the loop.
        for (std::size_t k = 0; k < records.size() && k < placements.size() && k < dependencyRecords.size(); ++k)
            if (const auto row = textRowFor(formula.code, table, access.wert(dependencyRecords[k]))) {
                access.setEntry(records[k], table.rows[*row].number);
                access.setPlacedText(placements[k], shownTableText(table.rows[*row].text));
            }
        return 1;
    }
    // Codes not handled above return 1 after the file was read and the dependency found.
    return 1;
}

int FillListFromVellumTable(const TableListContext& form, ObjNr variable, const ListFormula& formula, int anzahl) {
    // Only codes 1 and -7 pass, and both run the same exact lookup below.
    if (formula.code != 1 && formula.code != -7) {
        showText(274, "VELLUM must be exact !");
        return 0;
    }
    const ListAccess access(form);
    // The dependency variable is checked before the file is read, unlike in FillListFromTable.
    const ObjNr dependency = access.variableByKurz(formula.dependency);
    if (dependency == 0) {
        showMissingDependency(formula.dependency);
        return 0;
    }
    const auto text = readTable(form, formula.file);
    if (!text)
        return 0;
    const VellumTable table = readVellumTable(*text);
    const std::string ownKurz = access.kurz(variable);
    const auto dependencyColumn = table.column(formula.dependency);
    if (!dependencyColumn) {
        showMissingColumn(formula.dependency, formula.file);
        return 0;
    }
    const auto ownColumn = table.column(ownKurz);
    if (!ownColumn) {
        showMissingColumn(ownKurz, formula.file);
        return 0;
    }
    const std::size_t count = static_cast<std::size_t>(std::max(anzahl, 0));
    const auto dependencyRecords = access.values(dependency, count);
    if (dependencyRecords.empty()) {
        showDependencyValueMissing(formula.dependency);
        return 0;
    }
    // The first column holds the row's text, no number: as a dependency it counts rows from 1, as the own
    // column it gives the row number.
    auto cellValue = [&](std::size_t row, std::size_t column) {
        return column == 0 ? static_cast<double>(row + 1) : table.rows[row].numbers[column - 1];
    };
    const auto records = access.values(variable, count);
    for (std::size_t k = 0; k < records.size() && k < dependencyRecords.size(); ++k) {
        const double x = access.wert(dependencyRecords[k]);
        std::optional<std::size_t> row;
        if (*dependencyColumn == 0) {
            // In the text column the value counts rows from 1 and is truncated toward zero.
            // Example: 2.9 gives row 2, index 1; a value below 1 or past the last row leaves the
            // entry unchanged.
            const double number = static_cast<double>(static_cast<long long>(x));
            if (number >= 1 && number <= static_cast<double>(table.rows.size()))
                row = static_cast<std::size_t>(number) - 1;
        } else {
            // Otherwise the first row whose cell equals the value exactly is taken.
            for (std::size_t r = 0; r < table.rows.size() && !row; ++r)
                if (cellValue(r, *dependencyColumn) == x)
                    row = r;
        }
        if (row)
            access.setEntry(records[k], cellValue(*row, *ownColumn));
    }
    return 1;
}

int LookupTableEntry(const TableListContext& form, ObjNr placement, ObjNr variable, ObjNr valueRecord, int index,
                     const ListFormula& formula, bool quiet) {
    const ListAccess access(form);
    // Codes outside -4 to 3 return 1 before the table is read.
    if (formula.code < -4 || formula.code > 3)
        return 1;
    const auto text = readTable(form, formula.file);
    if (!text)
        return 0;
    const std::string ownKurz = access.kurz(variable);

    if (formula.code == 0) {
        const auto own = ownNumericColumn(*text, formula.file, ownKurz);
        if (!own)
            return 0;
        const auto& [table, column] = *own;
        // `index` counts rows from 0; out of range gives 0 without a message.
        if (index < 0 || static_cast<std::size_t>(index) >= table.rows.size())
            return 0;
        access.setEntry(valueRecord, table.rows[index][column]);
        return 1;
    }
    if (formula.code == -1) {
        const TextTable table = readTextTable(*text);
        std::int32_t element = 0;
        form.store.getInt(form.tables.Plazierung, placement, "PicObj", element);
        // A FonElement whose Rot is not 0 steps to the next table entry instead of opening the
        // dialog.
        if (element != 0 && access.integer(form.tables.FonElement, element, "Rot") != 0)
            return NextTableEntry(form, formula.file, placement, valueRecord);
        return chooseTableRow(form, access, placement, variable, valueRecord, formula, *text);
    }
    if (formula.code == -2) {
        const TextTable table = readTextTable(*text);
        // Display only: the value is kept, and a value matching no row changes nothing.
        if (const auto row = table.rowWithNumber(access.wert(valueRecord))) {
            form.store.setInt(form.tables.VarWert, valueRecord, "Status", 2);
            access.setPlacedText(placement, shownTableText(table.rows[*row].text));
        }
        return 1;
    }

    const ObjNr dependency = access.variableByKurz(formula.dependency);
    if (dependency == 0) {
        showMissingDependency(formula.dependency);
        return 0;
    }
    // A dependency without any value gives 273, while a missing record at `index` gives 0 with no
    // message.
    if (access.firstValue(dependency) == 0) {
        showDependencyValueMissing(formula.dependency);
        return 0;
    }
    const ObjNr dependencyRecord = access.dependencyRecord(dependency, index);
    if (dependencyRecord == 0)
        return 0;
    const double x = access.wert(dependencyRecord);

    if (formula.code == -3 || formula.code == -4) {
        const TextTable table = readTextTable(*text);
        const auto row = textRowFor(formula.code, table, x);
        if (!row) {
            // Code -4 with no rounded row returns 1 and changes nothing; -3 reports 273.
            if (formula.code == -4)
                return 1;
            showDependencyValueMissing(formula.dependency);
            return 0;
        }
        access.setEntry(valueRecord, table.rows[*row].number);
        access.setPlacedText(placement, shownTableText(table.rows[*row].text));
        return 1;
    }

    // In quiet mode a free-text dependency value under code 1 returns before any column check, so
    // no message can appear.
    if (formula.code == 1 && x == kFreeTextMark && quiet)
        return 1;
    const auto columns = numericColumns(*text, formula.file, formula.dependency, ownKurz);
    if (!columns)
        return 0;
    if (const auto value = numericLookup(formula.code, columns->dependency, columns->own, x)) {
        access.setEntry(valueRecord, *value);
        return 1;
    }
    // Codes 2 and 3 without a result keep the old value and return 1.
    if (formula.code != 1)
        return 1;
    if (x != kFreeTextMark) {
        showDependencyValueMissing(formula.dependency);
        return 0;
    }
    // A dependency holding kFreeTextMark has no table row, so the value is asked for directly.
    return askFreeTextValue(form, variable, valueRecord);
}

std::optional<RowRange> TableRowRange(const TableListContext& form, ObjNr variable) {
    const ListAccess access(form);
    const std::string kurz = access.kurz(variable);
    const KlasseHandle branches = form.tables.Verzweigung;
    int before = 0; // the last row of the groups of the branches before
    // Branches are visited in store order, each found from the previous one. `before` takes
    // Wert2_10 of every branch, whether its selector was set or not, so a branch's first group
    // starts after the previous branch's last row.
    for (ObjNr branch = form.store.FindObjekt(branches, 0, "Var_2", FieldValue(kurz)); branch != 0;
         branch = form.store.FindObjekt(branches, branch, "Var_2", FieldValue(kurz))) {
        const ObjNr selector = access.variableByKurz(access.text(branches, branch, "Var_1"));
        const ObjNr record = selector != 0 ? access.firstValue(selector) : 0;
        // Only a selector whose first value has a non-zero Status counts; its value is truncated
        // to int for the comparison with Wert1_k.
        if (record != 0 && access.integer(form.tables.VarWert, record, "Status") != 0) {
            const int value = static_cast<int>(access.wert(record));
            int previousLast = before;
            for (int k = 1; k <= 10; ++k) {
                const std::string last = access.text(branches, branch, "Wert2_" + std::to_string(k));
                if (access.integer(branches, branch, "Wert1_" + std::to_string(k)) == value) {
                    if (last.empty())
                        return std::nullopt;
                    // Example: Wert1_1 = 1 with Wert2_1 "4" and Wert1_2 = 2 with Wert2_2 "9";
                    // selector value 2 gives rows 5 to 9, value 1 gives rows before+1 to 4. A
                    // matching group with an empty Wert2 means no range, so all rows are listed.
                    return RowRange{previousLast + 1, platform::atoiC(last)};
                }
                // Groups with an empty Wert2 do not move the start of the next group.
                if (!last.empty())
                    previousLast = platform::atoiC(last);
            }
        }
        before = platform::atoiC(access.text(branches, branch, "Wert2_10"));
    }
    return std::nullopt;
}

void RecomputeTableListVariables() {
    // Works on the global store and tables rather than on a form context.
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    for (ObjNr variable = store.NextObjekt(tables.Variable, 0); variable != 0;
         variable = store.NextObjekt(tables.Variable, variable)) {
        std::int32_t varTyp = 0;
        std::string formel;
        store.getInt(tables.Variable, variable, "VarTyp", varTyp);
        store.getText(tables.Variable, variable, "Formel", formel);
        const auto formula = parseListFormula(formel);
        // Only variables of VarTyp 4 whose Formel parses to code -1 are dispatched again, each
        // with its own Formel.
        if (varTyp == 4 && formula && formula->code == -1)
            common::installed<CalculationServices>().DispatchListVariable(variable, formel, 1);
    }
}

int NextTableEntry(const TableListContext& form, const std::string& file, ObjNr placement, ObjNr valueRecord) {
    const ListAccess access(form);
    const auto text = readTable(form, file);
    if (!text)
        return 0;
    const TextTable table = readTextTable(*text);
    // An empty table gives 0 without a message.
    if (table.rows.empty())
        return 0;
    std::size_t next = 0;
    // The entry after the one whose number equals the current value is taken; no match, or the
    // last row, wraps to the first. Example: numbers 1, 2, 5 and value 5 give the row of 1.
    if (const auto row = table.rowWithNumber(access.wert(valueRecord)); row && *row + 1 < table.rows.size())
        next = *row + 1;
    access.setEntry(valueRecord, table.rows[next].number);
    access.setPlacedText(placement, shownTableText(table.rows[next].text));
    return 1;
}

} // namespace host
