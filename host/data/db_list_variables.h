// List variables of table kinds 2 (the catalogue source) and 3 (the spreadsheet source): one value by the key
// column `IDNr`, one entry, and the whole list.
#pragma once

#include "host/data/host_connections.h"
#include "host/data/table_list_variables.h"

#include <optional>
#include <string>

namespace host {

// A column of a source's table and the table's key column `IDNr`, in the source's own spelling.
struct DbColumn {
    std::string table;
    std::string column;
    std::string key;
};

// The names of a form matched without regard to case against the source's tables and columns; nothing when the
// table, the column or its `IDNr` is not there. Only names found this way go into a statement.
std::optional<DbColumn> checkDbColumn(OpenSource& source, const std::string& table, const std::string& column);

// As below, for a checked column.
int LookupDbValue(OpenSource& source, const DbColumn& column, double key, double& value, std::string& text);

// The value of `column` in the row of `table` whose `IDNr` is `key`. Texts (CHAR, VARCHAR, LONGVARCHAR and
// the wide ones) go to `text` and `value` becomes the key; numbers of every kind go to `value` and `text`
// becomes empty. Names are checked against the source (ignoring case) and values are bound. 1 found, 0 not.
int LookupDbValue(OpenSource& source, const std::string& table, const std::string& column, double key, double& value,
                  std::string& text);

// `InputDbListVariable`: entry `index` of the list into `valueRecord` (codes 1, -3 and -1); 1 when set or
// chosen, 0 when not.
int InputDbListVariable(const TableListContext& form, ObjNr placement, ObjNr variable, ObjNr valueRecord, int index,
                        const ListFormula& formula, bool quiet);

// `RecalcDbListVariable`: the whole list (codes 1 and -3); 1, or 0 on a failure.
int RecalcDbListVariable(const TableListContext& form, ObjNr variable, const ListFormula& formula, int anzahl);

} // namespace host
