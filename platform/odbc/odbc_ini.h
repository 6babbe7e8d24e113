// The ODBC settings files (odbc.ini) of the user and of the system: where the driver manager finds them, the keys
// of one data source, one data source's entry replaced in a single atomic write, and a driver list with its logs off.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::odbc {

// The user's data sources: the file ODBCINI names, else .odbc.ini in the home directory of the user's account (the
// password database's, not HOME), as the driver manager finds it.
std::filesystem::path userOdbcIniFile();

// The system's data sources: odbc.ini in the folder ODBCSYSINI names, else in /etc.
std::filesystem::path systemOdbcIniFile();

using OdbcIniKeys = std::vector<std::pair<std::string, std::string>>;

// The keys of the entry `[dataSource]` (names matched without regard to case, values trimmed) in the text of an
// odbc.ini; nullopt when the text has no such entry.
std::optional<OdbcIniKeys> odbcIniEntry(std::string_view text, std::string_view dataSource);

// The value of `key` (without regard to case) among `keys`; empty when it is not there.
std::string odbcIniValue(const OdbcIniKeys& keys, std::string_view key);

// The text with every entry `[dataSource]` replaced by one holding `keys`, in the place of the first one, else at
// the end. Every other line stays as it was.
std::string withOdbcIniEntry(std::string_view text, std::string_view dataSource, const OdbcIniKeys& keys);

// The text of an odbcinst.ini with every "CommLog" and "Debug" key that is on set to 0, each other line as it was;
// nullopt when none is on.
std::optional<std::string> withDriverLogsOff(std::string_view odbcinstText);

// Reads `file` (a missing file reads as empty), replaces the entry `[dataSource]` with `keys` and writes the file
// again in one step: the new text goes to a file beside it that is renamed over it only once every byte is on
// disk, so a full disk or a failed write is reported and leaves the old file as it was. The file keeps its
// permissions; a symbolic link keeps pointing at the file it names, which is the one replaced.
Status writeOdbcIniEntry(const std::filesystem::path& file, std::string_view dataSource, const OdbcIniKeys& keys);

} // namespace platform::odbc
