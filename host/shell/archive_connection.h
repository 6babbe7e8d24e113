// The connection of the calculation archive: the data source KALDOR-BERECHNUNG when it is set up (a team points it
// at a shared server), else the suite's own archive file WSTDBS/KaldorBerechnung.mdb. Unconnected when neither
// answers; the archive then says so when it is used.
#pragma once

#include "platform/odbc/connection.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

class ArchiveConnection {
public:
    ArchiveConnection(const std::string& dataSource, const std::filesystem::path& programDirectory);

    // The open connection; null when unconnected.
    platform::odbc::Connection* connection() { return connection_ ? &*connection_ : nullptr; }
    // Why it is not connected; empty when it is.
    const std::string& problem() const { return problem_; }

private:
    std::optional<platform::odbc::Environment> environment_;
    std::optional<platform::odbc::Connection> connection_;
    std::string problem_;
};

} // namespace host
