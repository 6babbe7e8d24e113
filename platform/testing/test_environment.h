// The folder a test program runs in: its home, XDG folders, ODBC ini files and temporary folder, so that the
// user's installation and data sources never reach a test and what a test writes goes with the folder.
#pragma once

#include "platform/base/under_test.h"

#include <filesystem>

namespace platform::testing {

// The variable that names the folder of the run: set by cmake/hermetic_test.sh and by enterTestFolder, and
// inherited by the programs a test starts.
inline constexpr const char* kTestFolderVariable = platform::kTestFolderVariable;

// Gives this process a folder of its own, as cmake/hermetic_test.sh does, unless it already runs in one (the
// launcher's or that of the test program that started it): HOME, the XDG folders, ODBCINI (an empty user
// odbc.ini), ODBCSYSINI (a copy of the system's driver list with the drivers' logs off and no system data source)
// and TMPDIR point into it. Called first in main, before anything reads the environment: the driver manager
// takes the driver list's folder at its first call and keeps it for the life of the process. The folder is
// removed when the program exits or is ended by SIGINT, SIGTERM or SIGHUP. Returns the folder of the run; a
// folder that cannot be made ends the program.
std::filesystem::path enterTestFolder();

// Makes every test of the program fail that ends with the process's environment, or the ODBC ini files it names
// (the user's odbc.ini, the system's odbc.ini and odbcinst.ini), other than it found them: the next test would
// run in what it left. Called in main before the tests run.
void keepEnvironmentPerTest();

} // namespace platform::testing
