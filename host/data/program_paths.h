// Where the host's outside programs are looked for and run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// The program directory of the open form's settings (`ProgrammVerzeichnis`), else the directory of the
// running executable.
std::filesystem::path hostProgramDirectory();

// The directory part of a command's program name ("C:\x\prog.exe" gives "C:\x", "\prog.exe" gives "\"),
// empty when it has none.
std::string directoryPart(const std::string& program);

// A file name with its last three characters replaced by `ending` ("x.dlp", "MEN" gives "x.MEN"), as the
// form's companion files are named.
std::string withLastThreeReplaced(std::string_view fileName, std::string_view ending);

} // namespace host
