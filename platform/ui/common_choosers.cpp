// The desktop's colour and font dialogs, answered by the scripted driver where one serves them.
#include "platform/ui/common_choosers.h"

#include "platform/base/qt/qt_text.h"
#include "platform/canvas/font_mapping.h"
#include "platform/ui/driver_hooks.h"

#include <QColorDialog>
#include <QFontDialog>

#include <cmath>

namespace platform::ui {

// The sixteen custom colours are stored in QColorDialog's shared custom-colour slots before the
// dialog opens. They are read back afterwards whether or not the user accepted, so changes to the
// custom colours survive Cancel.
std::optional<canvas::Rgb> chooseColour(const Window* owner, canvas::Rgb initial, std::array<canvas::Rgb, 16>& custom) {
    for (int k = 0; k < 16; ++k) {
        const canvas::Rgb& c = custom[static_cast<size_t>(k)];
        QColorDialog::setCustomColor(k, QColor(c.red, c.green, c.blue));
    }
    QColorDialog dialog(QColor(initial.red, initial.green, initial.blue), owner ? owner->qtWidget() : nullptr);
    // The Qt-drawn dialog is used rather than the native one, so the driver hook gets a real
    // widget to work.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // An answer from the scripted driver replaces exec. selectedColor is only set when an exec'd
    // dialog is accepted, so a driver's choice is read from currentColor instead.
    const std::optional<bool> answered = hooks::colourDialogShown(dialog);
    const bool chosen = answered ? *answered : dialog.exec() == QDialog::Accepted;
    for (int k = 0; k < 16; ++k) {
        const QColor c = QColorDialog::customColor(k);
        custom[static_cast<size_t>(k)] = {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
    if (!chosen)
        return std::nullopt;
    const QColor c = answered ? dialog.currentColor() : dialog.selectedColor();
    return canvas::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

std::optional<canvas::LogFont> chooseFont(const Window* owner, const canvas::LogFont& initial) {
    const QFont start = canvas::toQFont(initial, 1.0, 1.0);
    QFontDialog dialog(start, owner ? owner->qtWidget() : nullptr);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    const std::optional<bool> answered = hooks::fontDialogShown(dialog);
    if (answered ? !*answered : dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = answered ? dialog.currentFont() : dialog.selectedFont();
    canvas::LogFont chosen = initial;
    // The face changes only when the family changed, so an uninstalled face that Qt replaced with
    // another family is kept as given.
    if (font.family() != start.family())
        chosen.faceName = qStringToCp1252(font.family());
    // The height is always negative. A point size converts at 96 dpi: for example, 9 pt gives
    // lround(12.0) = 12, stored as -12.
    chosen.height = -std::abs(font.pixelSize() > 0 ? font.pixelSize()
                                                   : static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
    // Weights collapse to two values: Bold or heavier gives 700, anything lighter gives 400.
    chosen.weight = font.weight() >= QFont::Bold ? 700 : 400;
    chosen.italic = font.italic() ? 1 : 0;
    chosen.underline = font.underline() ? 1 : 0;
    chosen.strikeOut = font.strikeOut() ? 1 : 0;
    return chosen;
}

} // namespace platform::ui
