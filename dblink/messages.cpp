// Message boxes of the library and the handler that shows them.
#include "messages.h"

#include "dblink.h"
#include "platform/base/encoding.h"
#include "platform/odbc/diagnostics.h"

#include <cstdio>

namespace dblink {
namespace {

// The default handler writes the text to standard error as one line, converted from Windows-1252
// to UTF-8. A caption, when there is one, comes first, followed by a colon. The icon is ignored,
// and the answer is OK as if the button had been pressed.
int showOnStandardError(void*, const char* text, const char* caption, int) {
    const std::string line = platform::cp1252ToUtf8(caption ? std::string(caption) + ": " + text : text);
    std::fprintf(stderr, "%s\n", line.c_str());
    return DBLINK_ID_OK;
}

// Handler and context are shared by the whole process and are replaced together; every box of the
// library goes through them.
DbLinkMessageBoxHandler handler = showOnStandardError;
void* handlerContext = nullptr;

int show(const std::string& text, const char* caption, int icon) {
    return handler(handlerContext, text.c_str(), caption, icon);
}

// A value outside the listed cases gives an empty text.
const char* messageText(Message message) {
    switch (message) {
    case Message::InitDatabase:
        return "Fehler beim Initialisieren der Datenbank";
    case Message::OutOfMemory:
        return "Es kann kein Speicher zugewiesen werden.";
    case Message::InitEnvironment:
        return "Fehler beim Initialisieren der ODBC-Umgebung.";
    case Message::CloseDatabase:
        return "Fehler beim Schlie\xdf"
               "en der Datenbank.";
    case Message::NoTableName:
        return "Kein Tabellenname:";
    }
    return "";
}

} // namespace

int showBox(const std::string& text, int icon) { return show(text, nullptr, icon); }

void showStringMessage(Message message) { show(messageText(message), nullptr, DBLINK_ICON_WARNING); }

void showOdbcError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement) {
    constexpr std::size_t kMaxMessage = 511;
    const auto diagnostic = platform::odbc::firstDiagnostic(environment, connection, statement);
    std::string text = diagnostic ? diagnostic->message : std::string();
    // The message is cut to 511 bytes. With no pending diagnostic, both text and caption are empty
    // and a box still shows.
    if (text.size() > kMaxMessage)
        text.resize(kMaxMessage);
    const std::string caption = diagnostic ? diagnostic->state : std::string();
    show(text, caption.c_str(), DBLINK_ICON_NONE);
}

} // namespace dblink

// A null handler brings back the standard-error handler and drops the context with it, so an old
// context is never passed on.
extern "C" DBLINK_API void DBLink_SetMessageBoxHandler(DbLinkMessageBoxHandler newHandler, void* context) {
    dblink::handler = newHandler ? newHandler : dblink::showOnStandardError;
    dblink::handlerContext = newHandler ? context : nullptr;
}
