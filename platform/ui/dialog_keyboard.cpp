// The keyboard in a dialog as Windows hands know it: Tab order in template order, one tab stop per radio group,
// the first focus, and the mnemonics of labels.
#include "platform/ui/dialog_internal.h"

#include <QAbstractButton>
#include <QLabel>

namespace platform::ui {
namespace {

// Statics, pictures, frames and group boxes are the only kinds that never take input; every other
// kind counts as input, so Tab, the first focus and mnemonic buddies skip just these four.
bool isInputKind(ControlKind kind) {
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::Picture:
    case ControlKind::Frame:
    case ControlKind::GroupBox:
        return false;
    default:
        return true;
    }
}

// Only firstFocus skips read-only edits; Tab still stops on them. The state is read from the edit
// widget's Qt "readOnly" property.
bool isReadOnlyEdit(const Control& control) {
    if (control.kind != ControlKind::Edit)
        return false;
    return control.widget->property("readOnly").toBool();
}

// A "&&" pair is an escaped ampersand and is skipped whole, so "Save && &Exit" finds its mark only
// at "&E". A lone '&' at the very end has no character to mark and counts as none.
bool hasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return true;
        ++i;
    }
    return false;
}

} // namespace

// isVisibleTo(window) is used rather than isVisible, so a control already counts as shown while
// its window is still hidden, e.g. while the first focus is picked before the dialog appears.
bool takesFocus(const Control& control) {
    if (!isInputKind(control.kind) || !control.widget)
        return false;
    const QWidget* window = control.widget->window();
    return control.widget->isEnabled() && control.widget->isVisibleTo(window);
}

std::vector<Control*> Dialog::Impl::radioGroupMembers(int group) const {
    std::vector<Control*> members;
    for (const auto& c : controls)
        if (c->kind == ControlKind::RadioButton && c->radioGroup == group)
            members.push_back(c.get());
    return members;
}

// With three focusable buttons and the second checked, this returns the second. With none checked,
// it returns the first that takes focus. With none focusable, it returns nullptr. Buttons that
// cannot take focus are never chosen, even when checked.
Control* Dialog::Impl::radioTabStop(int group) const {
    Control* first = nullptr;
    for (Control* c : radioGroupMembers(group)) {
        if (!takesFocus(*c))
            continue;
        if (static_cast<QAbstractButton*>(c->widget)->isChecked())
            return c;
        if (!first)
            first = c;
    }
    return first;
}

// A radio button hands over to its group's tab stop, so the first focus lands on the checked
// button of the group rather than simply on its first member.
Control* Dialog::Impl::firstFocus() const {
    for (const auto& c : controls) {
        if (!takesFocus(*c) || isReadOnlyEdit(*c))
            continue;
        if (c->kind == ControlKind::RadioButton)
            return radioTabStop(c->radioGroup);
        return c.get();
    }
    return nullptr;
}

// A label's buddy is the next control after it of an input kind, whether or not that control is
// enabled or shown. A label with no input control after it gets no buddy.
void Dialog::Impl::setMnemonicBuddies() {
    for (size_t i = 0; i < controls.size(); ++i) {
        Control& c = *controls[i];
        auto* label = qobject_cast<QLabel*>(c.widget);
        if (!label || c.kind != ControlKind::Static || !hasMnemonic(c.toQt(c.text)))
            continue;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (!isInputKind(controls[j]->kind))
                continue;
            label->setBuddy(controls[j]->widget);
            label->setText(c.toQt(c.text));
            break;
        }
    }
}

// A detached window falls back to Qt's own order. Otherwise the current control is the first in
// template order whose widget is, or contains, the focus widget.
bool DialogWindow::focusNextPrevChild(bool next) {
    if (!impl_)
        return QDialog::focusNextPrevChild(next);
    const auto& controls = impl_->controls;
    const int count = static_cast<int>(controls.size());
    const QWidget* focus = focusWidget();
    int current = -1;
    for (int i = 0; i < count && current < 0; ++i) {
        const QWidget* w = controls[static_cast<size_t>(i)]->widget;
        if (focus && (w == focus || w->isAncestorOf(focus)))
            current = i;
    }
    const Control* from = current >= 0 ? controls[static_cast<size_t>(current)].get() : nullptr;
    const int step = next ? 1 : -1;
    // With no focused control, the walk starts just before the first control for Tab, or just
    // after the last one for Shift+Tab.
    const int start = current >= 0 ? current : (next ? -1 : count);
    for (int n = 1; n <= count; ++n) {
        // The index wraps both ways. With count 5, start 4, step +1 and n 1, the index is 0. With
        // start 0, step -1 and n 1, it is (-1 % 5 + 5) % 5 = 4.
        Control& c = *controls[static_cast<size_t>(((start + step * n) % count + count) % count)];
        if (!takesFocus(c))
            continue;
        if (c.kind == ControlKind::RadioButton) {
            if (from && from->kind == ControlKind::RadioButton && from->radioGroup == c.radioGroup)
                continue; // the group is one tab stop
            // Entering a group from outside stops only at its tab stop, so the focus lands on the
            // checked button, or on the first focusable one when none is checked.
            if (impl_->radioTabStop(c.radioGroup) != &c)
                continue;
        }
        c.widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // No control takes focus: the focus stays where it is and Qt is told nothing moved.
    return false;
}

} // namespace platform::ui
