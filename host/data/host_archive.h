// The program's calculation archive: the archive store over the connection the host's data sources opened for
// `KALDOR-BERECHNUNG` (one connection for both), installed as the document's CalculationArchive, with the archive's
// error box.
#pragma once

#include "host/data/archive_store.h"
#include "host/data/host_connections.h"
#include "host/model/calculation_archive.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr const char* kArchiveDataSource = kArchiveSource;

class HostArchive final : public CalculationArchive {
public:
    // The archive connection of the host's data sources (hostConnections()), looked up at each use: the sources
    // open after the archive is installed and close before it ends.
    HostArchive();
    // A connection of the caller's: null, or open and outliving the archive; `source` names it in messages.
    explicit HostArchive(platform::odbc::Connection* connection, std::string source = kArchiveDataSource);

    // `NextArchiveId`: the highest stored number; 0 after the error box, or 0 without a message when unconnected.
    int NextArchiveId(long& number) override;

    // Whether the archive can be used, without a message.
    bool connected() const;
    // The store; null when the archive is not connected. An archive that is not connected is connected again
    // first (its data source may have been registered or its server started since); when that fails, the box says
    // why: the driver's message, how to register a data source that is missing, or what stands at the name of its
    // database file instead. Over the host's data sources, null as well, after a box that names it, when a journal
    // that SQLite would write beside the database is a link that another user planted or no regular file.
    ArchiveStore* store();
    // Where this archive's page images lie: a folder of the picture directory named after the database the
    // connection reaches (its kind and a key of its server, name, and for a server database its port and the
    // schema of its tables), so that two archives never share a page file. `localFile` tells whether the database
    // is a file of this machine (SQLite), whose pages earlier versions kept in the picture directory itself.
    // Nothing when the archive is not connected or its server cannot be asked.
    struct PageFolder {
        std::string name;
        bool localFile = false;
    };
    std::optional<PageFolder> pageFolder() const;
    // Whether `name` (a plain folder name) is one pageFolder() gives an archive, in any letter case.
    static bool isPageFolderName(std::string_view name);
    // `ShowArchiveError`: the error of a failed operation in a box captioned with its SQLSTATE, naming the
    // archive; a connection that was lost and could not be made again is said to be so.
    void ShowArchiveError(const std::string& error) const;

private:
    platform::odbc::Connection* connection() const;
    // The store over the current connection; null when unconnected, without a message.
    ArchiveStore* connectedStore();
    // `connected`, or null after the box that names a journal of the host's SQLite archive that must not be
    // written through (a link that another user planted at its name, or no regular file). A connection of the
    // caller's is taken as it is.
    ArchiveStore* withJournalsChecked(ArchiveStore* connected);
    // The box of an archive whose files must not be written through, with the reason.
    void showUnusable(const std::string& reason) const;

    bool own_ = false; // the connection is the caller's
    platform::odbc::Connection* connection_ = nullptr;
    std::string source_;
    std::optional<ArchiveStore> store_;
    platform::odbc::Connection* storeConnection_ = nullptr;
    bool reconnectFailed_ = false; // the last operation lost the connection and could not make it again
};

// A page-image file name as stored, reduced to a plain name (empty when nothing of it is left).
std::string plainPageFileName(const std::string& stored);

// The page-image file `stored` of a calculation of `archive` on this machine: in the archive's folder of the
// picture directory, else, for a local database file, in the picture directory itself (where earlier versions
// kept them). Nothing when the archive has none here.
std::optional<std::filesystem::path> archivedPageFile(const HostArchive& archive, const std::string& stored,
                                                      const std::filesystem::path& pictureDirectory);

// The message for pages that are not on this machine: saved from another computer, or removed.
std::string pagesNotHereText(long archiveId);

// The message for a store that finds no folder for its pages: the archive's server did not say which database it
// is, and nothing was stored.
std::string noPageFolderText();

// The message for a data source that is not registered: its name and how to register it (the driver manager reads
// its settings once a run, so the program starts again).
std::string unregisteredArchiveText(const std::string& source);

// The message for a registered data source whose database file's name holds something else: the file and what
// stands there (`kind`: "a FIFO", "a folder", ...).
std::string archiveFileNotADatabaseText(const std::string& source, const std::string& file, const std::string& kind);

// The message for a registered data source whose database file has gone (an installation moved or removed):
// the file, and how to put things right.
std::string archiveFileGoneText(const std::string& source, const std::string& file);

// The installed archive when it is the program's (tests install others); null otherwise.
HostArchive* hostArchive();

} // namespace host
