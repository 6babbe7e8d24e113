// A throw-away PostgreSQL server for tests: a cluster made by initdb in a temporary directory, listening on
// 127.0.0.1 at a free port (its socket inside the directory), reached through an odbc-postgresql data source in
// the temporary ODBC ini files, and always stopped when the object ends.
#pragma once

#include "platform/base/result.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

// The folder holding initdb and pg_ctl (PATH first, then Debian's /usr/lib/postgresql/<version>/bin), or nullopt
// when PostgreSQL is not installed; a test then skips itself.
std::optional<std::filesystem::path> postgresBinDirectory();

class PostgresServer {
public:
    // Makes the cluster, starts the server and registers the data source `dataSource`. It connects to the database
    // "postgres" as the user "suite", whose password only ~/.pgpass (0600, in the test's home) holds: the data
    // source names no password. Under root the server runs as the package's "postgres" account, since initdb refuses
    // root. Fails with the server's log when a step fails.
    static Result<std::unique_ptr<PostgresServer>> start(const std::string& dataSource = "SUITE_TEST_PG");

    ~PostgresServer(); // pg_ctl stop -m fast, then the directory goes
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    const std::string& dataSource() const { return dataSource_; }
    int port() const { return port_; }
    const std::filesystem::path& directory() const { return dir_.path(); }

    // Stops the server; true when pg_ctl reported it stopped (or it was not running).
    bool stop();
    // Restarts the server on its port, cutting every open connection as a server restart does.
    Status restart();

private:
    PostgresServer() = default;
    Status initialise();
    Status launch();
    Status registerDataSource();
    Status writePassFile(const std::filesystem::path& passFile) const;
    Status runTool(const std::string& tool, const std::vector<std::string>& arguments) const;
    void openAncestorsToServerAccount();

    TempDir dir_;
    std::filesystem::path binDirectory_;
    std::filesystem::path dataDirectory_;
    std::string dataSource_;
    std::string password_;
    std::string runAs_;                                   // the account the server runs as under root, else empty
    std::vector<std::pair<std::filesystem::path, unsigned>> reopened_; // folders given search rights, with their old mode
    int port_ = 0;
    bool running_ = false;
};

} // namespace platform::testing
