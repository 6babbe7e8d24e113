// `DateiDialog`: the program's open and save dialog for files. The main window installs the file dialog that
// shows it (a chooser, program/file_chooser.h); the program's rules around it (its two filters, the proposed
// name, the kept state of "ignoriere Verzeichnis") live here.
#pragma once

#include "host/shell/program/file_chooser.h"
#include "platform/ui/dialog.h"

#include <string>

namespace host {

// The platform's file dialog as a file dialog of the program (what the main window installs). The filter texts
// and patterns lose the blanks they are padded with; "ignoriere Verzeichnis" is the dialog's check box.
FileChooser platformFileChooser();

// `VerzeichnisIgnorieren`: the state of "ignoriere Verzeichnis" of the open dialog, kept between calls.
int& VerzeichnisIgnorieren();

// `DateiDialog`: kind 1 a save dialog (asks before overwriting), kind 2 an open dialog (with "ignoriere
// Verzeichnis"); the filters are `filterName` with `pattern` and "Alle Dateien" with "*.*", each text cut to 30
// characters and padded ("%-30.30s"); the proposed name is the name part of `path`. 1 with the chosen full path
// in `path`, 0 on Cancel or another kind.
int DateiDialog(const platform::ui::Window* owner, std::string& path, int kind, const std::string& filterName,
                const std::string& pattern, const std::string& title, const std::string& initialDirectory);

} // namespace host
