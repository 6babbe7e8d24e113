// Operations on a dialog's controls by id: texts, check states, enabling, visibility, focus, fonts, filters.
#include "platform/ui/dialog_internal.h"

#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/base/qt/qt_text.h"
#include "platform/ui/bitmaps.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace platform::ui {
namespace {

// Multi-line edits hand out their line breaks as CR LF and take either form.
QString fromCrLf(QString text) { return text.replace("\r\n", "\n"); }
// Turns each "\n" into "\r\n", so "a\nb" becomes "a\r\nb".
std::string toCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// A limit of 0 or less keeps the whole text. Otherwise the text is cut to that many bytes, so
// "abcdef" with a limit of 4 gives "abcd".
std::string truncated(std::string_view text, int limit) {
    if (limit > 0 && static_cast<int>(text.size()) > limit)
        text = text.substr(0, static_cast<size_t>(limit));
    return std::string(text);
}

} // namespace

// False while the dialog has no window, even for an id in its template.
bool Dialog::hasControl(int id) const { return d->window && d->find(id) != nullptr; }

// An editable combo box counts because of its line edit, while a drop-down list does not. Any
// other control without a line or plain edit gives false.
bool Dialog::hasEditField(int id) const {
    const Control* c = d->window ? d->find(id) : nullptr;
    if (!c)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return combo->lineEdit() != nullptr;
    return qobject_cast<QLineEdit*>(c->widget) || qobject_cast<QPlainTextEdit*>(c->widget);
}

// A label shows its mnemonic marks while it has a buddy to move to, as on Windows.
static void setLabelText(QLabel* label, const QString& text) {
    // Without a buddy the marks are stripped, so "&Name" is shown as "Name".
    label->setText(label->buddy() ? text : withoutMnemonics(text));
}

Status Dialog::setText(int id, std::string_view text) {
    auto found = d->control(id, "setText");
    if (!found)
        return found.failure();
    Control& c = **found;
    QWidget* w = c.widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        {
            // Blocking the signals keeps textChanged from sending its own notifications; the two
            // notifications below are then sent exactly once, even for an unchanged text.
            QSignalBlocker block(edit);
            edit->setText(c.toQt(truncated(text, c.limit)));
            // A field the user cannot type in shows the start of a text longer than it is wide, as the system's
            // edit does; in one the user types in, the caret stays at the end.
            if (edit->isReadOnly())
                edit->setCursorPosition(0);
        }
        // A text set by the program notifies as one typed, even when it is unchanged.
        d->notify(id, Notification::Update);
        // Change is sent only when the control still exists after the Update notification has been
        // handled.
        if (d->find(id))
            d->notify(id, Notification::Change);
        return {};
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        {
            QSignalBlocker block(edit);
            edit->setPlainText(fromCrLf(c.toQt(truncated(text, c.limit))));
        }
        d->notify(id, Notification::Update);
        if (d->find(id))
            d->notify(id, Notification::Change);
        return {};
    }
    // A combo box gets its edit text without the limit being applied and without any notification
    // being sent.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!combo->isEditable())
            return d->failure("setText", id, "a drop-down list has no edit field");
        QSignalBlocker block(combo);
        combo->setEditText(c.toQt(text));
        return {};
    }
    // Controls without an edit keep their text in the Control, and text() returns it from there.
    // An owner-drawn static therefore accepts a text it does not show.
    c.text = std::string(text);
    const QString shown = c.toQt(text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.kind == ControlKind::Picture)
            return d->failure("setText", id, "a picture shows a bitmap, not a text");
        setLabelText(label, shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(shown);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(withoutMnemonics(shown));
    } else if (c.kind != ControlKind::Static) {
        return d->failure("setText", id, "the control has no text");
    }
    w->update();
    return {};
}

// Edits and combo boxes are read from the widget at each call, and plain edits hand back CR LF
// line breaks. Every other control returns the text last stored by setText.
Result<std::string> Dialog::text(int id) const {
    auto found = d->control(id, "text");
    if (!found)
        return found.failure();
    const Control& c = **found;
    if (auto* edit = qobject_cast<QLineEdit*>(c.widget))
        return c.fromQt(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(c.widget))
        return toCrLf(c.fromQt(edit->toPlainText()));
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        return c.fromQt(combo->currentText());
    return c.text;
}

// Only Edit controls are accepted. The answer is true when no character of the text lies outside
// the control's coding.
Result<bool> Dialog::textFitsCodePage(int id) const {
    auto found = d->controlOf(id, "textFitsCodePage", {ControlKind::Edit});
    if (!found)
        return found.failure();
    return !unstorableCharacter(id).has_value();
}

std::optional<UnencodableCharacter> Dialog::unstorableCharacter(int id) const {
    const Control* c = d->find(id);
    if (!c)
        return std::nullopt;
    // A control with a symbol face is checked against that face's coding instead of code page
    // 1252.
    const TextEncoding encoding = c->symbolFace ? TextEncoding::SymbolFace : TextEncoding::Cp1252;
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget))
        return firstUnencodable(edit->text(), encoding);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget))
        return firstUnencodable(edit->toPlainText(), encoding);
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return firstUnencodable(combo->currentText(), encoding);
    // Controls without an edit have nothing the user could have typed, and an unknown id gives no
    // character either.
    return std::nullopt;
}

Result<int> Dialog::textLineCount(int id) const {
    auto found = d->controlOf(id, "textLineCount", {ControlKind::Static});
    if (!found)
        return found.failure();
    auto* label = qobject_cast<QLabel*>((*found)->widget);
    if (!label)
        return d->failure("textLineCount", id, "an owner-drawn static has no text of its own");
    const QFontMetrics metrics(label->font());
    // The width is at least 1 and the height is large enough that the text is never clipped while
    // it is measured.
    const QRect area(0, 0, std::max(1, label->contentsRect().width()), 1 << 20);
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int height = metrics.boundingRect(area, flags, label->text()).height();
    // The measured height is divided by the line spacing and rounded. Example: 45 pixels with a
    // spacing of 15 gives 3 lines; an empty text still counts as 1 line.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(height) / metrics.lineSpacing())));
}

Status Dialog::setInt(int id, int value) { return setText(id, std::to_string(value)); }

Result<int> Dialog::intValue(int id) const {
    auto t = text(id);
    if (!t)
        return t.failure();
    return atoiC(*t);
}

Status Dialog::setCheck(int id, bool checked) {
    auto found = d->controlOf(id, "setCheck", {ControlKind::CheckBox, ControlKind::RadioButton});
    if (!found)
        return found.failure();
    // controlOf has already limited the kinds to check boxes and radio buttons, so the widget is a
    // button. The signal blocker keeps the change from reaching the program as a click.
    auto* button = static_cast<QAbstractButton*>((*found)->widget);
    QSignalBlocker block(button);
    button->setChecked(checked);
    return {};
}

Result<bool> Dialog::isChecked(int id) const {
    auto found = d->controlOf(id, "isChecked", {ControlKind::CheckBox, ControlKind::RadioButton});
    if (!found)
        return found.failure();
    return static_cast<QAbstractButton*>((*found)->widget)->isChecked();
}

// Every radio button and check box with an id from firstId to lastId is set, and only checkId ends
// up checked. A checkId that exists but lies outside the range leaves them all unchecked.
Status Dialog::checkRadio(int firstId, int lastId, int checkId) {
    if (!hasControl(checkId))
        return d->failure("checkRadio", checkId, "no such control");
    for (const auto& c : d->controls) {
        if (c->id < firstId || c->id > lastId)
            continue;
        if (c->kind != ControlKind::RadioButton && c->kind != ControlKind::CheckBox)
            continue;
        auto* button = static_cast<QAbstractButton*>(c->widget);
        QSignalBlocker block(button);
        button->setChecked(c->id == checkId);
    }
    return {};
}

Result<std::vector<int>> Dialog::radioGroup(int firstId) const {
    auto found = d->controlOf(firstId, "radioGroup", {ControlKind::RadioButton});
    if (!found)
        return found.failure();
    std::vector<int> ids;
    // The ids of every member of the group that firstId belongs to, whatever position firstId has
    // in it.
    for (const Control* c : d->radioGroupMembers((*found)->radioGroup))
        ids.push_back(c->id);
    return ids;
}

Status Dialog::enable(int id, bool enabled) {
    auto found = d->control(id, "enable");
    if (!found)
        return found.failure();
    (*found)->widget->setEnabled(enabled);
    return {};
}

Result<bool> Dialog::isEnabled(int id) const {
    auto found = d->control(id, "isEnabled");
    if (!found)
        return found.failure();
    return (*found)->widget->isEnabled();
}

Status Dialog::show(int id, bool visible) {
    auto found = d->control(id, "show");
    if (!found)
        return found.failure();
    (*found)->shown = visible;
    (*found)->widget->setVisible(visible);
    return {};
}

Result<bool> Dialog::isShown(int id) const {
    auto found = d->control(id, "isShown");
    if (!found)
        return found.failure();
    return (*found)->shown;
}

Status Dialog::setFocus(int id) {
    auto found = d->control(id, "setFocus");
    if (!found)
        return found.failure();
    (*found)->widget->setFocus(Qt::OtherFocusReason);
    return {};
}

int Dialog::focusedControl() const {
    if (!d->window)
        return -1;
    QWidget* focus = d->window->focusWidget();
    if (!focus)
        return -1;
    // Also matches a control that contains the focused widget, such as the line edit inside a
    // combo box. The result is -1 when there is no window, no focus, or the focus lies outside
    // every control.
    for (const auto& c : d->controls)
        if (c->widget == focus || c->widget->isAncestorOf(focus))
            return c->id;
    return -1;
}

Status Dialog::setTextLimit(int id, int maxBytes) {
    auto found = d->controlOf(id, "setTextLimit", {ControlKind::Edit, ControlKind::ComboBox});
    if (!found)
        return found.failure();
    Control& c = **found;
    // A negative limit is stored as 0, meaning no limit. The line edit's maximum length then goes
    // back to 32767. A plain edit has only the stored limit, which setText applies when it cuts
    // the text.
    c.limit = maxBytes > 0 ? maxBytes : 0;
    if (auto* edit = qobject_cast<QLineEdit*>(c.widget))
        edit->setMaxLength(c.limit > 0 ? c.limit : 32767);
    else if (auto* combo = qobject_cast<QComboBox*>(c.widget); combo && combo->lineEdit())
        combo->lineEdit()->setMaxLength(c.limit > 0 ? c.limit : 32767);
    return {};
}

Status Dialog::setReadOnly(int id, bool readOnly) {
    auto found = d->controlOf(id, "setReadOnly", {ControlKind::Edit});
    if (!found)
        return found.failure();
    if (auto* edit = qobject_cast<QLineEdit*>((*found)->widget))
        edit->setReadOnly(readOnly);
    else
        static_cast<QPlainTextEdit*>((*found)->widget)->setReadOnly(readOnly);
    return {};
}

Status Dialog::setEditSelection(int id, int start, int end) {
    auto found = d->controlOf(id, "setEditSelection", {ControlKind::Edit, ControlKind::ComboBox});
    if (!found)
        return found.failure();
    QLineEdit* edit = qobject_cast<QLineEdit*>((*found)->widget);
    if (auto* combo = qobject_cast<QComboBox*>((*found)->widget))
        edit = combo->lineEdit();
    if (edit) {
        const int length = static_cast<int>(edit->text().size());
        const int from = std::clamp(start, 0, length);
        // Both ends are clamped to the text, and an end of -1 means the end of the text. Example:
        // with length 5, (2, -1) selects 2..5, while (4, 2) gives an empty selection at 4.
        const int to = end < 0 ? length : std::clamp(end, from, length);
        edit->setSelection(from, to - from);
        return {};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>((*found)->widget)) {
        QTextCursor cursor = plain->textCursor();
        const int length = static_cast<int>(plain->toPlainText().size());
        cursor.setPosition(std::clamp(start, 0, length));
        // Here the end is not clamped against the start, so an end before the start gives a
        // selection that runs backwards.
        cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
        return {};
    }
    return d->failure("setEditSelection", id, "a drop-down list has no edit field");
}

Status Dialog::setFont(int id, const FontSpec& font) {
    auto found = d->control(id, "setFont");
    if (!found)
        return found.failure();
    Control& c = **found;
    // The shown text is re-read in the old coding and shown again in the new one.
    auto current = text(id);
    std::vector<std::string> items;
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(c.fromQt(combo->itemText(i)));
    c.symbolFace = font.isSymbolFace();
    QFont qfont = qtFont(font);
    // A height of 0 keeps the control's current pixel size, or uses 11 when its font has none.
    if (font.height == 0)
        qfont.setPixelSize(c.widget->font().pixelSize() > 0 ? c.widget->font().pixelSize() : 11);
    c.widget->setFont(qfont);
    if (auto* combo = qobject_cast<QComboBox*>(c.widget))
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, c.toQt(items[static_cast<size_t>(i)]));
    // A label is shown again from the stored text. Pictures and list boxes have no text to show
    // again.
    if (current && c.kind != ControlKind::Picture && c.kind != ControlKind::ListBox) {
        QSignalBlocker block(c.widget);
        if (auto* edit = qobject_cast<QLineEdit*>(c.widget))
            edit->setText(c.toQt(*current));
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(c.widget))
            plain->setPlainText(fromCrLf(c.toQt(*current)));
        else if (auto* label = qobject_cast<QLabel*>(c.widget))
            setLabelText(label, c.toQt(c.text));
    }
    // A list box's height depends on its font, so it is fitted again.
    if (c.kind == ControlKind::ListBox)
        d->fitListBoxHeight(c);
    return {};
}

Status Dialog::addKeyFilter(int id, KeyFilter filter) {
    auto found = d->controlOf(id, "addKeyFilter", {ControlKind::Edit, ControlKind::ComboBox});
    if (!found)
        return found.failure();
    (*found)->filters.push_back(std::move(filter));
    return {};
}

Status Dialog::setHandCursor(int id) {
    auto found = d->control(id, "setHandCursor");
    if (!found)
        return found.failure();
    (*found)->widget->setCursor(Qt::PointingHandCursor);
    return {};
}

Status Dialog::invalidate(int id) {
    auto found = d->control(id, "invalidate");
    if (!found)
        return found.failure();
    (*found)->widget->update();
    // A scroll area paints its contents in its viewport, which needs its own repaint.
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>((*found)->widget))
        scroll->viewport()->update();
    return {};
}

Result<Rect> Dialog::controlRect(int id) const {
    auto found = d->control(id, "controlRect");
    if (!found)
        return found.failure();
    const QRect r = (*found)->widget->geometry();
    // Right and bottom lie one past the last pixel. Example: a geometry at (10, 20) of 100 × 30
    // gives {10, 20, 110, 50}.
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Status Dialog::setControlRect(int id, const Rect& rect) {
    auto found = d->control(id, "setControlRect");
    if (!found)
        return found.failure();
    (*found)->widget->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    if ((*found)->kind == ControlKind::ListBox) {
        (*found)->templateHeight = rect.height();
        d->fitListBoxHeight(**found);
    }
    return {};
}

} // namespace platform::ui
