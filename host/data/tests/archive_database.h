// An empty calculation archive for tests: the schema script loaded through ODBC into a fresh SQLite database, or into
// a throw-away PostgreSQL server, and connections to it.
#pragma once

#include "host/data/archive_store.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/postgres_server.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace host::testing {

// Runs the archive's schema script statement by statement (its own BEGIN and COMMIT left out).
inline void loadArchiveSchema(const platform::odbc::Connection& connection) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/archive/KaldorBerechnung.sql");
    std::stringstream all;
    all << in.rdbuf();
    std::string script;
    for (std::string line; std::getline(all, line);)
        if (!line.starts_with("--"))
            script += line + "\n";
    auto statement = platform::odbc::Statement::allocate(connection);
    if (!statement)
        throw std::runtime_error(statement.error());
    std::size_t start = 0;
    for (std::size_t end; (end = script.find(';', start)) != std::string::npos; start = end + 1) {
        std::string sql = script.substr(start, end - start);
        sql.erase(0, sql.find_first_not_of(" \n"));
        if (sql.empty() || sql == "BEGIN" || sql == "COMMIT")
            continue;
        if (auto done = statement.value().execute(sql); !done)
            throw std::runtime_error(done.error());
    }
}

// A stored calculation's header as the tests save it.
inline ArchiveRecord recordOf(long id, const std::string& user, const std::string& text1 = "Customer") {
    ArchiveRecord record;
    record.archiveId = id;
    record.formId = 104100;
    record.formVersion = "2.1";
    record.formName = "us_keil2.dlp";
    record.bearbeiter = user;
    record.produkt = "V-belt drive";
    record.ursprungDatum = "3.2.2024";
    record.aktuellDatum = "13.12.2026";
    record.gedruckt = 1;
    record.texts = {text1, "two", "three", "four", "five", "six"};
    return record;
}

enum class ArchiveBackend { Sqlite, Postgres };

inline std::string backendName(const ::testing::TestParamInfo<ArchiveBackend>& info) {
    return info.param == ArchiveBackend::Sqlite ? "SQLite" : "PostgreSQL";
}

// A fresh archive on one backend and one open connection to it; `connect` opens further ones.
class ArchiveDatabase {
public:
    virtual ~ArchiveDatabase() = default;
    platform::odbc::Connection& connection() { return *connection_; }
    platform::odbc::Connection connect() { return connect(*environment_); }
    // A connection through another environment (a child process makes its own).
    virtual platform::odbc::Connection connect(const platform::odbc::Environment& environment) = 0;
    // Makes inserting a value row of that short name fail inside the database.
    virtual void failRowsNamed(const std::string& kurz) = 0;

protected:
    void open() {
        auto environment = platform::odbc::Environment::create();
        if (!environment)
            throw std::runtime_error(environment.error());
        environment_.emplace(std::move(environment).value());
        connection_.emplace(connect());
        loadArchiveSchema(*connection_);
    }
    platform::odbc::Connection opened(platform::Result<platform::odbc::Connection> connection) {
        if (!connection)
            throw std::runtime_error(connection.error());
        return std::move(connection).value();
    }
    void run(const std::string& sql) {
        auto statement = platform::odbc::Statement::allocate(*connection_);
        if (!statement)
            throw std::runtime_error(statement.error());
        if (auto done = statement.value().execute(sql); !done)
            throw std::runtime_error(done.error());
    }

    std::optional<platform::odbc::Environment> environment_;
    std::optional<platform::odbc::Connection> connection_;
};

class SqliteArchive final : public ArchiveDatabase {
public:
    using ArchiveDatabase::connect;
    SqliteArchive() : source_("KALDOR-BERECHNUNG") { open(); }

    platform::odbc::Connection connect(const platform::odbc::Environment& environment) override {
        // The driver by its library: the driver list of a test is not looked up again once a PostgreSQL driver ran.
#ifdef SUITE_SQLITE_ODBC_DRIVER
        auto text = platform::odbc::sqliteConnectionString(source_.databaseFile(), SUITE_SQLITE_ODBC_DRIVER);
#else
        auto text = platform::odbc::sqliteConnectionString(source_.databaseFile());
#endif
        if (!text)
            throw std::runtime_error(text.error());
        return opened(platform::odbc::Connection::openConnectionString(environment, *text));
    }
    void failRowsNamed(const std::string& kurz) override {
        run("CREATE TRIGGER \"fault\" BEFORE INSERT ON \"Variable\" WHEN NEW.\"v_KurzName\" = '" + kurz +
            "' BEGIN SELECT RAISE(ABORT, 'injected'); END");
    }
    const platform::testing::SqliteDataSource& source() const { return source_; }

private:
    platform::testing::SqliteDataSource source_;
};

// One server for every test of a program; each archive drops and makes the tables anew and reaches the server
// through its data source while it lives.
class PostgresArchive final : public ArchiveDatabase {
public:
    using ArchiveDatabase::connect;
    static constexpr const char* kDataSource = "KALDOR-BERECHNUNG-PG";

    // The program's server, started on first use; null with the reason when it cannot start.
    static platform::testing::PostgresServer* server(std::string* problem = nullptr) {
        return sharedServer().server(problem);
    }

    PostgresArchive() : visit_(sharedServer().home()) {
        auto environment = platform::odbc::Environment::create();
        if (!environment)
            throw std::runtime_error(environment.error());
        environment_.emplace(std::move(environment).value());
        connection_.emplace(connect());
        run("DROP TABLE IF EXISTS \"BerechnungInfo\"");
        run("DROP TABLE IF EXISTS \"Variable\"");
        run("DROP FUNCTION IF EXISTS \"fault\"() CASCADE");
        loadArchiveSchema(*connection_);
    }

    platform::odbc::Connection connect(const platform::odbc::Environment& environment) override {
        return opened(platform::odbc::Connection::open(environment, kDataSource));
    }
    void failRowsNamed(const std::string& kurz) override {
        run("CREATE FUNCTION \"fault\"() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.\"v_KurzName\" = '" +
            kurz + "' THEN RAISE EXCEPTION 'injected'; END IF; RETURN NEW; END $$");
        run("CREATE TRIGGER \"fault\" BEFORE INSERT ON \"Variable\" FOR EACH ROW EXECUTE FUNCTION \"fault\"()");
    }

private:
    static platform::testing::SharedPostgresServer& sharedServer() {
        static platform::testing::SharedPostgresServer shared(kDataSource);
        return shared;
    }

    platform::testing::ScopedHome visit_; // the server's data source while the archive lives
};

// The archive of a backend; skips the test when PostgreSQL is not installed.
inline std::unique_ptr<ArchiveDatabase> makeArchive(ArchiveBackend backend) {
    if (backend == ArchiveBackend::Sqlite)
        return std::make_unique<SqliteArchive>();
    std::string problem;
    if (!PostgresArchive::server(&problem))
        return nullptr;
    return std::make_unique<PostgresArchive>();
}

// In a test's SetUp: the archive, or a skip when the backend is not there.
#define ARCHIVE_OR_SKIP(target, backend)                                                                              \
    do {                                                                                                              \
        if ((backend) == ArchiveBackend::Postgres && !platform::testing::postgresBinDirectory())                       \
            GTEST_SKIP() << "PostgreSQL is not installed";                                                            \
        target = makeArchive(backend);                                                                                \
        ASSERT_TRUE(target) << "the PostgreSQL server did not start";                                                 \
    } while (false)

} // namespace host::testing
