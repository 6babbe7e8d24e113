// Reading and writing whole form records through the record store.
#include "host/draw/form_records.h"

#include "host/model/element_bounds.h"

#include <string_view>
#include <vector>

namespace host {
namespace {

// A field holding another alternative reads as 0 here, 0.0 in asDouble and an empty string in
// asText, so a mistyped field gives a default instead of failing.
int asInt(const FieldValue& v) {
    const auto* i = std::get_if<std::int32_t>(&v);
    return i ? *i : 0;
}
double asDouble(const FieldValue& v) {
    const auto* d = std::get_if<double>(&v);
    return d ? *d : 0.0;
}
std::string asText(const FieldValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}
// Only the low 8 bits are kept; for example, 300 reads as 44.
std::uint8_t asByte(const FieldValue& v) { return static_cast<std::uint8_t>(asInt(v)); }

bool read(KlasseHandle klasse, ObjNr nr, std::vector<FieldValue>& values, std::size_t count) {
    // Record 0 is never read. A record whose field count differs from the expected count is
    // treated as missing, which is why elementOf may index v[0] to v[17] without checks.
    return nr != 0 && recordStore().GetObjekt(klasse, nr, values) && values.size() == count;
}

// The field order here must match the indices in elementOf, because writing and reading share it.
// Typ passes through unsigned char, so a char above 127 is stored as 128–255 and not as a negative
// number.
std::vector<FieldValue> elementValues(const Element& e) {
    return {std::int32_t(static_cast<unsigned char>(e.Typ)),
            e.x1,
            e.y1,
            e.x2,
            e.y2,
            e.RgnNr,
            e.Pen,
            e.PenDich,
            e.Rot,
            e.Gruen,
            e.Blau,
            e.Buendig,
            e.XRef,
            e.YRef,
            e.Res,
            e.iRes1,
            e.iRes2,
            e.iRes3};
}

// Seventeen fields in the order readText reads them. The flag and byte members of the font are
// widened to int32 for storage.
std::vector<FieldValue> textValues(const TextRecord& t) {
    const platform::canvas::LogFont& f = t.font;
    return {t.Inhalt,
            t.RgnNr,
            f.height,
            f.width,
            f.escapement,
            f.orientation,
            f.weight,
            std::int32_t(f.italic),
            std::int32_t(f.underline),
            std::int32_t(f.strikeOut),
            std::int32_t(f.charSet),
            std::int32_t(f.outPrecision),
            std::int32_t(f.clipPrecision),
            std::int32_t(f.quality),
            std::int32_t(f.pitchAndFamily),
            f.faceName,
            t.Color};
}

std::vector<FieldValue> placementValues(const Placement& p) {
    return {p.WertObj, p.VarObj, p.Inhalt, p.RgnNr, p.TextNr, p.TextObj, p.PicObj};
}

std::vector<FieldValue> valueValues(const ValueRecord& v) {
    return {v.Wert, v.Index, v.VarObj, std::int32_t(v.Status)};
}

// The search starts at record 0, so it returns the first record in store order whose field equals
// the value.
ObjNr findByInt(KlasseHandle klasse, std::string_view name, int value) {
    return recordStore().FindObjekt(klasse, 0, name, FieldValue(std::int32_t(value)));
}

} // namespace

platform::canvas::Rgb Element::farbe() const {
    // A Blau above 255 carries a mark of 1000, which is taken off; for example, 1128 gives 128.
    // All three parts are then cut to a byte.
    const int blau = Blau > 255 ? Blau - 1000 : Blau;
    return {std::uint8_t(Rot), std::uint8_t(Gruen), std::uint8_t(blau)};
}

namespace {

// v must hold at least 18 values. read checks that for every caller.
Element elementOf(ObjNr nr, const std::vector<FieldValue>& v) {
    return {nr,           char(asInt(v[0])), asInt(v[1]),  asInt(v[2]),  asInt(v[3]),  asInt(v[4]),  asInt(v[5]),
            asInt(v[6]),  asInt(v[7]),       asInt(v[8]),  asInt(v[9]),  asInt(v[10]), asInt(v[11]), asInt(v[12]),
            asInt(v[13]), asInt(v[14]),      asInt(v[15]), asInt(v[16]), asInt(v[17])};
}

} // namespace

bool readElement(ObjNr nr, Element& e) {
    std::vector<FieldValue> v;
    if (!read(formTables().FonElement, nr, v, 18))
        return false;
    e = elementOf(nr, v);
    return true;
}

bool readText(ObjNr nr, TextRecord& t) {
    std::vector<FieldValue> v;
    if (!read(formTables().Text, nr, v, 17))
        return false;
    t.nr = nr;
    t.Inhalt = asText(v[0]);
    t.RgnNr = asInt(v[1]);
    // The order follows LogFont: five ints, eight bytes, then the face name at v[15].
    t.font = {asInt(v[2]),  asInt(v[3]),   asInt(v[4]),   asInt(v[5]),   asInt(v[6]),   asByte(v[7]),  asByte(v[8]),
              asByte(v[9]), asByte(v[10]), asByte(v[11]), asByte(v[12]), asByte(v[13]), asByte(v[14]), asText(v[15])};
    t.Color = asInt(v[16]);
    return true;
}

bool readPlacement(ObjNr nr, Placement& p) {
    std::vector<FieldValue> v;
    if (!read(formTables().Plazierung, nr, v, 7))
        return false;
    p = {nr, asInt(v[0]), asInt(v[1]), asText(v[2]), asInt(v[3]), asInt(v[4]), asInt(v[5]), asInt(v[6])};
    return true;
}

bool readVariable(ObjNr nr, VariableView& var) {
    std::vector<FieldValue> v;
    if (!read(formTables().Variable, nr, v, 17))
        return false;
    // Only fields 0–3 and 11–16 are taken. Fields 4–10 of the Variable record are read but not
    // used.
    var = {nr,           asText(v[0]), asText(v[1]), asText(v[2]), asText(v[3]), asInt(v[11]),
           asInt(v[12]), asInt(v[13]), asInt(v[14]), asInt(v[15]), asInt(v[16])};
    return true;
}

bool readValue(ObjNr nr, ValueRecord& value) {
    std::vector<FieldValue> v;
    if (!read(formTables().VarWert, nr, v, 4))
        return false;
    value = {nr, asDouble(v[0]), asInt(v[1]), asInt(v[2]), asInt(v[3])};
    return true;
}

bool writeElement(Element& e) {
    std::vector<FieldValue> values = elementValues(e);
    // When keepElementOnPages changes the values, the element is rebuilt from them, so the caller
    // sees exactly the coordinates written.
    if (keepElementOnPages(values))
        e = elementOf(e.nr, values);
    return recordStore().SetObjekt(formTables().FonElement, e.nr, values);
}

bool writeText(const TextRecord& t) { return recordStore().SetObjekt(formTables().Text, t.nr, textValues(t)); }
bool writePlacement(const Placement& p) {
    return recordStore().SetObjekt(formTables().Plazierung, p.nr, placementValues(p));
}
bool writeValue(const ValueRecord& v) { return recordStore().SetObjekt(formTables().VarWert, v.nr, valueValues(v)); }

ObjNr appendElement(const Element& e) {
    std::vector<FieldValue> values = elementValues(e);
    // The values are kept to the pages' range before insertion whether or not that step reports a
    // change; the caller's element stays as it was.
    keepElementOnPages(values);
    return recordStore().InsertObjekt(formTables().FonElement, values);
}
ObjNr appendText(const TextRecord& t) { return recordStore().InsertObjekt(formTables().Text, textValues(t)); }
ObjNr appendPlacement(const Placement& p) {
    return recordStore().InsertObjekt(formTables().Plazierung, placementValues(p));
}
ObjNr appendValue(const ValueRecord& v) { return recordStore().InsertObjekt(formTables().VarWert, valueValues(v)); }

ObjNr elementOfRegion(int n) { return findByInt(formTables().FonElement, "RgnNr", n); }
ObjNr textOfRegion(int n) { return findByInt(formTables().Text, "RgnNr", n); }
ObjNr placementOfRegion(int n) { return findByInt(formTables().Plazierung, "RgnNr", n); }
ObjNr placementOfLabel(int n) { return findByInt(formTables().Plazierung, "TextNr", n); }

// Twelve type letters own a Text record, some of them in both cases. Every other type, including
// 0, does not.
bool ownsTextRecord(char typ) {
    switch (typ) {
    case 'T':
    case 't':
    case 'B':
    case 'b':
    case 'm':
    case 'M':
    case 'G':
    case 'H':
    case 'S':
    case 's':
    case 'U':
    case 'a':
        return true;
    default:
        return false;
    }
}

} // namespace host
