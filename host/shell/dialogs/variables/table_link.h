// D_TAB_OPEN: the dialog that chooses the table link of a variable (ASCII and VELLUM table files, database
// tables and spreadsheets).
#pragma once

#include "host/model/record_store.h"
#include "host/model/table_link_formula.h"
#include "platform/ui/dialog.h"

namespace host {

namespace table_control {
inline constexpr int kDirectory = 450, kName = 451, kTables = 452, kDirectories = 453, kListLabel = 305;
inline constexpr int kAscii = 457, kVellum = 458, kDatabase = 459, kExcel = 460;
inline constexpr int kExact = 462, kRounding = 463, kInterpolation = 464, kDependency = 466;
inline constexpr int kIgnoreDirectory = 317, kAsString = 431;
inline constexpr int kCancel = 454, kEdit = 465, kShow = 455, kOk = 456;
} // namespace table_control

// D_TAB_OPEN: 1 with `link` filled after OK, 0 after Cancel (`link` as it was). `leaveOut` is the variable
// whose short name the dependency list leaves out (0 for none).
int runTableLinkDialog(const platform::ui::Window* owner, TableLinkState& link, ObjNr leaveOut);

} // namespace host
