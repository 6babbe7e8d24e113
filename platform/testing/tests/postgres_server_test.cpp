/*
 * Starts a PostgreSQL server with a TemporaryHome in scope and checks four things: its password
 * goes into a ~/.pgpass that only the owner may read and write, not into the user odbc.ini entry;
 * bound values round-trip through its data source; no driver log of this process lands in /tmp;
 * and a connection fails once the server has stopped. The test is skipped where PostgreSQL is not
 * installed.
 */
#include "platform/testing/postgres_server.h"

#include "platform/base/text_file.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/odbc/statement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace platform::testing {
namespace {

TEST(PostgresServerTest, ServesBoundQueriesThroughItsDataSourceAndStops) {
    if (!postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    const TemporaryHome home;
    auto started = PostgresServer::start("SUITE_PG");
    ASSERT_TRUE(started) << started.error();
    auto& server = *started.value();

    const auto pgpass = std::filesystem::path(std::getenv("HOME")) / ".pgpass";
    // Masking with perms::all drops the bits that are not permissions, so only the mode (owner
    // read and write, nothing else) is compared.
    EXPECT_EQ(std::filesystem::status(pgpass).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto ini = platform::readFileBytes(platform::odbc::userOdbcIniFile());
    ASSERT_TRUE(ini);
    const auto entry = platform::odbc::odbcIniEntry(ini.value(), "SUITE_PG");
    ASSERT_TRUE(entry);
    EXPECT_EQ(platform::odbc::odbcIniValue(*entry, "Password"), "") << "the password stays in ~/.pgpass";

    {
        auto environment = platform::odbc::Environment::create().value();
        auto connection = platform::odbc::Connection::open(environment, server.dataSource());
        ASSERT_TRUE(connection) << connection.error();
        auto statement = platform::odbc::Statement::allocate(connection.value()).value();
        ASSERT_TRUE(statement.execute(R"(CREATE TABLE "Riemen" ("Nr" INTEGER, "Name" VARCHAR(40), "Laenge" DOUBLE PRECISION))"));
        // The name holds a quote and SQL text; reading it back unchanged shows it went in as a
        // bound value and not as part of the statement.
        ASSERT_TRUE(statement.execute(R"(INSERT INTO "Riemen" VALUES (?, ?, ?))",
                                      {3LL, std::string("Gr\xf6\xdf" "e'; DROP TABLE \"Riemen\"; --"), 1250.5}));
        ASSERT_TRUE(statement.execute(R"(SELECT "Name", "Laenge" FROM "Riemen" WHERE "Nr" = ?)", {3LL}));
        ASSERT_TRUE(statement.fetch().value());
        EXPECT_EQ(statement.text(1).value(), "Gr\xf6\xdf" "e'; DROP TABLE \"Riemen\"; --");
        EXPECT_EQ(statement.number(2).value(), 1250.5);
        // A second fetch that finds no row proves the query matched exactly one row.
        EXPECT_FALSE(statement.fetch().value());
        ASSERT_TRUE(statement.close());
        ASSERT_TRUE(connection.value().close());
    }
    // The driver's logs (psqlodbc_<program>_<user><pid>.log) are off: nothing of this process lands in /tmp.
    const std::string pid = std::to_string(::getpid()) + ".log";
    // With pid 4242, the check flags any name that starts with "psqlodbc_" and ends with
    // "4242.log".
    for (const auto& file : std::filesystem::directory_iterator("/tmp")) {
        const std::string name = file.path().filename().string();
        EXPECT_FALSE(name.starts_with("psqlodbc_") && name.ends_with(pid)) << name;
    }

    // The statement and connection were closed in the block above, so the server stops with no
    // client of this test still attached.
    EXPECT_TRUE(server.stop());
    auto environment = platform::odbc::Environment::create().value();
    EXPECT_FALSE(platform::odbc::Connection::open(environment, server.dataSource())) << "the server has stopped";
}

} // namespace
} // namespace platform::testing
