// Keeping form elements to the range of the pages.
#include "host/model/element_bounds.h"

#include "host/model/form_tables.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <string_view>
#include <vector>

namespace host {
namespace {

// Where a field of the FonElement schema stands in a record's values.
std::size_t fieldIndex(std::string_view name) {
    // The position of the first attribute named `name` in the FonElement schema, the order in
    // which a record's values come.
    const auto schema = formKlasseSchema("FonElement");
    const auto found =
        std::find_if(schema.begin(), schema.end(), [&](const AttributSpec& a) { return a.name == name; });
    return static_cast<std::size_t>(found - schema.begin());
}

struct Fields {
    std::size_t typ = fieldIndex("Typ");
    std::array<std::size_t, 6> coordinates{fieldIndex("x1"), fieldIndex("y1"),   fieldIndex("x2"),
                                           fieldIndex("y2"), fieldIndex("XRef"), fieldIndex("YRef")};
    std::size_t pen = fieldIndex("Pen");
    std::size_t penDich = fieldIndex("PenDich");
    std::size_t count = formKlasseSchema("FonElement").size();
};

const Fields& fields() {
    // Built once, on the first call, and reused, so the schema is walked for the lookups only
    // then.
    static const Fields f;
    return f;
}

// Holds the int value at `index` in lo .. hi; true when it changed.
bool clampAt(std::span<FieldValue> values, std::size_t index, int lo, int hi) {
    // Only an int value is held; a slot of another type is left as it is. With the coordinate
    // limit 2 * 10 * 1260 = 25200, -30000 becomes -25200.
    auto* value = std::get_if<std::int32_t>(&values[index]);
    if (!value || (*value >= lo && *value <= hi))
        return false;
    *value = std::clamp(*value, lo, hi);
    return true;
}

// Holds the int fields `names` of every record of `klasse` that `which` picks in lo .. hi; the number of records
// changed.
template <typename Which>
int clampField(RecordStore& store, KlasseHandle klasse, std::initializer_list<std::string_view> names, int lo, int hi,
               Which which) {
    int changed = 0;
    for (ObjNr nr = store.NextObjekt(klasse, 0); nr != 0; nr = store.NextObjekt(klasse, nr)) {
        if (!which(nr))
            continue;
        bool recordChanged = false;
        for (std::string_view name : names) {
            std::int32_t value = 0;
            // A field that cannot be read is passed over; one clamped field is enough to count the
            // record, however many changed.
            if (!store.getInt(klasse, nr, name, value) || (value >= lo && value <= hi))
                continue;
            store.setInt(klasse, nr, name, std::clamp(value, lo, hi));
            recordChanged = true;
        }
        changed += recordChanged ? 1 : 0;
    }
    return changed;
}

// The regions of the form's 'G' elements.
std::set<std::int32_t> graphicRegions(RecordStore& store, KlasseHandle element) {
    std::set<std::int32_t> regions;
    for (ObjNr nr = store.NextObjekt(element, 0); nr != 0; nr = store.NextObjekt(element, nr)) {
        std::int32_t typ = 0;
        std::int32_t region = 0;
        // Typ holds a character code; only elements of type 'G' give their RgnNr, and duplicates
        // collapse in the set.
        if (store.getInt(element, nr, "Typ", typ) && typ == 'G' && store.getInt(element, nr, "RgnNr", region))
            regions.insert(region);
    }
    return regions;
}

} // namespace

int boundedCoordinate(long long value) {
    // Clamped as long long before narrowing, so 3000000000 becomes 25200 instead of wrapping.
    return static_cast<int>(std::clamp<long long>(value, -kFormCoordinateLimit, kFormCoordinateLimit));
}

bool keepElementOnPages(std::span<FieldValue> values) {
    const Fields& f = fields();
    // A record of another length is left untouched, which also keeps every looked-up index inside
    // `values`.
    if (values.size() != f.count)
        return false;
    const auto* typ = std::get_if<std::int32_t>(&values[f.typ]);
    // A Typ that is not an int counts as no page end, so PenDich is then held as a pen width.
    const bool pageEnd = typ && *typ == 'P';
    bool changed = false;
    for (std::size_t index : f.coordinates)
        changed |= clampAt(values, index, -kFormCoordinateLimit, kFormCoordinateLimit);
    if (pageEnd) {
        changed |= clampAt(values, f.pen, 0, kMaxFormPages);
        changed |= clampAt(values, f.penDich, -kFormCoordinateLimit, kFormCoordinateLimit);
    } else {
        changed |= clampAt(values, f.penDich, 0, kWidestPage);
    }
    return changed;
}

int keepElementsOnPages(RecordStore& store, KlasseHandle klasse) {
    int changed = 0;
    std::vector<FieldValue> values;
    for (ObjNr nr = store.NextObjekt(klasse, 0); nr != 0; nr = store.NextObjekt(klasse, nr)) {
        // An unreadable record is skipped, and only a record with a changed value is written back
        // and counted.
        if (!store.GetObjekt(klasse, nr, values) || !keepElementOnPages(values))
            continue;
        store.SetObjekt(klasse, nr, values);
        ++changed;
    }
    return changed;
}

int keepFormInRange(RecordStore& store, const FormKlassenInRange& klassen) {
    int changed = 0;
    if (klassen.element)
        changed += keepElementsOnPages(store, klassen.element);
    if (klassen.element && klassen.text) {
        // The regions are gathered once, before the text records are walked, and only text records
        // in one of them are held.
        const std::set<std::int32_t> graphic = graphicRegions(store, klassen.element);
        changed += clampField(store, klassen.text, {"Width", "Height"}, -kMaxGraphicWindowUnits,
                              kMaxGraphicWindowUnits, [&](ObjNr nr) {
                                  std::int32_t region = 0;
                                  return store.getInt(klassen.text, nr, "RgnNr", region) && graphic.count(region);
                              });
    }
    if (klassen.variable)
        changed += clampField(store, klassen.variable, {"Anzahl"}, 0, kMaxListValues, [](ObjNr) { return true; });
    return changed;
}

} // namespace host
