// List variables that read text and `VELLUM` table files: the whole list, one entry, and the step to the next
// row of an input table. Messages go through ShowError with the program's texts 197 and 270 to 274.
#pragma once

#include "host/data/list_formula.h"
#include "host/model/form_tables.h"

#include <filesystem>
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

// The variable's help text (`Hilf_1`), empty when it has none.
std::string variableHelpText(const TableListContext& form, ObjNr variable);

} // namespace host
