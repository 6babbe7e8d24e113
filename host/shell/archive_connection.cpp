// The connection of the calculation archive.
#include "host/shell/archive_connection.h"

#include "platform/odbc/data_source.h"

namespace host {

// Each step stops at its first failure and leaves the reason in problem_. connection_ then stays
// empty, so connection() gives null. The environment is kept in a member because the connection is
// opened against it.
ArchiveConnection::ArchiveConnection(const std::string& dataSource) {
    auto environment = platform::odbc::Environment::create();
    if (!environment) {
        problem_ = environment.error();
        return;
    }
    environment_.emplace(std::move(environment).value());
    if (!platform::odbc::dataSourceExists(dataSource)) {
        problem_ = "The data source \"" + dataSource + "\" is not set up.";
        return;
    }
    auto connection = platform::odbc::Connection::open(*environment_, dataSource);
    if (!connection) {
        problem_ = connection.error();
        return;
    }
    connection_.emplace(std::move(connection).value());
}

} // namespace host
