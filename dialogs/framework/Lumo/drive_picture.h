// The drive pictures in the frame of a page: the sample of a layout and the computed drive, drawn to scale with
// an isotropic mapping into the frame's client area.
#pragma once

#include "dialogs/framework/Lumo/laengen_daten.h"

namespace platform::canvas {
class Canvas;
}

namespace lumo {

// Device coordinate of a drawing value times the scale: rounded to tenths, then to a whole number, each step half
// away from zero as told by the sign of the value's whole part (so -0.7 becomes 0).
int RundenZweiStufig(double v);

// The frame's client area in pixels.
struct Rahmen {
    int breite = 0;
    int hoehe = 0;
};

// The sample of layout 0 (two pulleys), 1 (inside idler) or any other (back-side idler).
void SkizzeZeichnen(platform::canvas::Canvas& canvas, Rahmen rahmen, int layout);

// The computed drive: circles and labels always, the spans only after a successful calculation. `geo` holds the
// spans of the last length evaluation.
void ResultatBildZeichnen(platform::canvas::Canvas& canvas, Rahmen rahmen, const LaengenDaten& daten,
                          const TriebGeometrie& geo);

} // namespace lumo
