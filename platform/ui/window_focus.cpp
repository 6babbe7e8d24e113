// Handing the keyboard focus to a window of the program.
#include "platform/ui/window_focus.h"

#include <QWidget>

namespace platform::ui {

Status focusWindow(const Window& window) {
    QWidget* widget = window.qtWidget();
    if (!widget)
        return Error{"focusWindow: the window has no widget"};
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return {};
}

} // namespace platform::ui
