// The links between variables and programs (`DLG_VAR_DLL_VERKNUPFEN`): a linked variable's input starts its
// program instead of the input dialog.
#pragma once

#include "host/shell/program/host_document.h"
#include "platform/ui/dialog.h"

namespace host {

namespace var_link_control {
inline constexpr int kVariable = 164;
inline constexpr int kProgram = 307;
inline constexpr int kParameter = 728;
inline constexpr int kNew = 850;
inline constexpr int kEdit = 855;
inline constexpr int kDelete = 860;
} // namespace var_link_control

// `DLG_VAR_DLL_VERKNUPFEN`: New links a variable (of type 0, 1 or 5) to a program of the program directory
// with a parameter, Edit changes a link, Delete removes one after text 308. Messages: 219 for a variable the
// form does not hold, 226 for a variable already linked, 197 for a program that does not exist, 161 for a
// link that cannot be found or stored. The dialog stays open after each action; "Ende" closes it. 1 when a
// link changed, else 0.
int runVariableProgramLinkDialog(const platform::ui::Window* owner, HostDocument& document);

} // namespace host
