// The links between variables and programs (`DLG_VAR_DLL_VERKNUPFEN`): a linked variable's input starts its
// program instead of the input dialog.
#pragma once

#include "host/shell/program/host_document.h"
#include "platform/ui/dialog.h"

namespace host {

// `DLG_VAR_DLL_VERKNUPFEN`: New links a variable (of type 0, 1 or 5) to a program of the program directory
// with a parameter, Edit changes a link, Delete removes one after text 308. Messages: 219 for a variable the
// form does not hold, 226 for a variable already linked, 197 for a program that does not exist, 161 for a
// link that cannot be found or stored. The dialog stays open after each action; "Ende" closes it. 1 when a
// link changed, else 0.
int runVariableProgramLinkDialog(const platform::ui::Window* owner, HostDocument& document);

} // namespace host
