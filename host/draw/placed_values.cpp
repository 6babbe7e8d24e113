// Placed values: formatting, colours, drawing and the updates after a calculation.
#include "host/draw/placed_values.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/picture_files.h"
#include "host/draw/text_objects.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <cctype>
#include <unordered_map>
#include <vector>

namespace host {
namespace {

using namespace platform::canvas;

constexpr std::string_view kNoValue = "********";

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view skipBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

// Whether a placed value has nothing to give: a number without status, or a text that is the mark of none.
bool givesNoValue(const Placement& placement, const VariableView& variable) {
    if (isTextValue(variable)) {
        const size_t first = placement.Inhalt.find_first_not_of(' ');
        const size_t last = placement.Inhalt.find_last_not_of(' ');
        return first != std::string::npos && placement.Inhalt.substr(first, last - first + 1) == kNoValue;
    }
    ValueRecord value;
    return readValue(placement.WertObj, value) && value.Status == 0;
}

std::string textObjError(ObjNr nr) { return platform::formatC("ERR. TextObj:%ld.", static_cast<long>(nr)); }

Rgb textColour(const VariableView& variable, const TextRecord& label) {
    const ValueColour colour = valueColour(variable);
    return colour.slot == 0 ? Rgb::fromPacked(static_cast<std::uint32_t>(label.Color)) : displayColour(colour.slot);
}

} // namespace

// With a nonzero `Res` there is a single stop `Res` widest characters to the right, measured from
// `XRef` less the horizontal scroll. For example, `Res` 6, `maxCharWidth` 9, `XRef` 200 and
// `ScrollX` 30 give a stop at 54 and an origin at 170. The product is widened before clamping, so
// it cannot overflow int.
TabRule valueTabRule(const Element& field, int x, int maxCharWidth) {
    if (field.Res != 0)
        return {{clampedSum(0, 1LL * field.Res * maxCharWidth)}, clampedSum(field.XRef, -1LL * formPages().ScrollX)};
    return {tabStops(8), x};
}

// The first character (the '#') is skipped whatever it is, then the first word, then the blanks.
// For example, "#src -3 x" reaches "-3 x" and gives -3. An empty formula, or one with nothing
// numeric after the word, gives 0.
int tableKind(std::string_view formel) {
    if (formel.empty())
        return 0;
    std::string_view rest = skipBlanks(formel.substr(1));
    while (!rest.empty() && !isBlank(rest.front()))
        rest.remove_prefix(1);
    rest = skipBlanks(rest);
    if (rest.empty() ||
        !(std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '-' || rest.front() == '+'))
        return 0;
    return platform::atoiC(rest);
}

// Only the wide types pad to `Feldweite`; all others use width 1, so they never pad. For example,
// `Feldweite` 8 and `Nachkomma` 2 turn 3.14159 into "    3.14".
std::string formatWert(const VariableView& v, double wert) {
    const bool wide = v.VarTyp == 4 || v.VarTyp == 5 || v.VarTyp == 7;
    return platform::formatC("%*.*f", wide ? v.Feldweite : 1, v.Nachkomma, wert);
}

// When there is no '.', find gives npos and substr(0, npos) keeps the whole text.
std::string beforeDecimalPoint(std::string_view formatted) {
    return std::string(formatted.substr(0, formatted.find('.')));
}

// `VarTyp` 5 and 7 are text whatever their formula; type 4 depends on the table kind, so -8 is
// text while -7 is not.
bool isTextValue(const VariableView& v) {
    if (v.VarTyp == 5 || v.VarTyp == 7)
        return true;
    if (v.VarTyp != 4)
        return false;
    const int kind = tableKind(v.Formel);
    return kind < 0 && kind != -7;
}

// Fewer than three characters, or no braces at both ends, returns the unit unchanged, so "{}" is
// shown as written. Otherwise the name is looked up in the `Kurz` field, and the first placement
// found for it supplies the text.
std::string shownUnit(std::string_view einheit) {
    if (einheit.size() < 3 || einheit.front() != '{' || einheit.back() != '}')
        return std::string(einheit);
    const std::string kurz(einheit.substr(1, einheit.size() - 2));
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    const ObjNr variable = store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(kurz));
    if (variable == 0)
        return {};
    const ObjNr placement = store.FindObjekt(tables.Plazierung, 0, "VarObj", FieldValue(variable));
    Placement shown;
    if (placement == 0 || !readPlacement(placement, shown))
        return {};
    std::string unit = shown.Inhalt;
    // When the text is all spaces, find_first_not_of gives npos, so this erase clears everything
    // and the next erase (npos + 1 = 0) does nothing.
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    return unit;
}

// The measuring texts exist so that PlazierObjAktuell can place the alignment point. For example,
// with t 3, "12.50" and unit "mm", display is "12.50 mm" and m is "12".
FormattedValue formatPlacedValue(const VariableView& v, int t, std::string_view inhalt, double wert, int status) {
    FormattedValue out;
    if (isTextValue(v)) {
        // A negative `Feldweite` is treated as 0 and gives an empty text.
        out.display = std::string(inhalt.substr(0, static_cast<std::size_t>(std::max(0, v.Feldweite))));
        out.m = out.display;
        return out;
    }
    const std::string einheit = shownUnit(v.Einheit);
    // For t 4 the unit follows a tab, so it lands on the field's tab stop rather than right after
    // the digits.
    const std::string unit = einheit.empty() ? std::string() : (t == 4 ? " \t" : " ") + einheit;
    // `Status` 0 shows the asterisks with the unit; m holds only the asterisks, so the alignment
    // point falls after them.
    if (status == 0) {
        out.display = std::string(kNoValue) + unit;
        out.m = std::string(kNoValue);
        return out;
    }
    out.display = formatWert(v, wert) + unit;
    if (t == 2)
        out.m = formatWert(v, wert);
    else if (t == 3 || t == 4)
        out.m = beforeDecimalPoint(formatWert(v, wert));
    else
        out.m = out.display;
    // The template has one '0' per decimal, clamped to 0..13, then the tabbed unit. For example,
    // `Nachkomma` 2 and "mm" give "00 \tmm". It is only built when there is a value.
    if (t == 4)
        out.r = std::string("0000000000000").substr(0, static_cast<std::size_t>(std::clamp(v.Nachkomma, 0, 13))) +
                " \t" + einheit;
    return out;
}

// One colour rule for drawing and repainting: a table kind of -7 or below is a value from a table (colour 4),
// -6 .. -2 a computed or series value (colour 2), -1 an input.
ValueColour valueColour(const VariableView& v) {
    // Types 2, 3 and 7 have fixed slots, and 0, 1, 5 and 6 are inputs with the marker.
    switch (v.VarTyp) {
    case 2:
        return {2};
    case 3:
        return {3};
    case 7:
        return {0};
    case 0:
    case 1:
    case 5:
    case 6:
        return {1, true};
    default:
        break;
    }
    // Every other type is decided by its table kind. A kind of 0 or above, like one below -6,
    // falls to the table colour 4; only -6 sets `seriesResult`.
    const int kind = tableKind(v.Formel);
    if (kind == -1)
        return {1, true};
    if (kind <= -2 && kind >= -6)
        return {2, false, kind == -6};
    return {4};
}

// Slot 5, and any slot outside 1..4, gives the background colour. PlazierObjAktuell uses slot 5 as
// the opaque background behind redrawn values.
Rgb displayColour(int slot) {
    const Parameter& p = parameter();
    const Colour& f = slot == 1   ? p.FarbeEingabe
                      : slot == 2 ? p.FarbeAusgabe
                      : slot == 3 ? p.FarbeKonstante
                      : slot == 4 ? p.FarbeTabelle
                                  : p.FarbeHintergrund;
    return {std::uint8_t(f.rot), std::uint8_t(f.gruen), std::uint8_t(f.blau)};
}

// A missing placement ends the drawing with insufficientMemory. The element is used even when its
// read fails. A missing label ends the drawing with a drawing error naming the text object.
void VarWrite(Canvas& canvas, int x, int y, int n, bool active) {
    FormPages& pages = formPages();
    Placement placement;
    if (!readPlacement(placementOfRegion(n), placement))
        return insufficientMemory();
    Element field;
    readElement(placement.PicObj, field);
    TextRecord label;
    if (!readText(placement.TextObj, label))
        return drawingError(textObjError(placement.TextObj), "Vorx 1 VarWrite");

    // The label frame of the editing grid is window-only: its region is in window coordinates.
    if (pages.RasterWeite == 8 && placement.TextNr != -1 && !pages.SeitenModus)
        canvas.frameRect(pages.regions.at(placement.TextNr), Brush::solid({0, 0, 0}));

    // The label font is selected before measuring, so the metrics and the tab rule match the text
    // that is drawn.
    canvas.selectFont(correctedFont(label.font));
    const TextMetrics metrics = canvas.textMetrics();
    const TabRule rule = valueTabRule(field, x, metrics.maxCharWidth);
    // The extent is taken from the stored text even when a blank is drawn, so the marker frame
    // still covers the field on paper.
    const Size size = canvas.tabbedTextExtent(placement.Inhalt, rule.stops);

    VariableView variable;
    const bool known = readVariable(placement.VarObj, variable);
    // The screen marks a field without a value with asterisks; on paper such a field stays blank, so that a
    // value that does not apply to the drive is not printed as a figure that did not fit.
    const bool blank = pages.aufPapier() && known && givesNoValue(placement, variable);
    const std::string shown = blank ? std::string() : placement.Inhalt;
    const ValueColour colour = known ? valueColour(variable) : ValueColour{0};
    // Paper has no input frames: an input value is followed by its printed mark instead.
    bool marker = colour.inputMarker && !pages.aufPapier();
    // Outside page mode, a series result whose result file the calculation reports with number 1
    // opens the result browser and gets the marker.
    if (colour.seriesResult && !pages.SeitenModus) {
        std::string file;
        int number = 0;
        if (common::installed<CalculationServices>().GetSeriesResultFile(variable.nr, file, number) == 1 &&
            number == 1) {
            formWindow().showResultBrowser(variable.nr, 0);
            marker = true;
        }
    }
    // The frame bitmap is stretched over the text extent. The edited or active field always gets
    // the active frame; other inputs get a frame only when `EingabeKnopf` is set.
    if (marker) {
        const Rect dest{x, y, clampedSum(x, size.cx), clampedSum(y, size.cy)};
        if (active || n == pages.editedRegion)
            canvas.stretchBitmap(dest, programBitmap("AktiveVarRahmen"));
        else if (parameter().EingabeKnopf != 0)
            canvas.stretchBitmap(dest, programBitmap("EingabeVarRahmen"));
    }
    // The transparent mode lets the frame bitmap show through under the text.
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor(known && !pages.inSchwarz() ? textColour(variable, label) : Rgb{0, 0, 0});
    if (!blank && pages.TextOhneTabs)
        canvas.textOut(x, y, shown);
    else if (!blank)
        canvas.tabbedTextOut(x, y, shown, rule.stops, rule.origin);
    // On paper a `VarTyp` 0 value gets a 20 by 20 picture ANDed one pixel right of its text,
    // measured without tab stops. When that picture cannot be drawn, nothing is put in its place.
    if (pages.aufPapier() && known && variable.VarTyp == 0) {
        const int left = clampedSum(x + 1LL, canvas.tabbedTextExtent(shown, {}).cx);
        BildDateiZeichnen(canvas, "d_emanue.bmp", {left, y, clampedSum(left, 20), clampedSum(y, 20)}, RasterOp::And);
    }
}

// Any missing link or failed read returns without drawing or messages. The display text is written
// back only when it changed, so an unchanged value causes no store write.
void PlazierObjAktuell(ObjNr nr, bool frame) {
    FormPages& pages = formPages();
    Placement placement;
    VariableView variable;
    ValueRecord value;
    Element field;
    if (!readPlacement(nr, placement) || placement.WertObj == 0 || placement.VarObj == 0 || placement.TextObj == 0 ||
        placement.PicObj == 0 || !readVariable(placement.VarObj, variable) || !readValue(placement.WertObj, value) ||
        !readElement(placement.PicObj, field))
        return;

    const int t = field.Buendig;
    const FormattedValue text = formatPlacedValue(variable, t, placement.Inhalt, value.Wert, value.Status);
    if (text.display != placement.Inhalt) {
        placement.Inhalt = text.display;
        writePlacement(placement);
    }

    TextRecord label;
    if (!readText(placement.TextObj, label))
        return drawingError(textObjError(placement.TextObj), "Vorx 1 PlazierObjAktuell");

    // An empty region is reported with message 165, and the field's stored box, converted to the
    // window, is used instead.
    Rect old = pages.regions.at(placement.RgnNr);
    if (old == Rect{}) {
        ShowError(programText(165, "Region error"), "1");
        old = toWindow(field.rect());
    }
    // Adding the scroll converts the window top into form coordinates, which is the space the
    // field box is kept in.
    const int formY1 = clampedSum(old.top, pages.ScrollY);

    Canvas& canvas = windowCanvas();
    canvas.selectFont(correctedFont(label.font));
    const int maxCharWidth = canvas.textMetrics().maxCharWidth;
    // Measuring uses a rule with origin 0, so the widths do not depend on where the field is
    // drawn.
    const TabRule measureRule = valueTabRule(field, 0, maxCharWidth);
    const Size size = measuredOrMinimum(canvas.tabbedTextExtent(text.display, measureRule.stops));
    const int widthM = canvas.tabbedTextExtent(text.m, measureRule.stops).cx;

    int x1 = field.XRef;
    int x2 = clampedSum(field.XRef, size.cx);
    int height = size.cy;
    // `Buendig` chooses the anchor at `XRef`: 0 starts there, 1 ends there, and 2 and 3 end m
    // there. For example, with t 3, `XRef` 100, an m 14 wide and a display 60 wide, the box runs
    // from 86 to 146. 4 also ends m there but ends the box after the template r; any other value
    // keeps the old left edge.
    switch (t) {
    case 0:
        break;
    case 1:
        x1 = clampedSum(field.XRef, -1LL * size.cx);
        x2 = field.XRef;
        break;
    case 2:
    case 3:
        x1 = clampedSum(field.XRef, -1LL * widthM);
        x2 = clampedSum(x1, size.cx);
        break;
    case 4: {
        x1 = clampedSum(field.XRef, -1LL * widthM);
        const std::vector<int> stop{clampedSum(0, 1LL * field.Res * maxCharWidth)};
        x2 = clampedSum(field.XRef, canvas.tabbedTextExtent(text.r, stop).cx);
        height = measuredOrMinimum(canvas.tabbedTextExtent(text.m, measureRule.stops)).cy;
        break;
    }
    default:
        x1 = clampedSum(old.left, pages.ScrollX);
        x2 = clampedSum(x1, size.cx);
        break;
    }
    const Rect box{x1, formY1, x2, clampedSum(formY1, height)};
    const Rect windowBox = toWindow(box);

    // The opaque background paints over the old text at once, and invalidating the old region lets
    // the next repaint clear any part the new box does not cover.
    canvas.setBkColor(displayColour(5));
    canvas.setBkMode(BkMode::Opaque);
    canvas.setTextColor(textColour(variable, label));
    formWindow().invalidate(old);
    const TabRule drawRule = valueTabRule(field, windowBox.left, maxCharWidth);
    canvas.tabbedTextOut(windowBox.left, windowBox.top, text.display, drawRule.stops, drawRule.origin);
    // The area invalidated here is 21 by 20, right of the old region, where the marker picture
    // sits.
    if (frame)
        formWindow().invalidate({old.right, old.top, clampedSum(old.right, 21), clampedSum(old.top, 20)});

    // The region keeps the window box, and the element keeps the form box; the element is written
    // only when its box moved.
    pages.regions.set(placement.RgnNr, windowBox);
    if (field.rect() != box) {
        field.x1 = box.left;
        field.y1 = box.top;
        field.x2 = box.right;
        field.y2 = box.bottom;
        writeElement(field);
    }
}

// The numbers are gathered first, so the walk over the table is finished before PlazierObjAktuell
// writes placements and elements.
void AllePlazierungenAktualisieren() {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Plazierung;
    std::vector<ObjNr> all;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr))
        all.push_back(nr);
    for (ObjNr nr : all)
        PlazierObjAktuell(nr);
}

// A `VarTyp` 6 variable has one value field and every other variable has `Anzahl`, in regions n +
// 1 .. n + k. A missing placement reports insufficientMemory and leaves the later fields as they
// are.
void ListenElementePlazieren(ObjNr variableNr, int n) {
    VariableView variable;
    if (!readVariable(variableNr, variable))
        return;
    const int k = variable.VarTyp == 6 ? 1 : variable.Anzahl;
    for (int region = n + 1; region <= n + k; ++region) {
        const ObjNr placement = placementOfRegion(region);
        if (placement == 0)
            return insufficientMemory();
        PlazierObjAktuell(placement);
    }
}

// The flag is cleared first, so it tells only whether this run copied something.
void ListenWerteAktualisieren() {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    FormPages& pages = formPages();
    pages.DoppelWerte = false;

    // The records are grouped in table order, so the master of index k is the k-th record of its
    // variable.
    std::unordered_map<ObjNr, std::vector<ValueRecord>> byVariable;
    for (ObjNr nr = store.NextObjekt(tables.VarWert, 0); nr != 0; nr = store.NextObjekt(tables.VarWert, nr)) {
        ValueRecord value;
        if (readValue(nr, value))
            byVariable[value.VarObj].push_back(value);
    }
    std::unordered_map<ObjNr, ObjNr> placementOfValue;
    for (ObjNr nr = store.NextObjekt(tables.Plazierung, 0); nr != 0; nr = store.NextObjekt(tables.Plazierung, nr)) {
        std::int32_t wertObj = 0;
        // try_emplace keeps the first placement found for a value, as shownUnit does for its
        // variable.
        if (store.getInt(tables.Plazierung, nr, "WertObj", wertObj))
            placementOfValue.try_emplace(wertObj, nr);
    }

    for (ObjNr v = store.NextObjekt(tables.Variable, 0); v != 0; v = store.NextObjekt(tables.Variable, v)) {
        std::int32_t anzahl = 0;
        // A variable whose `Anzahl` cannot be read keeps 0, and none of its records are copied.
        store.getInt(tables.Variable, v, "Anzahl", anzahl);
        auto found = byVariable.find(v);
        if (found == byVariable.end())
            continue;
        std::vector<ValueRecord>& records = found->second;
        // For example, with `Anzahl` 2 and records of `Index` 0, 1, 0, 1, the third record gets
        // the first one's value and the fourth gets the second's.
        for (int k = 0; k < anzahl && k < static_cast<int>(records.size()); ++k) {
            const ValueRecord& master = records[static_cast<std::size_t>(k)];
            const auto masterPlacement = placementOfValue.find(master.nr);
            for (std::size_t j = static_cast<std::size_t>(k) + 1; j < records.size(); ++j) {
                ValueRecord& copy = records[j];
                if (copy.Index != k)
                    continue;
                copy.Wert = master.Wert;
                copy.Status = master.Status;
                writeValue(copy);
                pages.DoppelWerte = true;
                const auto placed = placementOfValue.find(copy.nr);
                if (placed == placementOfValue.end())
                    continue;
                // The copied field takes the master's text and its `Blau` before the redraw. The
                // redraw formats the text again from the copied value.
                if (masterPlacement != placementOfValue.end()) {
                    Placement from, to;
                    Element fromField, toField;
                    if (readPlacement(masterPlacement->second, from) && readPlacement(placed->second, to)) {
                        to.Inhalt = from.Inhalt;
                        writePlacement(to);
                        if (readElement(from.PicObj, fromField) && readElement(to.PicObj, toField)) {
                            toField.Blau = fromField.Blau;
                            writeElement(toField);
                        }
                    }
                }
                PlazierObjAktuell(placed->second);
            }
        }
    }
}

// The variable is read for its `Anzahl` only. The search walks the whole value table from the
// variable's first record until it finds that variable's record with `Index` i - 1, the zero-based
// slot of value i.
int ListWerteFuellen(ObjNr variableNr, double start, double step, int i, int j) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().VarWert;
    VariableView variable;
    readVariable(variableNr, variable);

    ObjNr nr = store.FindObjekt(table, 0, "VarObj", FieldValue(std::int32_t(variableNr)));
    ValueRecord value;
    while (nr != 0 && !(readValue(nr, value) && value.VarObj == variableNr && value.Index == i - 1))
        nr = store.NextObjekt(table, nr);
    if (nr == 0)
        return 0;

    // The list ends at the variable's last value: the walk never runs into the next variable's records.
    const int last = std::min(j, std::max(variable.Anzahl, 1));
    // The values are taken as the records that follow in table order. For example, start 10, step
    // 2.5, i 2 and j 4 write 10, 12.5 and 15. If i is past the last value, nothing is written and
    // the result is still 1.
    for (int k = i; k <= last && nr != 0; ++k) {
        if (!readValue(nr, value) || value.VarObj != variableNr)
            break;
        value.Wert = start + (k - i) * step;
        value.Status = 2;
        writeValue(value);
        // Each written value is redrawn through the placement that shows it, when it has one.
        const ObjNr placement = store.FindObjekt(formTables().Plazierung, 0, "WertObj", FieldValue(std::int32_t(nr)));
        if (placement != 0)
            PlazierObjAktuell(placement);
        nr = store.NextObjekt(table, nr);
    }
    return 1;
}

// This is the flag left by the last ListenWerteAktualisieren.
bool PlacedValueRepaint::DoppelWerte() const { return formPages().DoppelWerte; }

} // namespace host
