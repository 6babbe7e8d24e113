// Windows virtual-key codes of Qt keys, as key filters, accelerators and views receive them.
#pragma once

namespace platform::ui {

// The virtual key of a Qt key (F1-F24, letters, digits, editing and cursor keys); 0 when it has none.
int virtualKeyOfQtKey(int qtKey);

} // namespace platform::ui
