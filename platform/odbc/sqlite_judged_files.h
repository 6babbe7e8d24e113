// SQLite databases whose files are opened only inside the folder a walk judged (planted_links.h): the database and
// every journal SQLite makes beside it, at every open, however long the connection stays.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::odbc {

// Puts the suite's file system for SQLite in front of the one that is the default now, once a process, so that
// the SQLite driver of the ODBC connections made afterwards opens through it. Names it does not judge pass through
// unchanged.
void installJudgedSqliteFiles();

// Judges the files of the database `database` from now on: each connection walks the way to it from `from` without a
// link that another user planted and holds the folder it ends in open; SQLite names the database and its journals
// inside that folder (by the folder's descriptor under /proc/self/fd), so a folder exchanged on the way afterwards
// changes nothing. An open of a name in the folder where a link that another user made stands, or something that is
// no regular file, is refused. Installs the file system where that has not been done.
void judgeSqliteDatabase(const std::filesystem::path& database, const std::filesystem::path& from);

// The path as the walk reached it for a file name SQLite gives for a judged database (PRAGMA database_list), else
// nothing.
std::optional<std::filesystem::path> judgedSqliteFile(const std::string& sqliteName);

// Why the last open of a judged file in this thread was refused, in the walk's words ("Cannot write <file>: <link> is
// a link that another user made"); taken once, then nothing until the next refusal.
std::optional<std::string> takeSqliteRefusal();

} // namespace platform::odbc
