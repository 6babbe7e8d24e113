// D_V_UBERSICHT: every variable of the form in one line with its kind and formula.
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

namespace host {

// The overview line of a variable: name, short name, unit, status, list and what its formula does.
std::string overviewLine(ObjNr variable);
// The lines of all variables in record order.
std::vector<std::string> overviewLines();
// The column heads of the template's header ("Variablenname Kurzz. Einheit Status Liste Formel" or a
// translation), each placed over its column of the overview lines.
std::string overviewHeader(const std::string& templateHeader);

// Shows the overview in a resizable dialog. 1.
int showVariableOverview(const platform::ui::Window* owner);

} // namespace host
