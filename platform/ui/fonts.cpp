// Mapping of the programs' font faces and sizes to installed fonts.
#include "platform/ui/fonts.h"

#include "platform/canvas/font_mapping.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cmath>
#include <cstdlib>

namespace platform::ui {

bool FontSpec::isSymbolFace() const { return canvas::isSymbolFace(face); }

std::string familyForFace(const std::string& face) { return canvas::installedFamily(face, 0).toStdString(); }

QFont qtFont(const FontSpec& desc) {
    QFont font(QString::fromStdString(familyForFace(desc.face)));
    if (desc.height != 0) {
        // A cell height includes the internal leading, which is about a fifth of it.
        const int pixels = desc.height < 0 ? -desc.height : static_cast<int>(std::lround(desc.height * 0.8));
        font.setPixelSize(pixels > 0 ? pixels : 1);
    }
    font.setWeight(static_cast<QFont::Weight>(desc.weight >= 600 ? QFont::Bold : QFont::Normal));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikeOut);
    return font;
}

QFont qtDialogFont(const std::string& face, int pointSize) {
    QFont font(QString::fromStdString(familyForFace(face)));
    font.setPixelSize(static_cast<int>(std::lround((pointSize > 0 ? pointSize : 8) * 96.0 / 72.0)));
    return font;
}

FontMetrics measureFont(const FontSpec& desc) {
    QFontMetrics metrics(qtFont(desc));
    return {metrics.averageCharWidth(), metrics.height()};
}

} // namespace platform::ui
