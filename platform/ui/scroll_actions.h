// The scroll action of a Qt scroll bar's slider action, for the dialogs' scroll bars and the scrolled views.
#pragma once

#include "platform/ui/dialog.h"

#include <optional>

namespace platform::ui {

// The scroll action of a QAbstractSlider::SliderAction; nothing for an action that scrolls nothing.
std::optional<ScrollAction> scrollActionOf(int sliderAction);

} // namespace platform::ui
