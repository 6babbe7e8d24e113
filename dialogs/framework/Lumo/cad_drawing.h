// The drive as a CAD-Script drawing for the form's graphic region: pulleys and idler as circles with their
// numbers, the belt's free spans as lines; numbers in fixed notation with six decimals, CR LF line ends.
#pragma once

#include "dialogs/framework/Lumo/geometry.h"

#include <string>

namespace lumo {

// What the drawing shows: the layout, the diameters and positions, whether the calculation succeeded, and the
// spans its last length evaluation left.
struct CadTrieb {
    int iTyp = 0;
    double d1 = 0, d2 = 0, dS = 0;
    double a = 0, x = 0, y = 0;
    bool berechnet = false;
    TriebGeometrie geometrie;
};

// The whole file: the header alone when the calculation failed, the layout is not 0, 1 or 2, or a value is not
// finite; else the window, circles, labels and spans.
std::string CadScriptText(const CadTrieb& trieb);

// One label: its size, its text at (x, y) and a cross two units long through the point.
std::string CadBeschriftung(double x, double y, double h, const std::string& text);

} // namespace lumo
