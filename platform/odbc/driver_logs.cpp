// A driver list of the user's own, with the drivers' logs off, in place of the system's.
#include "platform/odbc/driver_logs.h"

#include "platform/base/folders.h"
#include "platform/base/text_file.h"
#include "platform/odbc/odbc_ini.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace platform::odbc {

Status keepDriverLogsOff(const fs::path& folder) {
    const fs::path systemDataSources = systemOdbcIniFile();
    const fs::path systemFolder = systemDataSources.parent_path();
    const char* named = std::getenv("ODBCINSTINI"); // the list's name in that folder
    const std::string listName = named && *named ? named : "odbcinst.ini";
    const auto list = readFileBytes(systemFolder / listName);
    if (!list)
        return Status::success(); // no driver list: nothing turns a log on
    const auto quiet = withDriverLogsOff(*list);
    if (!quiet)
        return Status::success();
    std::error_code ec;
    if (fs::equivalent(systemFolder, folder, ec))
        return Status::success();
    const auto dataSources = readFileBytes(systemDataSources);
    if (Status made = makeFolders(folder); !made)
        return made;
    if (Status written = writeFileAtomically(folder / listName, *quiet); !written)
        return written;
    if (Status written = writeFileAtomically(folder / "odbc.ini", dataSources ? *dataSources : std::string()); !written)
        return written;
    ::setenv("ODBCSYSINI", folder.c_str(), 1);
    return Status::success();
}

} // namespace platform::odbc
