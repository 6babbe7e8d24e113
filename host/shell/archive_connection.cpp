// The connection of the calculation archive.
#include "host/shell/archive_connection.h"

#include "platform/base/paths.h"
#include "platform/odbc/data_source.h"

namespace host {

ArchiveConnection::ArchiveConnection(const std::string& dataSource, const std::filesystem::path& programDirectory) {
    auto environment = platform::odbc::Environment::create();
    if (!environment) {
        problem_ = environment.error();
        return;
    }
    environment_.emplace(std::move(environment).value());
    if (platform::odbc::dataSourceExists(dataSource)) {
        auto connection = platform::odbc::Connection::open(*environment_, dataSource);
        if (connection) {
            connection_.emplace(std::move(connection).value());
            return;
        }
        problem_ = connection.error();
        return;
    }
    auto file = platform::resolveExisting("WSTDBS/KaldorBerechnung.mdb", programDirectory);
    if (!file) {
        problem_ = file.error();
        return;
    }
    auto text = platform::odbc::sqliteConnectionString(*file);
    if (!text) {
        problem_ = text.error();
        return;
    }
    auto connection = platform::odbc::Connection::openConnectionString(*environment_, *text);
    if (!connection) {
        problem_ = connection.error();
        return;
    }
    connection_.emplace(std::move(connection).value());
}

} // namespace host
