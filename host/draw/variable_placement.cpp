// Value records of new variables, placing a variable on the form and removing a placement.
#include "host/draw/variable_placement.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/element_bounds.h"
#include "host/model/form_links.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <cctype>
#include <string>
#include <vector>

namespace host {
namespace {

using namespace platform::canvas;

// The field width of a new table variable: the program's usual field width.
constexpr int kTableFieldWidth = 10;

// The count of a list formula ("&n", read as a character and an integer); 0 when there is none.
int listCount(std::string_view formel) {
    // "&5" gives 5; a shorter formula gives 0.
    if (formel.size() < 2)
        return 0;
    return platform::atoiC(formel.substr(1));
}

// The number of consecutive value fields after label region n that belong to `variable`.
int valueFieldsAfter(int n, ObjNr variable) {
    // A label at region 7 with fields of the variable at 8 and 9 and another element at 10 gives
    // 2; the walk also stops at a region whose element or placement cannot be read.
    int count = 0;
    for (int region = n + 1;; ++region) {
        Element e;
        Placement p;
        if (!readElement(elementOfRegion(region), e) || e.Typ != 'V' || !readPlacement(placementOfRegion(region), p) ||
            p.VarObj != variable)
            return count;
        ++count;
    }
}

} // namespace

FormulaKindResult FormulaKind(std::string_view formel) {
    if (!formel.empty()) {
        // The first character decides the kind for '@', '&', '?', '#' and '$'; any other formula
        // is a constant only when it reads whole as a non-zero number.
        switch (formel.front()) {
        case '@':
            return {7};
        case '&':
            return {6};
        case '?':
            return {5};
        case '#':
            return {4};
        case '$': {
            FormulaKindResult result{3};
            // The value is the last item, so that blanks in the linked form's path do not move it.
            if (const auto link = parseLinkFormula(formel))
                result.number = platform::atofC(link->wert);
            return result;
        }
        default:
            break;
        }
    }
    const auto parsed = platform::parseNumberPrefix(formel);
    // "2.5" gives kind 3 with 2.5; "0" and "12abc" give kind 2, and an empty formula kind 1.
    if (parsed && parsed->value != 0.0 && parsed->length == formel.size())
        return {3, parsed->value};
    return {formel.empty() ? 1 : 2};
}

ObjNr VarWerteAnlegen(ObjNr variable, std::string_view formel) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    const FormulaKindResult kind = FormulaKind(formel);
    // The result is the last value record made, 1 when none is made (kinds other than 3 and 6, or
    // a list of 0), and 0 on failure, in which case the field settings below are not written.
    ObjNr last = 1;
    int anzahl = 1;
    int list = 0;
    if (kind.kind == 3) {
        // A constant gets one record holding its number with Status 2.
        last = appendValue({0, kind.number, 0, variable, 2});
        if (last == 0) {
            insufficientMemory();
            return 0;
        }
    } else if (kind.kind == 6) {
        const int n = listCount(formel);
        if (n > kMaxListValues) {
            ShowError(platform::formatC(programText(164, "Maximum number of list variables is %d").c_str(),
                                        kMaxListValues));
            return 0;
        }
        // A list gets n empty records with Status 0, indexed 0 to n-1.
        for (int i = 0; i < n; ++i) {
            last = appendValue({0, 0.0, i, variable, 0});
            if (last == 0) {
                insufficientMemory();
                return 0;
            }
        }
        anzahl = n;
        list = 1;
    }
    const bool text = kind.kind == 5 || kind.kind == 7;
    // A table variable shows the picked text cut to its width: three characters would cut most words.
    const int width = text ? 40 : kind.kind == 4 ? kTableFieldWidth : 3;
    store.setInt(table, variable, "VarTyp", kind.kind);
    store.setInt(table, variable, "Feldweite", width);
    store.setInt(table, variable, "Nachkomma", text ? 0 : 2);
    store.setInt(table, variable, "Anzeig", text ? 5 : 0);
    store.setInt(table, variable, "List", list);
    store.setInt(table, variable, "Anzahl", anzahl);
    return last;
}

ObjNr VarPlazierung(ObjNr variableNr, int x, int y, std::optional<Rect> box) {
    FormPages& pages = formPages();
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    // x and y are window coordinates; the stored elements add the scroll offsets to them.
    pages.ReihenfolgeNeu = true;

    VariableView variable;
    if (!readVariable(variableNr, variable)) {
        insufficientMemory();
        return 0;
    }
    // A list ('&') is placed as one field with List 0 that shows its first value record, whatever
    // its Anzahl.
    const bool oneField = variable.VarTyp == 6;
    const int list = oneField ? 0 : variable.List;
    const int k = oneField ? 1 : variable.Anzahl;
    // Room is needed for the label region and k field regions; without it nothing is drawn and no
    // record is made.
    if (!pages.regions.hasRoom(1 + std::max(k, 0))) {
        ShowError("The form holds as many elements as it can (1500): the variable was not placed.");
        return 0;
    }

    // The flags are the editor's settings as they stand: placing never changes them.
    const PlacementFlags& flags = pages.placementFlags;
    // The label and each field copy these flag values into their Pen, PenDich and colour fields.
    Element flagged;
    flagged.Pen = flags.doNotPrint ? 1 : 0;
    flagged.PenDich = flags.keepValues ? 0 : 1;
    flagged.Rot = flags.quickInput ? 1 : 0;
    flagged.Gruen = flags.noAutoJump ? 1 : 0;
    flagged.Blau = pages.KopfModus ? 1000 : 0;

    Canvas& canvas = windowCanvas();
    const std::string labelText =
        LabelText(variable.Name, variable.Kurz, variable.Anzeig, parameter().TabulatorBeschriftung != 0);
    // The label is drawn at once in black in the symbol font; the height and average character
    // width of that font size the fields below.
    canvas.selectFont(symbolFont());
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor({0, 0, 0});
    canvas.textOut(x, y, labelText);
    const TextMetrics metrics = canvas.textMetrics();
    const int h = metrics.height;
    const int a = metrics.averageCharWidth;
    int w = canvas.textExtent(labelText).cx;
    // An empty label, as for an Anzeig outside 0..9, still gets a region 5 units wide.
    if (w == 0)
        w = 5;

    // The label takes the next region number, the current count; each field takes the count again
    // just before its region is appended, so no region may be added in between.
    const int n = pages.regions.anzahl();
    Element label = flagged;
    label.Typ = 'T';
    label.x1 = clampedSum(x, pages.ScrollX);
    label.y1 = clampedSum(y, pages.ScrollY);
    label.x2 = clampedSum(label.x1, w);
    label.y2 = clampedSum(label.y1, h);
    label.RgnNr = n;
    label.XRef = label.x1;
    label.YRef = label.y1;
    if (appendElement(label) == 0) {
        drawingError("ERR. Pick-App.", "Vorx 1 VarPlazierung");
        return 0;
    }
    // The label's text record is tied to region n with the symbol font.
    const ObjNr labelTextNr = appendText({0, labelText, n, symbolFont(), 0});
    if (labelTextNr == 0) {
        // Records without their region would share their numbers with the next ones: they go again.
        store.DeleteObjekt(tables.FonElement, elementOfRegion(n));
        drawingError("ERR. TextK-App.", "Vorx 2 VarPlazierung");
        return 0;
    }
    // Regions are kept in window coordinates, the element in form coordinates.
    pages.regions.append({x, y, clampedSum(x, w), clampedSum(y, h)});

    std::vector<double> saved;
    // Tmp holds the values saved by VarPlazierungLoeschen; every return below empties it, so they
    // serve one placement only, while the returns above leave it as it was.
    for (ObjNr t = store.NextObjekt(tables.Tmp, 0); t != 0; t = store.NextObjekt(tables.Tmp, t)) {
        double wert = 0.0;
        store.getDouble(tables.Tmp, t, "Wert", wert);
        saved.push_back(wert);
    }
    const auto finish = [&](ObjNr result) {
        store.ClearKlasse(tables.Tmp);
        return result;
    };
    // A variable with a value count below 1 keeps its label alone and the result is 0.
    if (k < 1)
        return finish(0);

    const ObjNr firstValue = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(std::int32_t(variableNr)));
    ValueRecord constant;
    const bool isConstant = variable.VarTyp == 3 && readValue(firstValue, constant);
    // Text kinds and table variables whose tableKind is negative show eight stars and no unit
    // instead of a value.
    const bool starred =
        variable.VarTyp == 5 || variable.VarTyp == 7 || (variable.VarTyp == 4 && tableKind(variable.Formel) < 0);
    const ValueColour colour = valueColour(variable);
    const Rgb textColour = variable.VarTyp == 7 || colour.slot == 0 ? Rgb{0, 0, 0} : displayColour(colour.slot);

    ObjNr last = 0;
    std::size_t nextSaved = 0;
    for (int i = 0; i < k; ++i) {
        double wert = 0.0;
        int status = 0;
        // A saved value comes first, a non-zero one with Status 2 and 0 as an empty field; then a
        // constant's number; else 0. Saved {3.5, 0} with k 3 for a non-constant gives 3.5, an
        // empty 0 and an empty 0.
        if (nextSaved < saved.size()) {
            wert = saved[nextSaved++];
            status = wert != 0.0 ? 2 : 0;
        } else if (isConstant) {
            wert = constant.Wert;
            status = 2;
        }
        std::string initial = starred ? std::string("********") : formatWert(variable, wert);
        if (const std::string unit = shownUnit(variable.Einheit); !starred && !unit.empty())
            initial += " " + unit;
        const int c = static_cast<int>(initial.size());
        // Offsets from the label point. List 1 stacks the fields under the label one unit apart:
        // with h 16 field 1 spans 33 to 49. List 2 puts them side by side on the row below, each
        // c*a wide with a one-unit gap. Otherwise the field sits one unit right of the label: w
        // 40, c 4, a 8 gives 41 to 73.
        Rect offsets;
        if (list == 1)
            offsets = {0, clampedSum(i, 1LL * h * (i + 1)), clampedSum(0, 1LL * c * a),
                       clampedSum(i, 1LL * h * (i + 2))};
        else if (list == 2)
            offsets = {clampedSum(0, (1LL * c * a + 1) * i), h, clampedSum(0, (1LL * c * a + 1) * i + 1LL * c * a),
                       clampedSum(h, h)};
        else
            offsets = {clampedSum(w, 1), 0, clampedSum(w + 1LL, 1LL * c * a), h};
        // A given box is used for every field instead of the computed rectangle.
        const Rect hit = box.value_or(Rect{clampedSum(x, offsets.left), clampedSum(y, offsets.top),
                                           clampedSum(x, offsets.right), clampedSum(y, offsets.bottom)});

        Element field = flagged;
        field.Typ = 'V';
        const Rect form = toForm(hit);
        field.x1 = form.left;
        field.y1 = form.top;
        field.x2 = form.right;
        field.y2 = form.bottom;
        field.RgnNr = pages.regions.anzahl();
        field.XRef = field.x1;
        field.YRef = field.y1;
        field.nr = appendElement(field);
        if (field.nr == 0) {
            drawingError("ERR. Pick-App.", "Vorx 3 VarPlazierung");
            // On failure the placements made so far stay and the last of them is returned.
            return finish(last);
        }

        ObjNr valueNr = 0;
        // A constant's fields and a list's single field show the variable's first record; other
        // kinds get one new record per field with index i.
        if (variable.VarTyp == 3 || oneField)
            valueNr = firstValue;
        else
            valueNr = appendValue({0, wert, i, variableNr, status});
        if (valueNr == 0) {
            store.DeleteObjekt(tables.FonElement, field.nr);
            drawingError("ERR. Wert-App.", "Vorx 4 VarPlazierung");
            return finish(last);
        }
        const ObjNr placement =
            appendPlacement({0, valueNr, variableNr, initial, field.RgnNr, i == 0 ? n : -1, labelTextNr, field.nr});
        if (placement == 0) {
            // The shared first record is never deleted here.
            if (valueNr != firstValue)
                store.DeleteObjekt(tables.VarWert, valueNr);
            store.DeleteObjekt(tables.FonElement, field.nr);
            drawingError("ERR. Plaz-App.", "Vorx 5 VarPlazierung");
            return finish(last);
        }
        last = placement;

        canvas.setBkMode(BkMode::Transparent);
        canvas.setTextColor(textColour);
        canvas.textOut(hit.left, hit.top, initial);
        pages.regions.append(hit);
        // A grey frame marks the field's region.
        canvas.frameRect(hit, platform::canvas::Brush::solid({192, 192, 192}));
    }
    return finish(last);
}

int VarPlazierungLoeschen(int n, SaveValues saveValues, DeleteValues deleteValues) {
    FormPages& pages = formPages();
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    pages.ReihenfolgeNeu = true;

    Element label;
    Placement first;
    // n is the label region and n+1 its first field; 0 when either cannot be read, with nothing
    // removed.
    if (!readElement(elementOfRegion(n), label) || !readPlacement(placementOfRegion(n + 1), first)) {
        insufficientMemory();
        return 0;
    }
    // A placement whose variable was deleted is still removed: its fields are those that follow the label.
    VariableView variable;
    const bool known = readVariable(first.VarObj, variable);
    const bool oneField = known && variable.VarTyp == 6;
    const int fields = valueFieldsAfter(n, first.VarObj);
    // A list has one field; otherwise the stored count is capped by the fields actually found
    // after the label.
    const int k = oneField ? 1 : (known ? std::min(variable.Anzahl, fields) : fields);

    // The label's text record is removed first.
    if (const ObjNr text = textOfRegion(n))
        store.DeleteObjekt(tables.Text, text);

    if (oneField) {
        store.DeleteObjekt(tables.Plazierung, first.nr);
        // A list's field placement goes; with DeleteValues::Yes up to Anzahl of its value records
        // go too, each time the first one found. Its values are not saved into Tmp.
        if (deleteValues == DeleteValues::Yes) {
            for (int i = 0; i < variable.Anzahl; ++i) {
                const ObjNr value =
                    store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(std::int32_t(first.VarObj)));
                if (value == 0)
                    break;
                store.DeleteObjekt(tables.VarWert, value);
            }
        }
    } else {
        const ObjNr firstValue = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(std::int32_t(first.VarObj)));
        for (int region = n + 1; region <= n + k; ++region) {
            Placement p;
            if (!readPlacement(placementOfRegion(region), p))
                continue;
            ValueRecord value;
            const bool haveValue = readValue(p.WertObj, value);
            if (saveValues == SaveValues::Yes)
                store.InsertObjekt(tables.Tmp, {FieldValue(haveValue ? value.Wert : 0.0)});
            // Only a constant's shared first record can stay, and only with DeleteValues::No; each
            // other readable value record is deleted whatever deleteValues says.
            const bool keep =
                known && variable.VarTyp == 3 && p.WertObj == firstValue && deleteValues == DeleteValues::No;
            if (haveValue && !keep)
                store.DeleteObjekt(tables.VarWert, p.WertObj);
            store.DeleteObjekt(tables.Plazierung, p.nr);
        }
    }

    // The label plus its k fields; a list removes 2 regions.
    const int removed = k + 1;
    // The later regions and the removed ones are invalidated while the region list still holds
    // their rectangles.
    for (int region = n + removed; region < pages.regions.anzahl(); ++region)
        formWindow().invalidate(pages.regions.at(region));
    std::vector<ObjNr> elements;
    // Elements are collected by region before the regions are removed and renumbered, since
    // afterwards these region numbers lead to other elements; their RgnNr is set to -1 first.
    for (int region = n; region < n + removed; ++region) {
        formWindow().invalidate(pages.regions.at(region));
        if (const ObjNr e = elementOfRegion(region)) {
            elements.push_back(e);
            store.setInt(tables.FonElement, e, "RgnNr", -1);
        }
    }
    pages.regions.remove(n, removed);
    renumberRegionsAfter(n, removed);
    for (ObjNr e : elements) {
        store.DeleteObjekt(tables.FonElement, e);
        deleteTextLink(e);
    }
    // 1 once the placement is removed.
    return 1;
}

} // namespace host
