// Whether a file the user would write is one the suite cannot do without: a file of its installation or one of
// its settings.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace host {

// The files the build lays into the suite directory (data files, databases, project forms, programs, libraries),
// relative to it, with forward slashes and as spelled in the build.
const std::vector<std::string_view>& shippedFiles();

struct SuiteFileLocations {
    std::filesystem::path programDirectory;  // the suite directory, where the shipped files and RURUVER.SYS lie
    std::filesystem::path settingsDirectory; // the user's settings folder of the suite
};

// True when `path` (as typed: any case, Windows separators; relative paths from the program directory) names an
// existing file that writing it would replace and that the suite needs: a shipped file in the program directory,
// whatever the case of its name, the settings file RURUVER.SYS or the password store there, or any file of the
// settings folder. False for a file that does not exist yet.
bool isSuiteFile(std::string_view path, const SuiteFileLocations& locations);

} // namespace host
