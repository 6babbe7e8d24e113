// Scroll actions of Qt's scroll bars.
#include "platform/ui/scroll_actions.h"

#include <QAbstractSlider>

namespace platform::ui {

// Each line-step, page-step and to-the-end action of the slider maps to the scroll action of the
// same meaning, and a thumb drag (SliderMove) maps to Track.
std::optional<ScrollAction> scrollActionOf(int sliderAction) {
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollAction::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollAction::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollAction::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollAction::PageDown;
    case QAbstractSlider::SliderToMinimum:
        return ScrollAction::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollAction::Bottom;
    case QAbstractSlider::SliderMove:
        return ScrollAction::Track;
    // Any other slider action gives nothing, so the caller puts the bar back without scrolling.
    default:
        return std::nullopt;
    }
}

} // namespace platform::ui
