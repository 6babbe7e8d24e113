// Windows-1252 and symbol-face bytes to and from QString.
#include "platform/base/qt/qt_text.h"

#include "platform/base/encoding.h"

namespace platform {

QString cp1252ToQString(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        out += QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c))));
    return out;
}

std::string qStringToCp1252(const QString& text, char replacement) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const int byte = codePointToCp1252(ch.unicode());
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

QString symbolFaceToQString(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        out += QChar(static_cast<char16_t>(symbolFaceToCodePoint(static_cast<unsigned char>(c))));
    return out;
}

std::string qStringToSymbolFace(const QString& text, char replacement) {
    std::string out;
    for (QChar ch : text) {
        const int byte = codePointToSymbolFace(ch.unicode());
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

} // namespace platform
