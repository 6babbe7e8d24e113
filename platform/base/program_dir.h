// Where the running program and its user settings live.
#pragma once

#include <filesystem>

namespace platform {

// The directory of the running executable (the suite directory), where the programs find their data
// subfolders. Tests may set another one.
std::filesystem::path programDirectory();
void setProgramDirectory(const std::filesystem::path& dir);

// The user's settings directory of the suite ($XDG_CONFIG_HOME/zervolan, or ~/.config/zervolan), made exclusively
// when missing. Settings that lived in WIN.INI or the registry go there. Without a home it is "zervolan-<uid>" in
// the temporary folder, made for this user alone, and taken only when it is a real folder of this user's that no
// one else may write; otherwise the program says so and keeps its settings in a new folder of its own for the run
// ("zervolan-<uid>-XXXXXX"), or, when none can be made, has none (an empty path: nothing is kept).
std::filesystem::path userConfigDirectory();

} // namespace platform
