// The library's message boxes, shown through the handler the calling program installs.
#pragma once

#include <sql.h>

#include <string>

namespace dblink {

// Entries of the library's own string table.
enum class Message {
    InitDatabase = 1,
    OutOfMemory = 2,
    InitEnvironment = 3,
    CloseDatabase = 4,
    NoTableName = 5,
};

// A box with `text` (Windows-1252), no caption of its own, OK button and the given icon; the box's answer.
int showBox(const std::string& text, int icon);

// The string-table entry in a box with a warning icon.
void showStringMessage(Message message);

// The first pending diagnostic of the handles (null where a step has none yet) in a box whose
// caption is its SQLSTATE.
void showOdbcError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement);

} // namespace dblink
