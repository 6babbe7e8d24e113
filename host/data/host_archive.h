// The program's calculation archive: the archive store over the connection the host's data sources opened for
// `KALDOR-BERECHNUNG` (one connection for both), installed as the document's CalculationArchive, with the archive's
// error box.
#pragma once

#include "host/data/archive_store.h"
#include "host/data/host_connections.h"
#include "host/model/calculation_archive.h"

#include <optional>
#include <string>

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
    // The store; null when the archive is not connected, after the message naming the source.
    ArchiveStore* store();
    // `ShowArchiveError`: the error of a failed operation in a box captioned with its SQLSTATE.
    void ShowArchiveError(const std::string& error) const;

private:
    platform::odbc::Connection* connection() const;
    // The store over the current connection; null when unconnected, without a message.
    ArchiveStore* connectedStore();

    bool own_ = false; // the connection is the caller's
    platform::odbc::Connection* connection_ = nullptr;
    std::string source_;
    std::optional<ArchiveStore> store_;
    platform::odbc::Connection* storeConnection_ = nullptr;
};

// The installed archive when it is the program's (tests install others); null otherwise.
HostArchive* hostArchive();

} // namespace host
