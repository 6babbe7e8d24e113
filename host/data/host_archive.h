// The program's calculation archive: the archive store over the connection the program opened for the data source
// `KALDOR-BERECHNUNG`, installed as the document's CalculationArchive, with the archive's error box.
#pragma once

#include "host/data/archive_store.h"
#include "host/model/calculation_archive.h"

#include <optional>
#include <string>

namespace host {

inline constexpr const char* kArchiveDataSource = "KALDOR-BERECHNUNG";

class HostArchive final : public CalculationArchive {
public:
    // `connection` is null, or open and outliving the archive; `source` names it in messages.
    HostArchive(platform::odbc::Connection* connection, std::string source = kArchiveDataSource);

    // `NextArchiveId`: the highest stored number; 0 after the error box, or 0 without a message when unconnected.
    int NextArchiveId(long& number) override;

    // Whether the archive can be used, without a message.
    bool connected() const { return store_ && connection_->connected(); }
    // The store; null when the archive is not connected, after the message naming the source (once per run).
    ArchiveStore* store();
    // `ShowArchiveError`: the error of a failed operation in a box captioned with its SQLSTATE.
    void ShowArchiveError(const std::string& error) const;

private:
    platform::odbc::Connection* connection_;
    std::string source_;
    std::optional<ArchiveStore> store_;
    bool toldUnconnected_ = false;
};

// The installed archive when it is the program's (tests install others); null otherwise.
HostArchive* hostArchive();

} // namespace host
