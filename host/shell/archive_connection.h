// The connection of the calculation archive: the data source KALDOR-BERECHNUNG (the installation registers it for
// the suite's WSTDBS/KaldorBerechnung.mdb; a team points it at a shared server). Unconnected when it is not set up
// or does not answer; the archive then says so when it is used.
#pragma once

#include "platform/odbc/connection.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

class ArchiveConnection {
public:
    explicit ArchiveConnection(const std::string& dataSource);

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
