// The belt-length geometry: belt length from the centre distance and back for two pulleys, with or without an
// idler inside the loop or on the belt's back, the idler's position check and the spans the pictures draw.
#pragma once

namespace lumo {

// The constant of every routine (not the full double value).
inline constexpr double kPi = 3.141592654;

// Result codes of the routines.
enum Ergebnis {
    kOk = 0,
    kUeberlappung = 1,   // two circles overlap or touch
    kZuKurzOderLage = 2, // two pulleys: length below the shortest; idler: it does not reach into the belt's path
    kUeberSpann = 3,     // the idler reaches across the other free span
    kNichtZwischen = 4,  // a back-side idler not strictly between the pulley centres
    kZuKurz = 5,         // with an idler: no centre distance of the search range gives the length
    kKeineKonvergenz = 6,
};

enum class Rolle { Innen, Ruecken }; // idler inside the loop, or pressing on the belt's back

struct Punkt {
    double x = 0;
    double y = 0;
};

// A straight span: start point, direction in degrees, length.
struct Spann {
    Punkt start;
    double richtung = 0;
    double laenge = 0;
    Punkt ende() const;
};

// What the last length evaluation leaves for the pictures.
struct TriebGeometrie {
    // Two pulleys: half the wrap angle on pulley 1 (degrees) and the length of each free span.
    double halberUmschlingungswinkel = 0;
    double spannLaenge = 0;
    // With an idler: the free span from pulley 1 to pulley 2 (T1, d12, t12), the span from pulley 2 towards the
    // idler (T2, d2, t2) and the span from the idler towards pulley 1 (TS, d1, t1).
    Spann frei;
    Spann rolleZuScheibe2;
    Spann rolleZuScheibe1;
};

// A routine's result: its code and value (length or centre distance; 0 when the code is not kOk).
struct LaengenErgebnis {
    int code = kOk;
    double wert = 0;
};

// Angles brought into 0..360 degrees / 0..2pi: each correction made at most once.
double WinkelNormierenGrad(double radians);
double WinkelNormierenRad(double radians);

// Length and direction (degrees) of the segment from (x1, y1) to (x2, y2). The direction is taken from the slope
// (factor 57.29577866666166), turned by 180 degrees when the segment runs from right to left; a zero-length
// segment has direction 0.
struct Strecke {
    double laenge = 0;
    double richtung = 0;
};
Strecke StreckeUndRichtung(double x1, double y1, double x2, double y2);

// Two pulleys of diameters d1, d2 at centre distance c. Code 1 when they overlap or touch.
LaengenErgebnis RiemenLaengeZweiScheiben(double d1, double d2, double c, TriebGeometrie& geo);
// The centre distance of two pulleys of radii r1, r2 for belt length l. Code 2 when l is below the shortest
// length, 6 when the iteration fails.
LaengenErgebnis AchsabstandZweiScheiben(double l, double r1, double r2, TriebGeometrie& geo);

enum class LagePruefung { Aus, An };
// Radii r1, r2, rS, pulley 2 at (c, 0), idler at (x, y); y < 0 mirrors the layout. With the check on, a code of
// RollenLagePruefen other than 0 is returned and `geo` is left alone.
LaengenErgebnis RiemenLaengeMitRolle(double r1, double r2, double rS, double c, double x, double y, Rolle rolle,
                                     LagePruefung pruefung, TriebGeometrie& geo);
// The centre distance for belt length l with the idler at (x, y), y >= 0. A reported centre distance always
// gives l back within a tolerance; a length that no centre distance of the search range gives is code 5.
LaengenErgebnis AchsabstandMitRolle(double r1, double r2, double rS, double l, double x, double y, Rolle rolle,
                                    TriebGeometrie& geo);
// Codes 0 to 4 (y taken as given, >= 0).
int RollenLagePruefen(double r1, double r2, double rS, double c, double x, double y, Rolle rolle);

} // namespace lumo
