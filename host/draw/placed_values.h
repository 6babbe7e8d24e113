// Placed values ('V' elements): their display text, colour, drawing, and the updates after a calculation.
#pragma once

#include "host/draw/form_records.h"
#include "host/model/calculation_services.h"
#include "platform/canvas/canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The table kind of a table variable's formula ("#source kind word ...": the integer after the first
// word); 0 when the formula gives none.
int tableKind(std::string_view formel);

// A value in the variable's number format (`WertFormatBilden`): "%W.Dlf" for `VarTyp` 4, 5 and 7, else
// "%1.Dlf" (W `Feldweite`, D `Nachkomma`).
std::string formatWert(const VariableView& variable, double wert);

// The part of a formatted value before its decimal point (all of it without one): the digits the value shows,
// so that a rounding that adds a digit (99.96 with one decimal shows "100.0") moves the point with it.
std::string beforeDecimalPoint(std::string_view formatted);

// True when a variable shows a text rather than a number: `VarTyp` 5 and 7, and `VarTyp` 4 with a
// negative table kind other than -7.
bool isTextValue(const VariableView& variable);

// The unit a value is shown with. A unit written as a short name in braces ("{einhe}") is the unit of the
// form's unit system: the text that variable shows (its first placement), so that one form shows "mm" or
// "inch" by the drive's sections; empty when that variable is missing or shows nothing. Any other unit is
// shown as written.
std::string shownUnit(std::string_view einheit);

// The display text of a placed value and the measuring texts of its alignment (`Buendig` t): `m` is the
// part left of the alignment point, `r` (t = 4 only) the template of the decimals and unit.
struct FormattedValue {
    std::string display;
    std::string m;
    std::string r;
};
FormattedValue formatPlacedValue(const VariableView& variable, int buendig, std::string_view inhalt, double wert,
                                 int status);

// The display colour of a variable's values (1 input, 2 computed, 3 constant, 4 table; 0: the label's own
// colour, for text output) and whether input values carry the input marker.
struct ValueColour {
    int slot = 1;
    bool inputMarker = false;
    bool seriesResult = false;
};
ValueColour valueColour(const VariableView& variable);
// The colour of a display-colour slot (1..5) of the settings.
platform::canvas::Rgb displayColour(int slot);

// The tab rule of a placed value drawn from window x: one stop every `Res` widest characters from `XRef`
// (scrolled), else ten stops of 8 from x; kept in the int range for any `Res` and `XRef`.
struct TabRule {
    std::vector<int> stops;
    int origin = 0;
};
TabRule valueTabRule(const Element& field, int x, int maxCharWidth);

// `VarWrite`: draws the placed value of region n at window point (x, y); `active` marks the field being
// edited. Missing placement: message 161.
void VarWrite(platform::canvas::Canvas& canvas, int x, int y, int n, bool active);

// `PlazierObjAktuell`: formats the value of a placement, stores the display text, draws it at once and sets
// the field's box from the alignment. `frame` also invalidates the marker area right of the field.
void PlazierObjAktuell(ObjNr placement, bool frame = false);
void AllePlazierungenAktualisieren();

// `ListenElementePlazieren`: PlazierObjAktuell for the value fields after label region n.
void ListenElementePlazieren(ObjNr variable, int n);

// `ListenWerteAktualisieren`: copies each value's master (the k-th record of its variable) to the later
// records of the same index and redraws them; sets `DoppelWerte` when it copied anything.
void ListenWerteAktualisieren();

// `ListWerteFuellen`: values i .. j of a list variable become start + (k - i) * step with `Status` 2, starting
// at its record with `Index` i - 1. Never writes past the variable's own records or its `Anzahl`. 1, or 0 when
// that record is missing.
int ListWerteFuellen(ObjNr variable, double start, double step, int i, int j);

// The repaint of placed values as the calculation calls it (install it with installPlacedValueDisplay).
class PlacedValueRepaint final : public PlacedValueDisplay {
public:
    void PlazierObjAktuell(ObjNr placement) override { host::PlazierObjAktuell(placement, true); }
    void AllePlazierungenAktualisieren() override { host::AllePlazierungenAktualisieren(); }
    bool DoppelWerte() const override;
    void ListenWerteAktualisieren() override { host::ListenWerteAktualisieren(); }
};

} // namespace host
