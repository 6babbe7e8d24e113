// Conversions between the system's Windows-1252 bytes and UTF-8 at the edges (to Qt's UTF-16: qt/qt_text.h).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Unicode code point of one Windows-1252 byte. The five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte round-trips.
char32_t cp1252ToCodePoint(unsigned char byte);

// Windows-1252 byte of a code point, or -1 when the code page has none.
int codePointToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// Code points without a Windows-1252 byte, and malformed UTF-8, become `replacement`.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');

// True when `bytes` is well-formed UTF-8 (pure ASCII included).
bool isValidUtf8(std::string_view bytes);

// A file name as the system's text: a name in UTF-8, as the file system gives it, in Windows-1252 (a character the
// code page lacks becomes '?'); other bytes, a name made from the system's own text, as they are.
std::string fileNameText(std::string_view name);

// The program's symbol face "Ruruver" holds Greek letters at the codes 127..152 (capitals, the letters
// A..Z raised by 62) and 159..184 (small letters, a..z raised by 62). Text drawn or shown in that face
// converts through these.
char32_t symbolFaceToCodePoint(unsigned char byte);
// The symbol face's byte of a code point, or -1 when it has none.
int codePointToSymbolFace(char32_t codePoint);

// A character of a text that its encoding has no byte for.
struct UnencodableCharacter {
    char32_t codePoint = 0;
    int position = 0; // counted in characters from 1
    // "U+041C" (at least four hex digits): how a character the encoding cannot show is named in its texts.
    std::string name() const;
};

} // namespace platform
