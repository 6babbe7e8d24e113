// Transactions over the SQLite driver when the disk fills up: what failed is not kept, and the next transaction is
// one transaction again.
#include "platform/odbc/transaction.h"

#include "platform/odbc/statement.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform::odbc {
namespace {

// Inserts `count` rows from key `first` in one transaction; the first failure.
Status insertRows(Connection& connection, Statement& statement, int first, int count) {
    auto transaction = Transaction::begin(connection);
    if (!transaction)
        return Error{transaction.error()};
    for (int k = first; k < first + count; ++k)
        if (Status done = statement.execute("INSERT INTO \"Zeile\" VALUES (?, ?)", {static_cast<long long>(k), std::string(100, 'z')}); !done)
            return done;
    return transaction.value().commit();
}

long long rowCount(Statement& statement) {
    EXPECT_TRUE(statement.execute("SELECT COUNT(*) FROM \"Zeile\""));
    auto row = statement.fetch();
    EXPECT_TRUE(row && *row);
    auto count = statement.integer(1);
    statement.reset();
    return count && *count ? **count : -1;
}

TEST(TransactionTest, WriteErrorsOnAFullDiskKeepNothingAndLeaveTheConnectionWhole) {
    const platform::testing::SqliteDataSource source("SUITE_TRANSACTION_DB");
    ASSERT_TRUE(source.execute({"CREATE TABLE \"Zeile\" (\"k\" INTEGER PRIMARY KEY, \"v\" VARCHAR(200))"}));
    auto environment = Environment::create().value();
    auto connection = source.connect(environment).value();
    auto statement = Statement::allocate(connection).value();
    {
        const platform::testing::FileSizeLimit fullDisk(std::filesystem::file_size(source.databaseFile()));
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_FALSE(insertRows(connection, statement, attempt * 1000, 500)) << attempt;
    }
    EXPECT_EQ(rowCount(statement), 0) << "no row of a failed transaction is kept";
    // With room again, a transaction that fails halfway keeps none of its rows, and the connection closes.
    {
        auto transaction = Transaction::begin(connection);
        ASSERT_TRUE(transaction) << transaction.error();
        ASSERT_TRUE(statement.execute("INSERT INTO \"Zeile\" VALUES (10, 'first')"));
        EXPECT_FALSE(statement.execute("INSERT INTO \"Zeile\" VALUES (10, 'twice')"));
    }
    EXPECT_EQ(rowCount(statement), 0);
    ASSERT_TRUE(statement.close());
    EXPECT_TRUE(connection.close());
}

} // namespace
} // namespace platform::odbc
