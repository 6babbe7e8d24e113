// Message boxes and the beep, shown through Qt unless the scripted driver answers them.
#include "platform/ui/message_box.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/driver_hooks.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::ui {

int messageBox(const Window* owner, std::string_view text, std::optional<std::string_view> caption,
               MessageButtons buttons, MessageIcon icon) {
    const std::string shownCaption = caption ? std::string(*caption) : std::string(kDefaultMessageCaption);
    if (auto answer = hooks::messageBoxShown(std::string(text), shownCaption, buttons, icon))
        return *answer;

    QMessageBox box(owner ? owner->qtWidget() : nullptr);
    box.setText(cp1252ToQString(text));
    box.setWindowTitle(cp1252ToQString(shownCaption));
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return buttons == MessageButtons::Ok ? IDOK : buttons == MessageButtons::YesNo ? IDNO : IDCANCEL;
    }
}

void beep() {
    if (!hooks::beepHeard())
        QApplication::beep();
}

} // namespace platform::ui
