/*
 * Checks the conversion between system text and the UTF-8 the database holds. Writing turns
 * Windows-1252 bytes into UTF-8. Reading turns them back: bytes that are not valid UTF-8 stay as
 * they are, a character cut at the end of a read is dropped when the read is marked as cut, a byte
 * limit counts output bytes, and a character with no Windows-1252 byte becomes "?".
 * fromBoundBuffer takes a driver's bound buffer only up to its size.
 */
#include "platform/odbc/database_text.h"

#include <gtest/gtest.h>
#include <sqlext.h>

namespace platform::odbc {
namespace {

TEST(DatabaseText, SystemTextIsStoredAsUtf8) {
    EXPECT_EQ(toDatabaseText("Gr\xf6\xdf"
                             "e \x80"),
              "Größe €");
    EXPECT_EQ(toDatabaseText("plain"), "plain");
}

TEST(DatabaseText, ReadTextBecomesSystemText) {
    struct Case {
        const char* name;
        std::string bytes;
        TextCut cut;
        std::size_t maxBytes;
        std::string expected;
    };
    // For "cut to the limit", maxBytes 2 counts output bytes: "ä" and "ö" each become one
    // Windows-1252 byte, so "äöüß" ends after "\xe4\xf6".
    const Case cases[] = {
        {"utf8", "Größe €", TextCut::No, std::string::npos,
         "Gr\xf6\xdf"
         "e \x80"},
        {"windows-1252 kept",
         "Gr\xf6\xdf"
         "e",
         TextCut::No, std::string::npos,
         "Gr\xf6\xdf"
         "e"},
        {"cut inside a character", "ab\xc3\xa4\xe2\x82", TextCut::Yes, std::string::npos, "ab\xe4"},
        {"uncut invalid tail kept", "ab\xc3", TextCut::No, std::string::npos, "ab\xc3"},
        {"cut to the limit", "äöüß", TextCut::No, 2, "\xe4\xf6"},
        {"no windows-1252 byte", "日", TextCut::No, std::string::npos, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromDatabaseText(c.bytes, c.cut, c.maxBytes), c.expected);
    }
}

} // namespace
} // namespace platform::odbc

namespace platform::odbc {
namespace {

TEST(DatabaseText, BoundBufferIsNeverReadPastItsEnd) {
    // Indicator 4 takes "ab\xc3\xa4", which gives "ab\xe4". Indicator 500 and SQL_NO_TOTAL take
    // the 7 bytes before the terminator, drop the cut "\xc3" and give "abäcd". SQL_NULL_DATA gives
    // "".
    const char buffer[8] = {'a', 'b', '\xc3', '\xa4', 'c', 'd', '\xc3', '\0'}; // cut inside the last "ä"
    struct Case {
        const char* name;
        SQLLEN indicator;
        std::string expected;
    };
    const Case cases[] = {
        {"whole", 4, "ab\xe4"},
        {"longer than the buffer", 500,
         "ab\xe4"
         "cd"},
        {"no total", SQL_NO_TOTAL,
         "ab\xe4"
         "cd"},
        {"null", SQL_NULL_DATA, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromBoundBuffer(buffer, sizeof buffer, c.indicator), c.expected);
    }
}

} // namespace
} // namespace platform::odbc
