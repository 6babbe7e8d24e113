// Starting the text editor that the settings name, or the desktop's own.
#pragma once

#include "platform/base/result.h"
#include "platform/process/program_start.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

// The command of the editor setting `editorProgram` for `file`, as an argument vector. An empty setting or
// the Windows default "notepad.exe" stands for the user's editor, opened the desktop way: $VISUAL, else
// $EDITOR (each may carry arguments), else xdg-open. Any other setting is the program itself.
std::vector<std::string> textEditorCommand(std::string_view editorProgram, const std::filesystem::path& file);

// The same command as one text for startProgram, each part quoted.
std::string textEditorCommandText(std::string_view editorProgram, const std::filesystem::path& file);

// Starts the editor of `editorProgram` on `file` (see startProgram, which also finds a bare name on PATH).
Result<pid_t> startTextEditor(std::string_view editorProgram, const std::filesystem::path& file,
                              const StartOptions& options = {});

} // namespace platform
