// The login commands of the main window: a new login and the change of the master password.
//
// Each command is `int <name>Command(HostProgram&, const platform::ui::Window* owner)`; the result is 1 when the
// command did its work, 0 when it was cancelled or failed. The caller shows the new caption and menu states.
#pragma once

#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

// "&New User Name..": BENUTZER_NAME; after a login in user mode the grid is switched off, and the user's name and
// access level go into the form. In every case, also after Cancel, STATU is reset by the mode.
int newUserNameCommand(HostProgram& program, const platform::ui::Window* owner);

// "Change Password...": in master mode only, the new master password typed twice and stored (see changeMasterPassword).
int changePasswordCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
