// Where the running program and its user settings live.
#pragma once

#include <filesystem>

namespace platform {

// The directory of the running executable (the suite directory), where the programs find their data
// subfolders. Tests may set another one.
std::filesystem::path programDirectory();
void setProgramDirectory(const std::filesystem::path& dir);

// The user's settings directory of the suite ($XDG_CONFIG_HOME/zervolan, or ~/.config/zervolan; without a home
// "zervolan-<uid>" in the temporary folder), made exclusively when missing. Settings that lived in WIN.INI or the registry go there.
std::filesystem::path userConfigDirectory();

} // namespace platform
