// Typed views of the form records the drawing reads and writes: elements, texts, placements, values and
// variables, each read and written whole through the record store of the open form.
#pragma once

#include "host/model/form_tables.h"
#include "platform/canvas/types.h"

#include <cstdint>
#include <string>

namespace host {

// A `FonElement` record.
struct Element {
    ObjNr nr = 0;
    char Typ = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int RgnNr = 0;
    int Pen = 0, PenDich = 0;
    int Rot = 0, Gruen = 0, Blau = 0;
    int Buendig = 0;
    int XRef = 0, YRef = 0;
    std::int32_t Res = 0;
    int iRes1 = 0, iRes2 = 0, iRes3 = 0;

    platform::canvas::Rect rect() const { return {x1, y1, x2, y2}; }
    // The colour Rot + 256 Gruen + 65536 Blau, without the header mark of `Blau`.
    platform::canvas::Rgb farbe() const;
};

// A `Text` record: a text and the logical font it is drawn in.
struct TextRecord {
    ObjNr nr = 0;
    std::string Inhalt;
    int RgnNr = 0;
    platform::canvas::LogFont font;
    std::int32_t Color = 0;
};

// A `Plazierung` record.
struct Placement {
    ObjNr nr = 0;
    ObjNr WertObj = 0;
    ObjNr VarObj = 0;
    std::string Inhalt;
    int RgnNr = 0;
    int TextNr = -1;
    ObjNr TextObj = 0;
    ObjNr PicObj = 0;
};

// The attributes of a `Variable` that the drawing uses.
struct VariableView {
    ObjNr nr = 0;
    std::string Name, Kurz, Einheit, Formel;
    int VarTyp = 0, Feldweite = 0, Nachkomma = 0, List = 0, Anzahl = 0, Anzeig = 0;
};

// A `VarWert` record.
struct ValueRecord {
    ObjNr nr = 0;
    double Wert = 0.0;
    int Index = 0;
    ObjNr VarObj = 0;
    int Status = 0;
};

// Reading fills the struct and returns true; false (struct untouched) when the record is missing.
bool readElement(ObjNr nr, Element& element);
bool readText(ObjNr nr, TextRecord& text);
bool readPlacement(ObjNr nr, Placement& placement);
bool readVariable(ObjNr nr, VariableView& variable);
bool readValue(ObjNr nr, ValueRecord& value);

// Writing overwrites the whole record `nr` of the struct; true on success.
// An element is written kept to the pages' range (element_bounds.h), as a form read from its file is, and
// `element` takes the values written.
bool writeElement(Element& element);
bool writeText(const TextRecord& text);
bool writePlacement(const Placement& placement);
bool writeValue(const ValueRecord& value);

// Appending returns the new record's number, 0 on failure; an element is appended kept to the pages' range.
ObjNr appendElement(const Element& element);
ObjNr appendText(const TextRecord& text);
ObjNr appendPlacement(const Placement& placement);
ObjNr appendValue(const ValueRecord& value);

// The first record whose `RgnNr` is n (elements, texts, placements); 0 when none.
ObjNr elementOfRegion(int n);
ObjNr textOfRegion(int n);
ObjNr placementOfRegion(int n);
// The first placement whose `TextNr` is n (the placement of a label); 0 when none.
ObjNr placementOfLabel(int n);

// True for element types that own a `Text` record with their region number.
bool ownsTextRecord(char typ);

} // namespace host
