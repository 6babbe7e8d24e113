// A transaction on an ODBC connection.
#include "platform/odbc/transaction.h"

#include "platform/odbc/diagnostics.h"

#include <sqlext.h>

#include <utility>

namespace platform::odbc {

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
    if (open_)
        SQLEndTran(SQL_HANDLE_DBC, connection_->handle(), SQL_ROLLBACK);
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
