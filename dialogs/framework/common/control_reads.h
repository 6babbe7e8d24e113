// What a framework dialog reads from its controls, with the value a missing control gives.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

namespace dialogs::framework {

inline bool isChecked(const platform::ui::Dialog& dialog, int id) {
    const auto checked = dialog.isChecked(id);
    return checked && *checked;
}

inline std::string textOf(const platform::ui::Dialog& dialog, int id) {
    auto text = dialog.text(id);
    return text ? *text : std::string();
}

// -1 when nothing is selected.
inline int selectionOf(const platform::ui::Dialog& dialog, int id) {
    const auto selection = dialog.currentSelection(id);
    return selection ? *selection : -1;
}

} // namespace dialogs::framework
