// Message boxes and the beep, shown through Qt unless the scripted driver answers them.
#include "platform/ui/message_box.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/base/string_table.h"
#include "platform/ui/dialog.h"
#include "platform/ui/driver_hooks.h"
#include "platform/ui/fonts.h"
#include "platform/ui/launcher.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace platform::ui {
namespace {

// A Qt message box that keeps Windows' keys: Escape does nothing where the box has no Cancel or OK button.
class LayerMessageBox final : public QMessageBox {
public:
    LayerMessageBox(MessageButtons buttons, QWidget* parent) : QMessageBox(parent), buttons_(buttons) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (buttons_ == MessageButtons::YesNo && event->key() == Qt::Key_Escape && !event->modifiers()) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    MessageButtons buttons_;
};

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

void setButtons(QMessageBox& box, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
}

// The widest run without a break that the box's text shows on one line: about half the screen, as wide as the
// box grows before it wraps its lines.
int widestUnbrokenRun(const QWidget& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    return std::max(100, std::min(screenWidth / 2, 500) - 120);
}

constexpr QChar kBreakOpportunity(0x200B); // a zero-width space

// `piece` with a break opportunity between any two of its characters.
QString breakableAnywhere(const QString& piece) {
    QString out;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        out += piece[i];
        if (i + 1 < piece.size() && !piece[i].isHighSurrogate())
            out += kBreakOpportunity;
    }
    return out;
}

// A word wider than `width` with break opportunities after each path separator, and anywhere in a piece between
// separators that is still too wide; a narrower word as it is.
QString breakableWord(const QString& word, const QFontMetrics& metrics, int width) {
    const auto fits = [&](const QString& part) { return metrics.horizontalAdvance(part) <= width; };
    if (fits(word))
        return word;
    QString out;
    QString piece;
    for (const QChar c : word) {
        piece += c;
        if (c != u'/' && c != u'\\')
            continue;
        out += (fits(piece) ? piece : breakableAnywhere(piece)) + kBreakOpportunity;
        piece.clear();
    }
    return out + (fits(piece) ? piece : breakableAnywhere(piece));
}

// `text` with every word wider than `width` made breakable, so that the box wraps a long path or name instead of
// cutting it off at both sides.
QString withBreaksInLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString out;
    QString word;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            word += c;
            continue;
        }
        out += breakableWord(word, metrics, width) + c;
        word.clear();
    }
    return out + breakableWord(word, metrics, width);
}

// Whether a window of the program that stays above the others is shown: a dialog centred on the desktop is one.
bool topmostWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

} // namespace

std::string defaultMessageCaption(int language) {
    switch (language) {
    case platform::language::kGerman:
        return "Fehler";
    case platform::language::kFrench:
        return "Erreur";
    case platform::language::kSwedish:
        return "Fel";
    default:
        return "Error"; // English and Spanish alike
    }
}

int messageBoxAnswer(const QMessageBox& box, MessageButtons buttons) {
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return buttons == MessageButtons::Ok ? IDOK : buttons == MessageButtons::YesNo ? IDNO : IDCANCEL;
    }
}

int messageBox(const Window* owner, std::string_view text, std::optional<std::string_view> caption,
               MessageButtons buttons, MessageIcon icon) {
    ensureWindowSystem(); // a program that creates it on demand has none before its first box
    const std::string shownCaption =
        caption ? std::string(*caption) : defaultMessageCaption(platform::programStrings().currentLanguage());
    LayerMessageBox box(buttons, owner ? owner->qtWidget() : nullptr);
    box.setFont(qtDialogFont(DialogFont().face, DialogFont().pointSize));
    box.setText(withBreaksInLongWords(cp1252ToQString(text), QFontMetrics(box.font()), widestUnbrokenRun(box)));
    box.setWindowTitle(cp1252ToQString(shownCaption));
    box.setIcon(qtIcon(icon));
    setButtons(box, buttons);
    // A box below a topmost dialog would block the dialog out of sight.
    if (topmostWindowShown())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (auto answer = hooks::messageBoxShown(std::string(text), shownCaption, buttons, icon, box))
        return *answer;
    box.exec();
    return messageBoxAnswer(box, buttons);
}

void beep() {
    if (!hooks::beepHeard())
        QApplication::beep();
}

} // namespace platform::ui
