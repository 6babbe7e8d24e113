// The table link of a variable: its fields, the formula made of them and read back, and the dialog D_TAB_OPEN
// that chooses them (ASCII and VELLUM table files, database tables and spreadsheets).
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

#include <optional>
#include <string>

namespace host {

// Table formats.
inline constexpr int kAsciiTable = 0, kVellumTable = 1, kDatabaseTable = 2, kExcelTable = 3;

// The link state: kept between openings, so that the next link starts where the last one was chosen.
struct TableLinkState {
    std::string path;                // directory, '\' and name, or the name alone, or a database table
    int kind = 0;                    // 0, 462 to 464 (the choice buttons), or -1 to -7
    std::string dependency = "Keine"; // "Keine", "Eing.", "Loop_" or a short name
    int format = kAsciiTable;
    std::string column;
    std::string fileName = "*.DTA"; // as typed, shown again next time
};

// The formula "#path kind dependency format[ column]"; nothing after a message when the path or column holds
// a blank (the fields are read back at blanks) or the formula would be longer than 255 bytes.
std::optional<std::string> TableLinkFormula(const TableLinkState& link);

// Reads a table formula back ("#" path kind dependency format column); a kind above 0 becomes its choice
// button, the column defaults to `defaultColumn`. Nothing when the text is no table formula.
std::optional<TableLinkState> ParseTableLink(const std::string& formel, const std::string& defaultColumn);

// D_TAB_OPEN: 1 with `link` filled after OK, 0 after Cancel (`link` as it was). `leaveOut` is the variable
// whose short name the dependency list leaves out (0 for none).
int TableLinkDialog(const platform::ui::Window* owner, TableLinkState& link, ObjNr leaveOut);

} // namespace host
