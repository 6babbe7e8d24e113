// A transaction on an ODBC connection: rolled back unless committed.
#pragma once

#include "platform/base/result.h"
#include "platform/odbc/connection.h"

namespace platform::odbc {

class Transaction {
public:
    // Turns auto-commit off on `connection` (which must outlive the transaction).
    static Result<Transaction> begin(Connection& connection);

    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    // Rolls back what was not committed and turns auto-commit on again.
    ~Transaction();

    // Commits; on failure the transaction stays open and is rolled back at the end.
    Status commit();

private:
    explicit Transaction(Connection& connection) : connection_(&connection) {}
    Connection* connection_ = nullptr;
    bool open_ = false;
};

} // namespace platform::odbc
