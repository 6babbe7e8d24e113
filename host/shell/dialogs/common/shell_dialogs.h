// The templates, strings and icon of the host's shared dialogs (error box, help-text editor).
#pragma once

#include "platform/base/result.h"
#include "platform/ui/template_file.h"

#include <filesystem>

namespace host {

// The host's template file, "zervolan.dlg".
const platform::ui::ProgramDialogs& shellDialogs();

// Adds D_FEHLER and D_HILFTEXT_EDIT from the template file in `directory`, the strings 306 and 307 and the
// error icon 640 to the program's tables. An error names the file and line.
platform::Status registerShellDialogs(const std::filesystem::path& directory = platform::programDirectory());

} // namespace host
