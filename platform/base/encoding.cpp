// Windows-1252 tables and the conversions built on them.
#include "platform/base/encoding.h"

#include <array>
#include <cstdio>

namespace platform {
namespace {

// Code points of 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Greek letters of the symbol face, in the order of the Latin letters A..Z that they replace.
constexpr std::array<char16_t, 26> kGreekCapitals = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,
};
constexpr std::array<char16_t, 26> kGreekSmall = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
};
// Distance from a Latin letter to its byte in the symbol face: 'A' is 65, and 65 + 62 = 127, the
// first capital.
constexpr int kGreekShift = 62;

// The length follows the code point's range: below 0x80 one byte, below 0x800 two, below 0x10000
// three, otherwise four. For example, 0xE9 becomes 0xC3 (0xC0 | 0xE9 >> 6) and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point at `pos`; returns false (and skips one byte) on malformed input.
bool decodeUtf8(std::string_view s, size_t& pos, char32_t& cp) {
    // The lead byte decides how many continuation bytes follow and which of its own bits go into
    // the code point. A byte matching none of the four patterns, such as a stray continuation
    // byte, fails at once.
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        // Only the lead byte is skipped, so the next byte is read as a fresh start. utf8ToCp1252
        // therefore writes one replacement per skipped byte.
        ++pos;
        return false;
    }
    // The last continuation byte sits at pos + extra, so it must lie inside the text. A two-byte
    // lead as the final byte gives pos + 1 >= size and fails.
    if (pos + extra >= s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        // Each continuation byte adds six payload bits below those gathered so far.
        cp = (cp << 6) | (c & 0x3F);
    }
    // On success the position moves past the lead and all its continuation bytes.
    pos += extra + 1;
    return true;
}

} // namespace

char32_t cp1252ToCodePoint(unsigned char byte) {
    // Only 0x80..0x9F need the table; every other byte is its own code point.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int codePointToCp1252(char32_t cp) {
    // ASCII and 0xA0..0xFF map to themselves. Any other code point gets a byte only if it matches
    // a table entry, and that entry's index is added to 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Every byte yields one code point, so this conversion cannot fail.
    for (char c : bytes)
        appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        // A malformed sequence and a code point the code page lacks both become one `replacement`.
        if (!decodeUtf8(utf8, pos, cp)) {
            out += replacement;
            continue;
        }
        const int byte = codePointToCp1252(cp);
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        // Stops at the first malformed sequence; an empty view counts as valid.
        if (!decodeUtf8(bytes, pos, cp))
            return false;
    }
    return true;
}

// Names that are not UTF-8 are taken to be in the system's code page already and pass through
// unchanged.
std::string fileNameText(std::string_view name) { return isValidUtf8(name) ? utf8ToCp1252(name) : std::string(name); }

char32_t symbolFaceToCodePoint(unsigned char byte) {
    // For example, byte 127 gives 127 - 65 - 62 = 0, the first capital, and byte 159 gives 159 -
    // 97 - 62 = 0, the first small letter. Bytes outside both ranges decode as Windows-1252.
    if (byte >= 'A' + kGreekShift && byte <= 'Z' + kGreekShift)
        return kGreekCapitals[byte - 'A' - kGreekShift];
    if (byte >= 'a' + kGreekShift && byte <= 'z' + kGreekShift)
        return kGreekSmall[byte - 'a' - kGreekShift];
    return cp1252ToCodePoint(byte);
}

int codePointToSymbolFace(char32_t codePoint) {
    // Both Greek tables are searched before falling back to Windows-1252, which may still return
    // -1.
    for (size_t i = 0; i < 26; ++i) {
        if (kGreekCapitals[i] == codePoint)
            return static_cast<int>('A' + kGreekShift + i);
        if (kGreekSmall[i] == codePoint)
            return static_cast<int>('a' + kGreekShift + i);
    }
    return codePointToCp1252(codePoint);
}

std::string UnencodableCharacter::name() const {
    char text[16];
    // %04X pads to at least four hex digits; code points above 0xFFFF print with more.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

} // namespace platform
