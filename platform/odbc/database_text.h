// Texts crossing into and out of a database: the system's Windows-1252 bytes against UTF-8.
#pragma once

#include <sql.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::odbc {

// Whether the driver cut a text to the buffer it was given.
enum class TextCut { No, Yes };

// Size of a buffer that receives up to `systemBytes` bytes of system text as UTF-8 (every
// Windows-1252 character takes at most three bytes), with room for the terminating zero.
constexpr std::size_t databaseBufferSize(std::size_t systemBytes) { return 3 * systemBytes + 1; }

// System text as the databases store it (UTF-8).
std::string toDatabaseText(std::string_view systemText);

// Text read from a database as system text. Well-formed UTF-8 is converted (characters without a
// Windows-1252 byte become '?'); other bytes are taken as Windows-1252 already and kept. When the
// driver cut the text, a character split by the cut is dropped first. The result is at most
// `maxBytes` long.
std::string fromDatabaseText(std::string_view bytes, TextCut cut = TextCut::No,
                             std::size_t maxBytes = std::string::npos);

// The text in a buffer bound as SQL_C_CHAR, after a fetch set `indicator`: system text as above;
// a text longer than the buffer counts as cut to it (never read past the buffer); a NULL value
// gives the empty text.
std::string fromBoundBuffer(const char* buffer, std::size_t bufferSize, SQLLEN indicator,
                            std::size_t maxBytes = std::string::npos);

} // namespace platform::odbc
