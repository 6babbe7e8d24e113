// The program's parameters dialog D_CONFIG: the folders, the automatic calculation, the editor of text files and the
// switches of input fields, taken for this run or written to the settings file as well.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

// Who opens the dialog: the user mode cannot change the save-as name switch.
enum class ConfigAccess { User, Master };

// D_CONFIG over `owner`: edits copies of parameter(). OK and Save refuse a program, form or picture folder that does
// not exist (160, the focus on its field) and an external editor without a name (219); OK then takes the values for
// this run (the editor becomes v_izur.exe when the external editor is off), Save also writes RURUVER.SYS (a file
// that cannot be written is reported and the values are kept). 1 on OK or Save, 0 on Cancel.
int runConfigDialog(const platform::ui::Window* owner, ConfigAccess access);

} // namespace host
