// The document's commands on the open form that no other group owns: line style and width of new elements, the
// page labels, clearing the inputs, a new calculation number (with or without the values), the XML and HTML
// exports, and the program's parameters.
//
// Each command is `int <name>Command(HostProgram&, const platform::ui::Window* owner)` with the menu command id
// it serves beside it; the result is 1 when the command did its work, 0 when it was cancelled, failed or there
// was nothing to do.
#pragma once

#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <optional>

namespace host {

// The form directory of the settings as a path of this system (where it would be made when it does not exist).
std::filesystem::path formDirectoryPath(HostProgram& program);

// A check mark that moves in the menu: the old choice's item loses it, the new one's gets it.
struct CheckMove {
    int uncheck = 0;
    int check = 0;
};
// Line style (kFirstLineStyle..kLastLineStyle) and line width (kFirstLineWidth..kLastLineWidth): the value of the
// chosen item is stored; nothing when it is the current one or the id is none of these items.
std::optional<CheckMove> chooseLineStyle(FormPages& pages, int commandId);
std::optional<CheckMove> chooseLineWidth(FormPages& pages, int commandId);

// Page labels: the page-label dialog; after OK texts and values count as changed and the page count follows the
// labels (the window then renews its tabs and scroll range).
int pageLabelsCommand(HostProgram& program, const platform::ui::Window* owner);

// Clear input values: after "Are you sure!" (OK/Cancel) the status is reset and the inputs cleared.
int clearInputsCommand(HostProgram& program, const platform::ui::Window* owner);

// New ID-No. (delete values): the form is reloaded from its file without a save question, which gives it a new
// calculation number and today's date; then the status is reset.
int newIdDeleteValuesCommand(HostProgram& program, const platform::ui::Window* owner);

// New ID-No. (retain values): a new calculation number, the values stay.
int newIdKeepValuesCommand(HostProgram& program, const platform::ui::Window* owner);

// XML-File: the save dialog ("XML-Dateien", proposed the form's name with "XML" for its extension), then the XML
// export and "Export XML ist OK".
int xmlExportCommand(HostProgram& program, const platform::ui::Window* owner);

// HTML Export: the save dialog in "Formel" of the form directory (proposed "<name>_formel.htm"), then the table
// of the computed variables.
int htmlExportCommand(HostProgram& program, const platform::ui::Window* owner);

// Parameters: the parameters dialog; in user mode its save-as name switch cannot be changed.
int parametersCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
