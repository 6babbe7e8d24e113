// The template file of the main window's own dialogs (grid spacing, pages to mail).
#pragma once

#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/template_file.h"

#include <filesystem>

namespace host {

// The template file, "host_window.dlg".
const platform::ui::ProgramDialogs& windowDialogs();
// Loads the file once (from the program directory by default).
platform::Status registerWindowDialogs(const std::filesystem::path& directory = platform::programDirectory());

} // namespace host
