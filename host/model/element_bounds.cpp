// Keeping form elements to the range of the pages.
#include "host/model/element_bounds.h"

#include "host/model/form_tables.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace host {
namespace {

// Where a field of the FonElement schema stands in a record's values.
std::size_t fieldIndex(std::string_view name) {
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
    static const Fields f;
    return f;
}

// Holds the int value at `index` in lo .. hi; true when it changed.
bool clampAt(std::span<FieldValue> values, std::size_t index, int lo, int hi) {
    auto* value = std::get_if<std::int32_t>(&values[index]);
    if (!value || (*value >= lo && *value <= hi))
        return false;
    *value = std::clamp(*value, lo, hi);
    return true;
}

} // namespace

int boundedCoordinate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -kFormCoordinateLimit, kFormCoordinateLimit));
}

bool keepElementOnPages(std::span<FieldValue> values) {
    const Fields& f = fields();
    if (values.size() != f.count)
        return false;
    const auto* typ = std::get_if<std::int32_t>(&values[f.typ]);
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
        if (!store.GetObjekt(klasse, nr, values) || !keepElementOnPages(values))
            continue;
        store.SetObjekt(klasse, nr, values);
        ++changed;
    }
    return changed;
}

} // namespace host
