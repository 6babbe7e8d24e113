// The files of an SQLite archive that the host writes through: the database and the journals SQLite keeps beside
// it, reached from the suite folder through no link that another user planted.
#pragma once

#include "platform/base/result.h"

#include <filesystem>

namespace host {

// The path a write to `file` reaches, its links resolved, when it may be written: no link that another user
// planted stands on its way from `suiteFolder` (resolveWithoutPlantedLinks), and what stands at its name is a
// regular file ("Cannot write <file>: it is a FIFO, not a regular file"). A missing file may be written.
platform::Result<std::filesystem::path> checkWrittenFile(const std::filesystem::path& file,
                                                         const std::filesystem::path& suiteFolder);

// The journals SQLite opens beside the database `databaseFile` (the path SQLite took for it, its links resolved):
// the rollback journal "-journal" and a write-ahead log's "-wal" and "-shm", each checked as checkWrittenFile
// does. The first refusal names the journal.
platform::Status checkJournalFiles(const std::filesystem::path& databaseFile, const std::filesystem::path& suiteFolder);

} // namespace host
