// Windows virtual-key codes of Qt keys.
#include "platform/ui/virtual_keys.h"

#include <Qt>

namespace platform::ui {

int virtualKeyOfQtKey(int key) {
    // F1–F24 map to 112–135, so F1 gives 112 and F12 gives 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // Qt's codes for the keys A–Z and 0–9 are their ASCII values, which are also their virtual-key
    // codes, so they pass through unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    // Return and Enter both give 13. Going back, 13 gives Key_Return, so Key_Enter does not
    // survive a round trip.
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int qtKeyOfVirtualKey(int virtualKey) {
    if (virtualKey >= 112 && virtualKey <= 135)
        return Qt::Key_F1 + (virtualKey - 112);
    // Lowercase letters are not accepted, only uppercase A–Z and the digits, as virtualKeyOfQtKey
    // produces them.
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    switch (virtualKey) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 32:
        return Qt::Key_Space;
    case 33:
        return Qt::Key_PageUp;
    case 34:
        return Qt::Key_PageDown;
    case 35:
        return Qt::Key_End;
    case 36:
        return Qt::Key_Home;
    case 37:
        return Qt::Key_Left;
    case 38:
        return Qt::Key_Up;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 45:
        return Qt::Key_Insert;
    case 46:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

Qt::KeyboardModifiers qtModifiersOf(int modifiers) {
    // Only Shift, Control and Alt are carried over; other Qt modifiers are dropped in both
    // directions.
    Qt::KeyboardModifiers qt;
    if (modifiers & KeyModifier::Shift)
        qt |= Qt::ShiftModifier;
    if (modifiers & KeyModifier::Control)
        qt |= Qt::ControlModifier;
    if (modifiers & KeyModifier::Alt)
        qt |= Qt::AltModifier;
    return qt;
}

int modifiersOf(Qt::KeyboardModifiers qt) {
    int m = KeyModifier::None;
    if (qt & Qt::ShiftModifier)
        m |= KeyModifier::Shift;
    if (qt & Qt::ControlModifier)
        m |= KeyModifier::Control;
    if (qt & Qt::AltModifier)
        m |= KeyModifier::Alt;
    return m;
}

} // namespace platform::ui
