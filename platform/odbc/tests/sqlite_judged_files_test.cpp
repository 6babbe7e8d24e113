// A judged SQLite database is written in the folder its connection walked to, whatever takes that folder's name
// afterwards, and a journal's name that holds something else refuses the write with the reason.
#include "platform/odbc/sqlite_judged_files.h"

#include "platform/base/text_file.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace platform::odbc {
namespace {

namespace fs = std::filesystem;

// The file SQLite names for the connection's main database.
std::string mainDatabaseName(Statement& statement) {
    EXPECT_TRUE(statement.execute("PRAGMA database_list"));
    std::string name;
    for (auto row = statement.fetch(); row && *row; row = statement.fetch())
        if (statement.text(2).value().value_or("") == "main")
            name = statement.driverText(3).value().value_or("");
    statement.reset();
    return name;
}

long long rowCount(Statement& statement) {
    EXPECT_TRUE(statement.execute("SELECT COUNT(*) FROM \"Berechnung\""));
    auto row = statement.fetch();
    EXPECT_TRUE(row && *row);
    const auto count = statement.integer(1);
    statement.reset();
    return count && *count ? **count : -1;
}

// The connection's folder is moved away and a new one takes its name, with a database file of its own: the rows go
// into the database in the moved folder, its journal beside it, and the new folder stays as it was.
TEST(SqliteJudgedFiles, AJudgedDatabaseIsWrittenInTheFolderItsConnectionWalkedTo) {
    const platform::testing::SqliteDataSource source("SUITE_JUDGED_DB");
    const fs::path folder = source.directory().path();
    ASSERT_TRUE(source.execute({"CREATE TABLE \"Berechnung\" (\"Nr\" INTEGER)"}));
    judgeSqliteDatabase(source.databaseFile(), folder.parent_path());
    auto environment = Environment::create().value();
    auto connection = source.connect(environment).value();
    auto statement = Statement::allocate(connection).value();
    const std::string named = mainDatabaseName(statement);
    EXPECT_TRUE(named.starts_with("/proc/self/fd/")) << named;
    EXPECT_EQ(judgedSqliteFile(named), source.databaseFile());
    ASSERT_TRUE(statement.execute("INSERT INTO \"Berechnung\" VALUES (1)"));

    fs::path moved = folder;
    moved += "-moved";
    fs::rename(folder, moved);
    fs::create_directory(folder);
    ASSERT_TRUE(writeFileAtomically(source.databaseFile(), ""));
    ASSERT_TRUE(statement.execute("INSERT INTO \"Berechnung\" VALUES (2)"));
    EXPECT_EQ(rowCount(statement), 2);
    EXPECT_EQ(judgedSqliteFile(named), source.databaseFile()) << "the way as it was walked";
    EXPECT_EQ(fs::file_size(source.databaseFile()), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "no journal in the new folder";
    ASSERT_TRUE(statement.close());
    ASSERT_TRUE(connection.close());
    fs::remove_all(folder);
    fs::rename(moved, folder);

    // A database that is not judged is SQLite's as ever.
    const platform::testing::SqliteDataSource other("SUITE_UNJUDGED_DB");
    auto otherConnection = other.connect(environment).value();
    auto otherStatement = Statement::allocate(otherConnection).value();
    EXPECT_EQ(mainDatabaseName(otherStatement), other.databaseFile().string());
}

// Something at a journal's name that is no regular file refuses the write that would open it, and says so.
TEST(SqliteJudgedFiles, AJournalNameHoldingNoRegularFileRefusesTheWrite) {
    const platform::testing::SqliteDataSource source("SUITE_JUDGED_FIFO_DB");
    ASSERT_TRUE(source.execute({"CREATE TABLE \"Berechnung\" (\"Nr\" INTEGER)"}));
    judgeSqliteDatabase(source.databaseFile(), source.directory().path());
    auto environment = Environment::create().value();
    auto connection = source.connect(environment).value();
    auto statement = Statement::allocate(connection).value();
    fs::path journal = source.databaseFile();
    journal += "-journal";
    ASSERT_EQ(::mkfifo(journal.c_str(), 0666), 0);
    takeSqliteRefusal();
    EXPECT_FALSE(statement.execute("INSERT INTO \"Berechnung\" VALUES (1)"));
    EXPECT_EQ(takeSqliteRefusal(), "Cannot write " + journal.string() + ": it is a FIFO, not a regular file");
    EXPECT_EQ(takeSqliteRefusal(), std::nullopt) << "taken once";
    fs::remove(journal);
    EXPECT_TRUE(statement.execute("INSERT INTO \"Berechnung\" VALUES (1)"));
    EXPECT_EQ(rowCount(statement), 1);
}

} // namespace
} // namespace platform::odbc
