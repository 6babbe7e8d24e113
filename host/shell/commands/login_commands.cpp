// The login commands of the main window.
#include "host/shell/commands/login_commands.h"

#include "host/shell/commands/form_commands.h"
#include "host/shell/program/login.h"
#include "host/shell/dialogs/common/login_dialogs.h"

namespace host {

int newUserNameCommand(HostProgram& program, const platform::ui::Window* owner) {
    const int loggedIn = AskUserName(program.session, program.passwords, false, owner);
    program.pages.BenutzerModus = program.session.BenutzerModus;
    if (loggedIn) {
        if (program.session.BenutzerModus == 1)
            program.pages.RasterWeite = 1;
        updateUserInForm(program.session);
    }
    // A login in user mode always asks for a new calculation before printing or storing.
    setStatusForMode(program);
    return loggedIn;
}

int changePasswordCommand(HostProgram& program, const platform::ui::Window* owner) {
    return changeMasterPassword(program.session, program.passwords, owner);
}

} // namespace host
