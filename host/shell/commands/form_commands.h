// The user commands on the form file: a new form, the form information and change, closing, and the save question
// that comes before a new, opened or closed form replaces one with unsaved changes.
//
// Each command is `int <name>Command(HostProgram&, const platform::ui::Window* owner)` with the menu command id it
// serves beside it; the result is 1 when the command did its work, 0 when it was cancelled or failed.
#pragma once

#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <string>

namespace host {

enum class SaveQuestion {
    YesNo,      // before New, Open and Close
    YesNoCancel // when the program ends: Cancel keeps it running
};

// The save question. A master's unsaved edits of the form itself are asked for by the form's name, and Yes saves
// the form's own file. Else, with unsaved values: a beep and "Do you want to save the calculation?". Yes saves the
// form: in master mode to its own file, in user mode to the chosen file (proposed "1_" + its name beside it, through
// the installed file dialog of file_dialog.h; without one the proposed file is taken); user mode never writes
// over the open form's own file ("You have no access permission to this file"). False when the chosen save
// failed, was refused or cancelled, or the question was cancelled (the caller then leaves the form open), else
// true.
bool askToSaveChanges(HostProgram& program, const platform::ui::Window* owner,
                      SaveQuestion question = SaveQuestion::YesNo);

// `SetStatu` by mode: 0 in user mode when the form has the variable STATU (a new calculation is due before
// printing or storing), else 1.
void setStatusForMode(HostProgram& program);

// New: the end of the header mode (KopfBeenden), the save question, the new-form dialog, the new-form event
// commands and the empty form.
int newFormCommand(HostProgram& program, const platform::ui::Window* owner);

// Open: the open file dialog ("Formular" files, in the form directory, the open form's name proposed), then
// openFormPath with the chosen file.
int openFormCommand(HostProgram& program, const platform::ui::Window* owner);

// Open, once the file is chosen: the end of the header mode (KopfBeenden), the save question, then the load (a
// reload when it is the open form's file); a loaded file goes to the top of the recent-file list. The open command
// (kOpen) calls it with the path its file dialog gave.
int openFormPath(HostProgram& program, const platform::ui::Window* owner, const std::string& path);

// An entry of the recent-file list (the command command::kFirstRecentFile + index): opened as Open opens a file,
// so the first entry reloads the open form. A file that cannot be loaded leaves the list; a cancelled save question
// keeps it.
int openRecentFileCommand(HostProgram& program, const platform::ui::Window* owner, int index);

// A file dropped on the main window: a form file is opened as Open opens it; any other file is reported as the
// command line reports it.
int openDroppedFile(HostProgram& program, const platform::ui::Window* owner, const std::string& path);

// Save As: the save file dialog ("Formular" files, in the form directory, proposed the form's name, with "1_"
// before it unless "Speichern unter mit gleichem Name" is set), then the form saved under the chosen file (".DLP"
// added to a name without an extension), which becomes the open form's file.
int saveAsFormCommand(HostProgram& program, const platform::ui::Window* owner);

// Close: the end of the header mode (KopfBeenden), the save question, then `FormularSchliessen`; the form's end
// commands do not run. 0 without an open form or when the user cancelled.
int closeFormCommand(HostProgram& program, const platform::ui::Window* owner);

// Information: the form information box in user mode; in master mode the change dialog, whose OK stores title,
// description, size, ID number and version, marks values and texts changed and fits the page ends to a new size.
int formInfoCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
