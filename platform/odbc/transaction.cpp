// A transaction on an ODBC connection.
#include "platform/odbc/transaction.h"

#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

#include <utility>

namespace platform::odbc {
namespace {

// After a write error (a full disk) the database may have rolled the transaction back by itself; the SQLite driver
// then fails the ROLLBACK and still counts a transaction as open, so it would never begin one again: the next
// "transaction" would commit each statement on its own, and the connection would not close. A transaction begun
// by statement is ended by the driver's ROLLBACK, which brings both back in step.
void forgetEndedTransaction(Connection& connection) {
    SQLHSTMT statement = nullptr;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &statement)))
        return;
    static SQLCHAR begin[] = "BEGIN";
    const bool begun = succeeded(SQLExecDirect(statement, begin, SQL_NTS));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    if (begun)
        SQLEndTran(SQL_HANDLE_DBC, connection.handle(), SQL_ROLLBACK);
}

} // namespace

Result<Transaction> Transaction::begin(Connection& connection) {
    const SQLRETURN rc = SQLSetConnectAttr(connection.handle(), SQL_ATTR_AUTOCOMMIT,
                                           reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
    if (!succeeded(rc))
        return Error{"The transaction cannot begin: " + diagnosticText(SQL_HANDLE_DBC, connection.handle())};
    Transaction transaction(connection);
    transaction.open_ = true;
    return transaction;
}

Transaction::Transaction(Transaction&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), open_(std::exchange(other.open_, false)) {}

Transaction::~Transaction() {
    if (!connection_)
        return;
    if (open_ && !succeeded(SQLEndTran(SQL_HANDLE_DBC, connection_->handle(), SQL_ROLLBACK)))
        forgetEndedTransaction(*connection_);
    SQLSetConnectAttr(connection_->handle(), SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                      SQL_IS_UINTEGER);
}

Status Transaction::commit() {
    if (!connection_ || !open_)
        return Error{"No transaction is open."};
    if (!succeeded(SQLEndTran(SQL_HANDLE_DBC, connection_->handle(), SQL_COMMIT)))
        return Error{"The transaction cannot be committed: " + diagnosticText(SQL_HANDLE_DBC, connection_->handle())};
    open_ = false;
    return Status::success();
}

} // namespace platform::odbc
