// Logical-font realisation on the installed Liberation and DejaVu fonts.
#include "platform/canvas/font_mapping.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/base/text_compare.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::canvas {
namespace {

struct FaceAlias {
    std::string_view face;
    const char* family;
};

constexpr std::array<FaceAlias, 11> kAliases = {{
    {"Arial", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Ruruver", "DejaVu Sans Mono"},
}};

bool familyInstalled(const QString& family) {
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

bool isSymbolFace(std::string_view faceName) { return equalsNoCase(faceName, "Ruruver"); }

QString installedFamily(std::string_view faceName, std::uint8_t pitchAndFamily) {
    for (const auto& alias : kAliases)
        if (equalsNoCase(faceName, alias.face))
            return QString::fromLatin1(alias.family);
    if (!faceName.empty()) {
        const QString family = cp1252ToQString(faceName);
        if (familyInstalled(family))
            return family;
    }
    const int familyBits = pitchAndFamily & 0xF0;
    if (familyBits == kFamilyRoman)
        return QStringLiteral("Liberation Serif");
    if (familyBits == kFamilyModern || (pitchAndFamily & 0x03) == kFixedPitch)
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans");
}

// Unequal scales closer than this keep the font's natural width.
constexpr double kStretchTolerance = 0.005;

QFont toQFont(const LogFont& lf, double scaleX, double scaleY) {
    QFont font(installedFamily(lf.faceName, lf.pitchAndFamily));
    font.setStyleStrategy(QFont::PreferMatch);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(QFont::Weight(std::clamp(lf.weight == 0 ? 400 : lf.weight, 1, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);

    constexpr double kReferencePixels = 100.0;
    font.setPixelSize(int(kReferencePixels));
    const QFontMetricsF reference(font);
    const double sy = std::fabs(scaleY);
    double emPixels = 0;
    if (lf.height < 0) // a character height; negated wide, as INT_MIN has no int negation
        emPixels = -double(lf.height) * sy;
    else // a cell height: ascent + descent
        emPixels = (lf.height == 0 ? 16 : lf.height) * sy * kReferencePixels / reference.height();
    const double sx = std::fabs(scaleX);
    if (lf.width != 0) {
        const double natural = reference.averageCharWidth() * emPixels / kReferencePixels;
        if (natural > 0)
            font.setStretch(std::clamp(int(std::lround(100.0 * lf.width * sx / natural)), 1, 4000));
    } else if (sx > 0 && sy > 0 && std::fabs(sx / sy - 1.0) > kStretchTolerance) {
        // A mapping that scales across and down unequally (a form page on a sheet whose printable area has
        // other proportions) keeps the text as wide, in logical units, as on a screen that scales both alike:
        // the width follows the horizontal scale, cut to whole percent so that it never grows.
        font.setStretch(std::clamp(int(100.0 * sx / sy), 1, 4000));
    }
    font.setPixelSize(std::max(1, saturatedInt(emPixels)));
    return font;
}

QString decodeText(const LogFont& font, std::string_view bytes) {
    return isSymbolFace(font.faceName) ? symbolFaceToQString(bytes) : cp1252ToQString(bytes);
}

std::string encodeText(const LogFont& font, const QString& text) {
    return isSymbolFace(font.faceName) ? qStringToSymbolFace(text) : qStringToCp1252(text);
}

} // namespace platform::canvas
