// A driver list of the user's own, with the drivers' logs off, in place of the system's.
#include "platform/odbc/driver_logs.h"

#include "platform/base/folders.h"
#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace platform::odbc {
namespace {

bool isLogKey(std::string_view key) { return equalsNoCase(key, "CommLog") || equalsNoCase(key, "Debug"); }

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

fs::path systemIniFolder() {
    if (const char* folder = std::getenv("ODBCSYSINI"); folder && *folder)
        return folder;
    return "/etc"; // the driver manager's built-in folder on Debian
}

std::string driverListName() {
    if (const char* name = std::getenv("ODBCINSTINI"); name && *name)
        return name;
    return "odbcinst.ini";
}

} // namespace

std::optional<std::string> withDriverLogsOff(std::string_view odbcinstText) {
    std::string text;
    bool changed = false;
    while (!odbcinstText.empty()) {
        const auto end = odbcinstText.find('\n');
        std::string_view line = odbcinstText.substr(0, end);
        const auto equals = line.find('=');
        const bool comment = !trimmed(line).empty() && (trimmed(line).front() == '#' || trimmed(line).front() == ';');
        if (!comment && equals != std::string_view::npos && isLogKey(trimmed(line.substr(0, equals)))) {
            const std::string_view value = trimmed(line.substr(equals + 1));
            if (!value.empty() && value != "0") {
                text += std::string(line.substr(0, equals + 1)) + "0";
                if (line.ends_with('\r'))
                    text += '\r';
                changed = true;
                line = {};
            }
        }
        text += line;
        if (end == std::string_view::npos)
            break;
        text += '\n';
        odbcinstText.remove_prefix(end + 1);
    }
    if (!changed)
        return std::nullopt;
    return text;
}

Status keepDriverLogsOff(const fs::path& folder) {
    const fs::path systemFolder = systemIniFolder();
    const std::string listName = driverListName();
    const auto list = readFileBytes(systemFolder / listName);
    if (!list)
        return Status::success(); // no driver list: nothing turns a log on
    const auto quiet = withDriverLogsOff(*list);
    if (!quiet)
        return Status::success();
    std::error_code ec;
    if (fs::equivalent(systemFolder, folder, ec))
        return Status::success();
    const auto dataSources = readFileBytes(systemFolder / "odbc.ini");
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
