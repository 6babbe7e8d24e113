// The drivers' logs kept off: the driver list's log keys, and a PostgreSQL connection under a list that turns the
// communication log on.
#include "platform/odbc/driver_logs.h"

#include "platform/base/program_dir.h"
#include "platform/base/text_file.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/testing/own_process.h"
#include "platform/testing/postgres_server.h"
#include "platform/testing/scoped_environment.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace platform::odbc {
namespace {

namespace fs = std::filesystem;

TEST(DriverLogs, LogKeysThatAreOnAreTurnedOffAndNothingElseChanges) {
    const struct {
        const char* text;
        std::optional<std::string> quiet;
    } cases[] = {
        {"[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDebug=0\nCommLog=1\nUsageCount=1\n",
         "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDebug=0\nCommLog=0\nUsageCount=1\n"},
        {"[A]\r\n  commlog = 2\r\nDEBUG=1\r\n# CommLog=1\r\n; Debug=1", "[A]\r\n  commlog =0\r\nDEBUG=0\r\n# CommLog=1\r\n; Debug=1"},
        {"[SQLite3]\nDriver=libsqlite3odbc.so\nDebug=0\nCommLog=0\n", std::nullopt},
        {"[A]\nDescription=CommLog=1\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDriverLogsOff(c.text), c.quiet) << c.text;
}

// The system's driver list turns the PostgreSQL driver's communication log on, as Debian's does: the program
// connects and disconnects, and no psqlodbc_*.log of it lands in /tmp; the system's data sources stay known.
// The driver list is taken at the driver manager's first call: the test runs in a process of its own.
TEST(DriverLogs, APostgresConnectionWritesNoLogWhenTheSystemsListTurnsItOn) {
    if (!testing::postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    if (testing::ranInOwnProcess())
        return;
    testing::TempDir system;
    system.write("odbcinst.ini", "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDebug=0\nCommLog=1\n");
    system.write("odbc.ini", "[COLLEAGUES_ARCHIVE]\nDriver=PostgreSQL Unicode\n");
    const testing::ScopedEnvironmentVariable systemIni("ODBCSYSINI", system.path().string());
    const testing::TemporaryHome home;
    auto started = testing::PostgresServer::start("SUITE_PG_LOGS");
    ASSERT_TRUE(started) << started.error();

    {
        auto environment = Environment::create().value();
        auto connection = Connection::open(environment, "SUITE_PG_LOGS");
        ASSERT_TRUE(connection) << connection.error();
        ASSERT_TRUE(connection.value().close());
    }

    const std::string ending = std::to_string(::getpid()) + ".log";
    for (const auto& entry : fs::directory_iterator("/tmp")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("psqlodbc_") && name.ends_with(ending)) {
            ADD_FAILURE() << "the driver wrote " << entry.path();
            fs::remove(entry.path());
        }
    }
    const fs::path own = userConfigDirectory() / "odbc";
    EXPECT_EQ(fs::path(std::getenv("ODBCSYSINI")), own);
    EXPECT_NE(readFileBytes(system / "odbcinst.ini").value().find("CommLog=1"), std::string::npos)
        << "the system's list is left as it is";
    const auto dataSources = readFileBytes(own / "odbc.ini");
    ASSERT_TRUE(dataSources) << dataSources.error();
    EXPECT_TRUE(odbcIniEntry(*dataSources, "COLLEAGUES_ARCHIVE"));
}

} // namespace
} // namespace platform::odbc
