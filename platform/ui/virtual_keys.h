// Windows virtual-key codes of Qt keys, as key filters, accelerators and views receive them.
#pragma once

#include <Qt>

namespace platform::ui {

// The modifier bits of keys, accelerators and key handlers.
namespace KeyModifier {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Control = 2;
inline constexpr int Alt = 4;
} // namespace KeyModifier

// The virtual key of a Qt key (F1-F24, letters, digits, editing and cursor keys); 0 when it has none.
int virtualKeyOfQtKey(int qtKey);
// The Qt key of a virtual key (the keys virtualKeyOfQtKey knows); Qt::Key_unknown when it has none.
int qtKeyOfVirtualKey(int virtualKey);
// The Qt modifiers of KeyModifier bits, and the KeyModifier bits of Qt modifiers.
Qt::KeyboardModifiers qtModifiersOf(int modifiers);
int modifiersOf(Qt::KeyboardModifiers qt);

} // namespace platform::ui
