// The user's side of an open dialog for the scripted driver (typing, clicking, selecting, capturing), and typing
// into a control from the program.
#include "platform/ui/scripted_driver.h"

#include "platform/ui/dialog_internal.h"
#include "platform/ui/dialog_typing.h"
#include "platform/ui/virtual_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <array>

// Qt's own entry for a key press that may be a shortcut (as the Qt test library uses it).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace platform::ui {
namespace {

// The driver's calls are the test's own: their failures are its results, not logged failures of the program.
constexpr auto kDriver = Dialog::Impl::Caller::Driver;

// A disabled control is refused just as a user could not reach it.
Result<Control*> usableControl(Dialog::Impl& impl, int id, std::string_view operation) {
    auto found = impl.control(id, operation, kDriver);
    if (!found)
        return found;
    if (!(*found)->widget->isEnabled())
        return impl.failure(operation, id, "the control is disabled", kDriver);
    return found;
}

bool isList(const Control& c) {
    return c.kind == ControlKind::ListBox || c.kind == ControlKind::ComboBox || c.kind == ControlKind::ListView;
}

// The widget that takes keystrokes: the edit field of a combo box, else the control.
QWidget* keyTarget(const Control& c) {
    if (auto* combo = qobject_cast<QComboBox*>(c.widget); combo && combo->lineEdit())
        return combo->lineEdit();
    return c.widget;
}

// Press and release are delivered at once, one after the other, before the call returns.
void sendKey(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Letters become the key of their upper-case form, so 'a' gives Qt::Key_A. Other printable ASCII
// characters are their own key code, and anything else is Key_unknown with the character carried
// only in the event's text.
int qtKeyOfCharacter(QChar ch) {
    const char16_t u = ch.toUpper().unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ')
        return u;
    if (u < 128 && ch.isPrint())
        return u; // Qt's key codes of the printable ASCII characters are the characters
    return Qt::Key_unknown;
}

} // namespace

Status DialogDriver::setText(int id, std::string_view text) {
    auto found = usableControl(*dialog_.d, id, "setText");
    if (!found)
        return found.failure();
    Control& c = **found;
    if (auto* edit = qobject_cast<QLineEdit*>(c.widget)) {
        // Unlike Dialog::setText, no signals are blocked here, so the program is notified as it
        // would be of typing.
        edit->setText(c.toQt(text)); // notifies through textChanged
        return {};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(c.widget)) {
        QString shown = c.toQt(text);
        plain->setPlainText(shown.replace("\r\n", "\n"));
        // The caret is left at the end, where typing would leave it.
        plain->moveCursor(QTextCursor::End);
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(c.widget); combo && combo->isEditable()) {
        combo->lineEdit()->setText(c.toQt(text));
        // Qt emits textEdited only for the user's own editing, so it is emitted here by hand to
        // look like typing.
        emit combo->lineEdit()->textEdited(combo->lineEdit()->text());
        return {};
    }
    return dialog_.d->failure("setText", id, "the user cannot type into this control", kDriver);
}

// The UTF-8 text reaches the widget directly, without the control's own conversion, so characters
// outside its coding can be put in. Combo boxes are refused.
Status DialogDriver::setUnicodeText(int id, std::string_view utf8) {
    auto found = usableControl(*dialog_.d, id, "setUnicodeText");
    if (!found)
        return found.failure();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (auto* edit = qobject_cast<QLineEdit*>((*found)->widget)) {
        edit->setText(text);
        return {};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>((*found)->widget)) {
        plain->setPlainText(text);
        return {};
    }
    return dialog_.d->failure("setUnicodeText", id, "the user cannot type into this control", kDriver);
}

Status DialogDriver::type(int id, std::string_view text) {
    // The control is looked up again for every byte, because a keystroke's handler may have
    // disabled it or taken it away. Example: "ab\b" sends A, B and then Backspace.
    for (char byte : text) {
        auto found = usableControl(*dialog_.d, id, "type");
        if (!found)
            return found.failure();
        const Control& c = **found;
        QWidget* target = keyTarget(c);
        if (byte == '\b') {
            sendKey(target, Qt::Key_Backspace, QString());
            continue;
        }
        // Each byte is converted on its own with the control's coding, so a byte is one character.
        const QString typed = c.toQt(std::string_view(&byte, 1));
        sendKey(target, qtKeyOfCharacter(typed.at(0)), typed);
    }
    return {};
}

// Typing from the program goes through the driver, so its failures are treated as the driver's
// rather than logged as the program's.
Status typeCharacter(Dialog& dialog, int id, char byte) {
    return DialogDriver(dialog).type(id, std::string_view(&byte, 1));
}

Status DialogDriver::pressKey(int id, int virtualKey, int modifiers) {
    auto found = usableControl(*dialog_.d, id, "pressKey");
    if (!found)
        return found.failure();
    const int key = qtKeyOfVirtualKey(virtualKey);
    if (key == Qt::Key_unknown)
        return dialog_.d->failure("pressKey", id, "no key " + std::to_string(virtualKey), kDriver);
    sendKey(keyTarget(**found), key, QString(), qtModifiersOf(modifiers));
    return {};
}

Status DialogDriver::check(int id, bool checked) {
    auto found = dialog_.d->controlOf(id, "check", {ControlKind::CheckBox, ControlKind::RadioButton}, kDriver);
    if (!found)
        return found.failure();
    auto state = dialog_.isChecked(id);
    if (!state)
        return state.failure();
    // Only a needed change clicks, so a control already in the wanted state gets no notification.
    if (*state == checked)
        return {};
    return click(id);
}

Status DialogDriver::click(int id) {
    auto found = usableControl(*dialog_.d, id, "click");
    if (!found)
        return found.failure();
    if (auto* button = qobject_cast<QAbstractButton*>((*found)->widget)) {
        button->click();
        return {};
    }
    // Controls that are not buttons can only be clicked when they have the Notify style.
    if ((*found)->style & style::Notify) {
        // A press and a release of the left button at the control's centre, as a user's click arrives.
        QWidget* widget = (*found)->widget;
        const QPointF centre = QRectF(widget->rect()).center();
        const QPointF global = widget->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        return {};
    }
    return dialog_.d->failure("click", id, "not a button", kDriver);
}

Status DialogDriver::select(int id, int index) {
    auto found = usableControl(*dialog_.d, id, "select");
    if (!found)
        return found.failure();
    Control& c = **found;
    if (!isList(c))
        return dialog_.d->failure("select", id, "not a list", kDriver);
    auto count = dialog_.count(id);
    if (!count)
        return count.failure();
    // The index is checked against the list's item count before any widget is touched, so a wrong
    // index changes nothing.
    if (index < 0 || index >= *count)
        return dialog_.d->failure("select", id, "index " + std::to_string(index) + " outside the list", kDriver);
    if (auto* list = qobject_cast<QListWidget*>(c.widget)) {
        // One selection change, as a click gives: a single-selection list is not first cleared (the program
        // would see a change to no selection).
        list->setCurrentRow(index, c.style & style::MultiSelect ? QItemSelectionModel::Select
                                                                : QItemSelectionModel::ClearAndSelect);
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt emits only for the user's choice; it
        // is emitted here to look like one.
        emit combo->activated(index);
        return {};
    }
    // Other lists, such as list views, are selected through the dialog, and SelChange is sent only
    // when that selection succeeded.
    auto status = dialog_.setCurrentSelection(id, index);
    if (status)
        dialog_.sendCommand(id, Notification::SelChange);
    return status;
}

Status DialogDriver::selectText(int id, std::string_view text) {
    auto found = dialog_.d->control(id, "selectText", kDriver);
    if (!found)
        return found.failure();
    if (!isList(**found))
        return dialog_.d->failure("selectText", id, "not a list", kDriver);
    // Only an exact match of the whole item text counts. A result of -1 means no item matched, and
    // the enabled check is left to select().
    auto index = dialog_.findStringExact(id, text);
    if (!index)
        return index.failure();
    if (*index < 0)
        return dialog_.d->failure("selectText", id, "no item \"" + std::string(text) + "\"", kDriver);
    return select(id, *index);
}

Status DialogDriver::doubleClick(int id, int index) {
    auto status = select(id, index);
    if (!status)
        return status;
    // The double click is announced only after the item has been selected, as a user's first click
    // selects it.
    dialog_.sendCommand(id, Notification::DoubleClicked);
    return {};
}

// An id of -1 moves the pointer off every control, so only a leave is sent.
Status DialogDriver::hover(int id) {
    QWidget* target = nullptr;
    if (id != -1) {
        auto found = usableControl(*dialog_.d, id, "hover");
        if (!found)
            return found.failure();
        target = (*found)->widget;
    }
    // The control the pointer was on sees it leave, the new one sees it enter.
    if (dialog_.d->hoveredWidget && dialog_.d->hoveredWidget != target) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(dialog_.d->hoveredWidget, &leave);
    }
    dialog_.d->hoveredWidget = target;
    if (target) {
        const QPointF centre(target->width() / 2.0, target->height() / 2.0);
        QEnterEvent enter(centre, centre, target->mapToGlobal(centre));
        QCoreApplication::sendEvent(target, &enter);
    }
    return {};
}

Status DialogDriver::mouseDown(const DialogMouse& press) {
    QWidget* window = dialog_.qtWidget();
    if (!window || !dialog_.isOpen())
        return Error{"mouseDown: dialog " + dialog_.templateName() + " is not open"};
    // The point is in the dialog's own coordinates, and the press goes to the innermost widget
    // under it, or to the dialog itself.
    const QPoint at(press.at.x, press.at.y);
    if (!window->rect().contains(at))
        return Error{"mouseDown: the point lies outside dialog " + dialog_.templateName()};
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    const Qt::MouseButton button = press.button == DialogMouse::Button::Right    ? Qt::RightButton
                                   : press.button == DialogMouse::Button::Middle ? Qt::MiddleButton
                                                                                 : Qt::LeftButton;
    Qt::MouseButtons buttons = button;
    // otherButtonsDown adds the right button to a left press, and the left button to any other
    // press.
    if (press.otherButtonsDown)
        buttons |= button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
    Qt::KeyboardModifiers keys;
    // The bits of modifiers are 1 for Shift, 2 for Control and 4 for Alt.
    if (press.modifiers & 1)
        keys |= Qt::ShiftModifier;
    if (press.modifiers & 2)
        keys |= Qt::ControlModifier;
    if (press.modifiers & 4)
        keys |= Qt::AltModifier;
    const QPointF local = target->mapFrom(window, at);
    // Only a press is sent; no release follows.
    QMouseEvent event(QEvent::MouseButtonPress, local, target->mapToGlobal(local), button, buttons, keys);
    QApplication::sendEvent(target, &event);
    return {};
}

Status DialogDriver::clickColumn(int id, int column) {
    auto found = usableControl(*dialog_.d, id, "clickColumn");
    if (!found)
        return found.failure();
    auto* tree = qobject_cast<QTreeWidget*>((*found)->widget);
    if (!tree || tree->isHeaderHidden())
        return dialog_.d->failure("clickColumn", id, "not a list view with column headers", kDriver);
    if (column < 0 || column >= tree->columnCount())
        return dialog_.d->failure("clickColumn", id, "no column " + std::to_string(column), kDriver);
    // The header's click signal is emitted directly instead of sending a mouse event at the
    // column's position.
    emit tree->header()->sectionClicked(column);
    return {};
}

void DialogDriver::enter() {
    // The key goes to the focused widget, so a default button or an edit with its own Return
    // handling reacts as it would for the user. Nothing happens while the dialog is not open.
    if (QWidget* w = dialog_.qtWidget())
        sendKey(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return, QString("\r"));
}

void DialogDriver::escape() {
    if (QWidget* w = dialog_.qtWidget())
        sendKey(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape, QString());
}

void DialogDriver::closeBox() {
    // close() goes through the same close event as the title bar's close box.
    if (QWidget* w = dialog_.qtWidget())
        w->close();
}

void DialogDriver::altKey(char letter) {
    QWidget* w = dialog_.qtWidget();
    if (!w)
        return;
    if (!w->isActiveWindow()) {
        // Mnemonics act in the active window only, as the keyboard's focus is there.
        w->activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    // The key is the upper-case code of the letter, and the event's text is the lower-case letter.
    const int key = QChar(letter).toUpper().unicode();
    const QString text(QChar(letter).toLower());
    // When the shortcut map takes the key press, no key event is sent to the widget.
    if (qt_sendShortcutOverrideEvent(target, 0, key, Qt::AltModifier, text))
        return;
    sendKey(target, key, text, Qt::AltModifier);
}

// Without an item, combo boxes give their current text and other controls the text they show. With
// an item, only combo boxes and list widgets are accepted. The result is UTF-8 of what is shown,
// not the control's stored coding.
Result<std::string> DialogDriver::shownText(int id, std::optional<int> item) const {
    auto found = dialog_.d->control(id, "shownText", kDriver);
    if (!found)
        return found.failure();
    QWidget* w = (*found)->widget;
    auto itemOutOfRange = [&] { return dialog_.d->failure("shownText", id, "no item " + std::to_string(*item), kDriver); };
    QString shown;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (item && (*item < 0 || *item >= combo->count()))
            return itemOutOfRange();
        shown = item ? combo->itemText(*item) : combo->currentText();
    } else if (auto* list = qobject_cast<QListWidget*>(w); list && item) {
        if (*item < 0 || *item >= list->count())
            return itemOutOfRange();
        shown = list->item(*item)->text();
    } else if (item) {
        return dialog_.d->failure("shownText", id, "the control has no items", kDriver);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        shown = edit->text();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        shown = plain->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        shown = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        shown = button->text();
    } else {
        return dialog_.d->failure("shownText", id, "the control shows no text", kDriver);
    }
    const QByteArray utf8 = shown.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

Result<QImage> DialogDriver::grab() const {
    QWidget* w = dialog_.qtWidget();
    if (!w)
        return Error{"capture: dialog " + dialog_.templateName() + " is not open"};
    // The image is what the dialog widget renders, including its child controls.
    return w->grab().toImage();
}

static Status savePng(const Result<QImage>& image, const std::filesystem::path& pngFile) {
    if (!image)
        return image.failure();
    // A failed grab is passed on unchanged; only a file that cannot be written gives the error
    // below.
    if (!image->save(QString::fromStdString(pngFile.string()), "PNG"))
        return Error{"capture: cannot write " + pngFile.string()};
    return {};
}

Status DialogDriver::capture(const std::filesystem::path& pngFile) const { return savePng(grab(), pngFile); }

void MessageBoxDriver::enter() {
    sendKey(box_.focusWidget() ? box_.focusWidget() : &box_, Qt::Key_Return, QString("\r"));
}

void MessageBoxDriver::escape() { sendKey(box_.focusWidget() ? box_.focusWidget() : &box_, Qt::Key_Escape, QString()); }

// True once any button of the box has been clicked, whether by a key or by the mouse.
bool MessageBoxDriver::answered() const { return box_.clickedButton() != nullptr; }

Result<QImage> MessageBoxDriver::grab() const { return box_.grab().toImage(); }

Status MessageBoxDriver::capture(const std::filesystem::path& pngFile) const { return savePng(grab(), pngFile); }

} // namespace platform::ui
