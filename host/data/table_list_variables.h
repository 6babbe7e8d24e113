// List variables that read text and `VELLUM` table files: the whole list, one entry, and the step to the next
// row of an input table. Messages go through ShowError with the program's texts 197 and 270 to 274.
#pragma once

#include "host/data/list_formula.h"
#include "host/model/form_tables.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The form the operations work on.
struct TableListContext {
    RecordStore& store;
    const FormTables& tables;
    std::filesystem::path formDirectory; // where a table file named without a folder lies
};

// The table file a formula names: a name without a folder lies in the form directory; any other path is
// mapped as the suite maps Windows paths.
std::filesystem::path tableFilePath(const TableListContext& form, const std::string& file);

// `FillListFromTable`: the whole list from a text table (kind 0); 1, or 0 after a message.
int FillListFromTable(const TableListContext& form, ObjNr variable, const ListFormula& formula, int anzahl);

// `FillListFromVellumTable`: the whole list from a `VELLUM` table (kind 1, codes 1 and -7); 1, or 0 after a
// message.
int FillListFromVellumTable(const TableListContext& form, ObjNr variable, const ListFormula& formula, int anzahl);

// `LookupTableEntry`: entry `index` (from 0) of a kind-0 list into `valueRecord` (and the `Inhalt` of
// `placement` when not 0). `quiet` skips the value dialog for a free-text dependency. 1 when the entry was set
// or chosen (or nothing was to be done), 0 when not.
int LookupTableEntry(const TableListContext& form, ObjNr placement, ObjNr variable, ObjNr valueRecord, int index,
                     const ListFormula& formula, bool quiet);

// `NextTableEntry`: the row after the one whose number is the entry's value (the first row when there is
// none or it is the last). 1 when a row was taken.
int NextTableEntry(const TableListContext& form, const std::string& file, ObjNr placement, ObjNr valueRecord);

// `TableRowRange`: the rows (from 1) an input table of `variable` shows, by the branches (`Verzweigung`) whose
// `Var_2` is its short name and the value of their `Var_1`; nothing when no group matches.
struct RowRange {
    int first = 1;
    int last = 0;
};
std::optional<RowRange> TableRowRange(const TableListContext& form, ObjNr variable);

// `RecomputeTableListVariables`: every list variable of an input table (code -1) of the open form again, through
// the installed calculation services (its texts follow the language just loaded).
void RecomputeTableListVariables();

// Texts 272 and 273 with the dependency's name, through ShowError.
void showMissingDependency(const std::string& name);
void showDependencyValueMissing(const std::string& name);

// The value of an entry whose dependency holds the free-text mark, asked in `D_EINGABE` ("Name :", the help
// text); the input focus stays where it was. 1 after OK (the entry set, `Status` 2), 0 after Cancel.
int askFreeTextValue(const TableListContext& form, ObjNr variable, ObjNr valueRecord);

// The variable's help text (`Hilf_1`), empty when it has none.
std::string variableHelpText(const TableListContext& form, ObjNr variable);

} // namespace host
