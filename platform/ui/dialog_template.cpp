// Dialog templates and the mapping of dialog units to pixels.
#include "platform/ui/dialog_template.h"

#include <QString>

#include <cmath>

namespace platform::ui {

// Searches in template order, so when two controls share an id the first one listed wins.
const ControlTemplate* DialogTemplate::control(int id) const {
    for (const auto& c : controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

BaseUnits baseUnitsFor(const DialogFont& font) {
    // A point size of zero or less counts as 8, giving scale 1. At 10 points the scale is 1.25, so
    // "MS Sans Serif" 10 gives 1.875 x 2.03125 pixels per unit.
    const double scale = font.pointSize > 0 ? font.pointSize / 8.0 : 1.0;
    // The face compares without regard to case, so "system" also gets the square 2 x 2 units.
    if (QString::fromStdString(font.face).compare("System", Qt::CaseInsensitive) == 0)
        return {2.0 * scale, 2.0 * scale};
    return {1.5 * scale, 1.625 * scale};
}

int unitsToPixelsX(const BaseUnits& units, int dialogUnits) {
    return static_cast<int>(std::lround(dialogUnits * units.xPixelsPerUnit));
}

int unitsToPixelsY(const BaseUnits& units, int dialogUnits) {
    return static_cast<int>(std::lround(dialogUnits * units.yPixelsPerUnit));
}

Rect dialogUnitsToPixels(const BaseUnits& units, int x, int y, int width, int height) {
    // At 1.5 pixels per unit, a control at x 1 of width 1 spans lround(1.5)=2 to lround(3.0)=3. A
    // neighbour at x 2 then starts at 3, where this one ends.
    return {unitsToPixelsX(units, x), unitsToPixelsY(units, y), unitsToPixelsX(units, x + width),
            unitsToPixelsY(units, y + height)};
}

} // namespace platform::ui
