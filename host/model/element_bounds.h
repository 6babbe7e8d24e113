// The range of a form's pages, to which the coordinates, pen widths and page-end numbers of its elements are
// kept wherever they come from outside (a form file, a header template, another form read for import) and
// wherever the editor writes them, so that the sums the drawing makes of them (less the scroll offsets and the
// page top, a pen doubled on paper, a marker's width added) stay far inside the int range; with them the stored
// window of each graphic window and the value count of each list variable, which the editor counts and sizes by.
#pragma once

#include "host/model/record_store.h"

#include <span>

namespace host {

// The most pages a form has (its ten page ends) and the largest page: a DIN-A3 form, 890 x 1260 form units.
inline constexpr int kMaxFormPages = 10;
inline constexpr int kWidestPage = 890;
inline constexpr int kTallestPage = 1260;
// Coordinates lie within twice the height of ten of the tallest pages either way from the form's origin: the
// pages, and as much again for what the editor leaves beside them.
inline constexpr int kFormCoordinateLimit = 2 * kMaxFormPages * kTallestPage;

// A graphic window's stored width and height (CAD units, its text record's `Width` and `Height`) at most this
// far from 0: the most that the drawing's scale (32000 / extent) still brings to whole device units.
inline constexpr int kMaxGraphicWindowUnits = 32000;
// The most values a list variable has (its `Anzahl`).
inline constexpr int kMaxListValues = 100;

// A coordinate held in -kFormCoordinateLimit .. kFormCoordinateLimit.
int boundedCoordinate(long long value);

// Keeps the values of one `FonElement` record, in its schema's order, to the pages' range: x1, y1, x2, y2,
// XRef and YRef as coordinates; a page end's (`Typ` 'P') number `Pen` to 0 .. kMaxFormPages and its `PenDich`
// (the page's bottom) as a coordinate; every other element's `PenDich`, a pen width, to 0 .. kWidestPage.
// Values of a shorter or foreign record are left alone. True when a value changed.
bool keepElementOnPages(std::span<FieldValue> values);

// Keeps every record of the `FonElement` Klasse `klasse` to the pages' range; the number of records changed.
int keepElementsOnPages(RecordStore& store, KlasseHandle klasse);

// The Klassen of one form, or of another form read for import, that keepFormInRange looks at.
struct FormKlassenInRange {
    KlasseHandle variable = nullptr;
    KlasseHandle element = nullptr;
    KlasseHandle text = nullptr;
};

// Keeps what a form brings from outside to the range: every element as keepElementsOnPages does; the stored
// window of every graphic window (`Width` and `Height` of the text records of a 'G' element's region) to
// -kMaxGraphicWindowUnits .. kMaxGraphicWindowUnits; every variable's `Anzahl` to 0 .. kMaxListValues. A
// missing Klasse is passed over. The number of records changed.
int keepFormInRange(RecordStore& store, const FormKlassenInRange& klassen);

} // namespace host
