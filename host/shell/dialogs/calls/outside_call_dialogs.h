// The template file of the host's outside-call dialogs (the application-menu editor and the program-interface
// dialogs).
#pragma once

#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

namespace host {

// The template file, "host_outside_calls.dlg".
const platform::ui::ProgramDialogs& outsideCallDialogs();
platform::Status registerOutsideCallDialogs(const std::filesystem::path& directory = platform::programDirectory());

// Adds an item to a list or combo box; a failure goes to standard error.
void addListItem(platform::ui::Dialog& dialog, int list, const std::string& text);

// Runs the dialog `name` of the file modally over `owner`: its result, or 0 (after the error box) when the
// templates cannot be loaded.
int runOutsideCallDialog(const char* name, platform::ui::DialogProcedure& procedure,
                         const platform::ui::Window* owner);

} // namespace host
