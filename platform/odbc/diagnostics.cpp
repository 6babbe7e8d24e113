// Reading ODBC diagnostic records.
#include "platform/odbc/diagnostics.h"

#include "platform/odbc/database_text.h"

#include <sqlext.h>

namespace platform::odbc {
namespace {

std::optional<Diagnostic> diagnosticRecord(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT record) {
    if (handle == nullptr)
        return std::nullopt;
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    // Sized as databaseBufferSize(SQL_MAX_MESSAGE_LENGTH), so a message of that many system
    // characters fits as UTF-8.
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH * 3 + 1] = {};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT messageLength = 0;
    const SQLRETURN rc =
        SQLGetDiagRec(handleType, handle, record, state, &nativeError, message, sizeof message, &messageLength);
    // This also fails past the last record, which is how diagnosticText knows where to stop.
    if (!succeeded(rc))
        return std::nullopt;
    // messageLength is the whole message's length, not what was copied; when it reaches the
    // buffer's size the driver cut the message, and a character split at its end is dropped.
    const auto cut = messageLength >= static_cast<SQLSMALLINT>(sizeof message) ? TextCut::Yes : TextCut::No;
    return Diagnostic{reinterpret_cast<const char*>(state),
                      fromDatabaseText(reinterpret_cast<const char*>(message), cut), static_cast<int>(nativeError)};
}

} // namespace

std::optional<Diagnostic> firstDiagnostic(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement) {
    // A null handle or one without a record yields nullopt, so the search moves on to the next
    // handle.
    if (auto d = diagnosticRecord(SQL_HANDLE_STMT, statement, 1))
        return d;
    if (auto d = diagnosticRecord(SQL_HANDLE_DBC, connection, 1))
        return d;
    return diagnosticRecord(SQL_HANDLE_ENV, environment, 1);
}

std::string diagnosticText(SQLSMALLINT handleType, SQLHANDLE handle, const std::string& fallback) {
    std::string text;
    for (SQLSMALLINT record = 1;; ++record) {
        const auto d = diagnosticRecord(handleType, handle, record);
        if (!d)
            break;
        if (!text.empty())
            text += "; ";
        text += d->state + ": " + d->message;
    }
    return text.empty() ? fallback : text;
}

std::string readableDriverMessage(std::string_view message) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Blanks and bracketed names are stripped from the front in any order; a '[' without a ']'
    // stops the stripping and stays, so " [A][B] text " becomes "text".
    while (!message.empty() && (blank(message.front()) || message.front() == '[')) {
        if (message.front() == '[') {
            const std::size_t end = message.find(']');
            if (end == std::string_view::npos)
                break;
            message.remove_prefix(end + 1);
        } else {
            message.remove_prefix(1);
        }
    }
    while (!message.empty() && blank(message.back()))
        message.remove_suffix(1);
    return std::string(message);
}

} // namespace platform::odbc
