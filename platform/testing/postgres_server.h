// A throw-away PostgreSQL server for tests: a cluster made by initdb in a temporary directory, listening on
// 127.0.0.1 at a free port (its socket inside the directory), reached through an odbc-postgresql data source in
// the temporary ODBC ini files, and always stopped when the object ends.
#pragma once

#include "platform/base/result.h"
#include "platform/testing/scoped_environment.h"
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

// A home and a user odbc.ini of a test's own, which HOME and ODBCINI name while it lives: where a server started
// meanwhile writes its password file and data source.
class TemporaryHome {
public:
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
    ScopedHome home_{dir_.path()};
};

// The server of every test of a program that asks for it, started on first use and stopped when the program ends.
// Its data source and ~/.pgpass lie in a home of its own (home()), which a test points HOME and ODBCINI at with a
// ScopedHome while it uses the server: each test finds the environment and the program's ODBC files as the one
// before it.
class SharedPostgresServer {
public:
    explicit SharedPostgresServer(std::string dataSource) : dataSource_(std::move(dataSource)) {}
    SharedPostgresServer(const SharedPostgresServer&) = delete;
    SharedPostgresServer& operator=(const SharedPostgresServer&) = delete;

    const std::filesystem::path& home() const { return home_.path(); }

    // The server, started on the first call; null with the reason in `problem` when it cannot start.
    PostgresServer* server(std::string* problem = nullptr) {
        if (!started_) {
            started_ = true;
            const ScopedHome visit(home());
            auto started = PostgresServer::start(dataSource_);
            if (started)
                server_ = std::move(started).value();
            else
                problem_ = started.error();
        }
        if (problem)
            *problem = problem_;
        return server_.get();
    }

private:
    TempDir home_;
    std::string dataSource_;
    bool started_ = false;
    std::unique_ptr<PostgresServer> server_;
    std::string problem_;
};

} // namespace platform::testing
