// The main window's user-library call builder: a call chosen in the library dialog becomes an event command of
// the form (automatic call) or the DLL button tool places it.
#pragma once

#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

// The call settings' language and automatic flags are cleared; the library dialog opens over the library
// directory. OK writes the call text into ProgramCallSettings' directory and the tool settings' `Verzeichnis`,
// the caption into their labels and the language flag into `Aufrufart`. An automatic call is inserted as a `Text`
// record with `RgnNr` -3 (its event in `Height`, the language flag in `Width`, the caption or text 301 in
// `FaceName`) and marks the form changed (message 161 when it cannot be stored); otherwise `Werkzeug` becomes the
// DLL button tool, the frame's and the previous tool stay. 1 when the call was taken, 0 on Cancel or failure.
int dllCallBuilderCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
