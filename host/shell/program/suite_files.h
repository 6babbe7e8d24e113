// Whether a file the user would write is one the suite cannot do without: a file of its installation, one of its
// settings or one of the data files it writes and reads back itself.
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
    std::filesystem::path pictureDirectory{};           // where the archive keeps its page images; empty: nowhere
    std::vector<std::filesystem::path> databaseFiles{}; // the archive's and the catalogue's (sourceDatabaseFiles)
};

// True when `path` (as typed: any case, Windows separators, "." and ".."; relative paths from the program
// directory) names one of the suite's settings, whether it exists yet or not: the settings file RURUVER.SYS or the
// password store in the program directory, the settings folder or anything in it. Names are compared without
// regard to case, after every link on the way, the last one too, has been followed.
bool isSettingsFile(std::string_view path, const SuiteFileLocations& locations);

// True when `path`, taken as isSettingsFile takes it, names a file the suite writes and reads back itself, whether
// it exists yet or not: anything in the program directory's folders of results, prices, databases and shafts, the
// folders themselves too; a database file of `databaseFiles` and the files its driver keeps beside it ("-journal",
// "-wal", "-shm"); an archive's page folder in the picture directory and anything in it, and a page-image file
// in the picture directory itself.
bool isDataFile(std::string_view path, const SuiteFileLocations& locations);

// isSettingsFile or isDataFile: a file no form is ever saved over, in any mode.
bool isSettingsOrDataFile(std::string_view path, const SuiteFileLocations& locations);

// True when `path`, taken as isSettingsFile takes it, names a file the suite needs, whether it exists yet or not:
// one of its settings or data files, a shipped file of the program directory or a folder that shipped files lie
// in.
bool isSuiteFile(std::string_view path, const SuiteFileLocations& locations);

} // namespace host
