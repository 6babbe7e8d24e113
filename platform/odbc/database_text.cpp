// Conversion of texts at the database edge.
#include "platform/odbc/database_text.h"

#include "platform/base/encoding.h"

#include <sqlext.h>

#include <cstring>

namespace platform::odbc {
namespace {

// Length of `bytes` without a UTF-8 sequence that a cut left incomplete at its end.
std::size_t withoutSplitCharacter(std::string_view bytes) {
    // Looks back at most three bytes, as far as a cut can leave a sequence short: a four-byte
    // sequence missing its last byte has its lead byte three back.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte: look further back for the lead byte
        // The lead byte gives its sequence's length, and a sequence with fewer bytes after it was
        // cut and is dropped: a text ending in 0xE2 and one continuation byte finds the lead two
        // back, needs 3, and loses both bytes.
        const std::size_t needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return needed > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

} // namespace

std::string toDatabaseText(std::string_view systemText) { return cp1252ToUtf8(systemText); }

std::string fromDatabaseText(std::string_view bytes, TextCut cut, std::size_t maxBytes) {
    std::string text;
    if (isValidUtf8(bytes)) {
        text = utf8ToCp1252(bytes);
    } else if (const auto whole = withoutSplitCharacter(bytes);
               cut == TextCut::Yes && isValidUtf8(bytes.substr(0, whole))) {
        text = utf8ToCp1252(bytes.substr(0, whole));
    } else {
        text = std::string(bytes);
    }
    if (text.size() > maxBytes)
        text.resize(maxBytes);
    return text;
}

std::string fromBoundBuffer(const char* buffer, std::size_t bufferSize, SQLLEN indicator, std::size_t maxBytes) {
    if (indicator == SQL_NULL_DATA || bufferSize == 0)
        return {};
    // A negative indicator (such as SQL_NO_TOTAL), or one leaving no room for the terminating
    // zero, means a cut; the text is then measured within the buffer, so with bufferSize 10 and
    // indicator 15 at most 9 bytes are read.
    const bool cut = indicator < 0 || indicator >= static_cast<SQLLEN>(bufferSize);
    const std::size_t bytes = cut ? strnlen(buffer, bufferSize - 1) : static_cast<std::size_t>(indicator);
    return fromDatabaseText(std::string_view(buffer, bytes), cut ? TextCut::Yes : TextCut::No, maxBytes);
}

} // namespace platform::odbc
