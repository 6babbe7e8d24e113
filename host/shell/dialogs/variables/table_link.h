// D_TAB_OPEN: the dialog that chooses the table link of a variable (ASCII and VELLUM table files, database
// tables and spreadsheets).
#pragma once

#include "host/model/record_store.h"
#include "host/model/table_link_formula.h"
#include "platform/ui/dialog.h"

namespace host {

// D_TAB_OPEN: 1 with `link` filled after OK, 0 after Cancel (`link` as it was). `leaveOut` is the variable
// whose short name the dependency list leaves out (0 for none).
int runTableLinkDialog(const platform::ui::Window* owner, TableLinkState& link, ObjNr leaveOut);

} // namespace host
