// Input order: the fields that take input, their row and column order, order files and the active field.
#include "host/draw/input_order.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/calculation_services.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace host {
namespace {

using namespace platform::canvas;

// How far b lies beyond a, taken wide: fields at both ends of the int range are that far apart.
std::int64_t distance(int a, int b) { return std::int64_t(b) - a; }

// One neighbour-swapping pass after another until nothing moves.
template <typename Key>
void bubble(std::vector<int>::iterator begin, std::vector<int>::iterator end, int tolerance, Key key) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // The second test also stops at once on an empty range, where it + 1 would run past end.
        for (auto it = begin; it != end && it + 1 != end; ++it) {
            // The two entries swap only when the next key lies below the current one by more than
            // the tolerance. With a tolerance of 8, tops 100 then 95 stay in place, while 100 then
            // 90 are swapped.
            if (distance(key(*(it + 1)), key(*it)) > tolerance) {
                std::iter_swap(it, it + 1);
                swapped = true;
            }
        }
    }
}

bool takesInput(const VariableView& v) {
    // Types 0, 1 and 6 always take input. Types 4 and 5 depend on their formula or short name, and
    // every other type takes none.
    switch (v.VarTyp) {
    case 0:
    case 1:
    case 6:
        return true;
    case 4: {
        // Among table formulas, kind -1 takes input. Kind -6 takes input unless a series result
        // file is reported (a return of 1) with a number other than 1. Any other kind takes no
        // input.
        const int kind = tableKind(v.Formel);
        if (kind == -1)
            return true;
        if (kind != -6)
            return false;
        std::string file;
        int number = 0;
        return common::installed<CalculationServices>().GetSeriesResultFile(v.nr, file, number) != 1 || number == 1;
    }
    case 5: {
        const FormPages& pages = formPages();
        // The short names DBSID, DATUM and BEARB take input only when BenutzerModus is 0 and the
        // formula toolbox is visible. Every other type-5 variable takes input.
        const bool special = v.Kurz == "DBSID" || v.Kurz == "DATUM" || v.Kurz == "BEARB";
        return !special || (pages.BenutzerModus == 0 && pages.FormelToolboxSichtbar);
    }
    default:
        return false;
    }
}

} // namespace

void sortIntoRowsAndColumns(std::vector<int>& regions) {
    const RegionTabelle& table = formPages().regions;
    const auto top = [&table](int n) { return table.at(n).top; };
    const auto left = [&table](int n) { return table.at(n).left; };
    // The first pass orders all regions by top only. The rows are then cut out of that order and
    // sorted by left.
    bubble(regions.begin(), regions.end(), 8, top);
    auto rowStart = regions.begin();
    for (auto it = regions.begin(); it != regions.end(); ++it) {
        // A row ends where the next top lies more than 8 below the current one. Tops 100, 104 and
        // 130 give the row {100, 104}, and 130 starts a new row.
        if (it + 1 == regions.end() || distance(top(*it), top(*(it + 1))) > 8) {
            bubble(rowStart, it + 1, 5, left);
            rowStart = it + 1;
        }
    }
}

int EingabeReihenfolgeBilden() {
    FormPages& pages = formPages();
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    // The list is rebuilt from scratch. The rebuild mark is left to rebuildInputOrderWhenMarked,
    // which clears it after calling this.
    pages.EingabeReihenfolge.clear();
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        // Only elements of type 'V' with Gruen 0 are candidates. Elements whose placement or
        // variable cannot be read are skipped.
        if (!readElement(nr, e) || e.Typ != 'V' || e.Gruen != 0)
            continue;
        Placement placement;
        VariableView variable;
        if (!readPlacement(placementOfRegion(e.RgnNr), placement) || !readVariable(placement.VarObj, variable))
            continue;
        if (takesInput(variable))
            pages.EingabeReihenfolge.push_back(e.RgnNr);
    }
    // Sorting happens after collecting, so the store order of the elements has no effect on the
    // final order.
    sortIntoRowsAndColumns(pages.EingabeReihenfolge);
    return static_cast<int>(pages.EingabeReihenfolge.size());
}

int EingabeReihenfolgeLesen(std::string_view fileName) {
    FormPages& pages = formPages();
    // The list is cleared before the file is looked up, so a missing or unreadable file leaves an
    // empty order.
    pages.EingabeReihenfolge.clear();
    const auto path = platform::resolveExisting(fileName, settingsProgramDirectory());
    platform::LineReader reader;
    if (!path || !reader.open(*path))
        return 0;

    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    std::string line;
    // The first line is read and discarded as a heading. Lines longer than 98 characters are
    // dropped by the reader rather than cut.
    reader.next(line, 98, platform::LongLine::Drop);
    int skipped = 0;
    while (reader.next(line, 98, platform::LongLine::Drop)) {
        std::size_t i = 0;
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        // The first whitespace-separated word is the short name. The number after it is the count,
        // so "  DRUCK 2" gives "DRUCK" and 2.
        const std::string kurz = line.substr(start, i - start);
        if (kurz.empty())
            continue;
        const int count = platform::atoiC(std::string_view(line).substr(i));
        const ObjNr variable = store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(kurz));
        // Finds the variable by short name, then the first placement record whose VarObj is that
        // variable. A missing variable or a missing placement both count as a skipped line.
        const ObjNr firstPlacement =
            variable == 0 ? 0 : store.FindObjekt(tables.Plazierung, 0, "VarObj", FieldValue(std::int32_t(variable)));
        if (firstPlacement == 0) {
            ++skipped;
            continue;
        }
        ObjNr nr = firstPlacement;
        // Takes count placement records, starting at the first one found and continuing with the
        // records that follow it in the placement table. A count of 0 or less adds nothing.
        for (int k = 0; k < count && nr != 0; ++k, nr = store.NextObjekt(tables.Plazierung, nr)) {
            std::int32_t region = 0;
            if (store.getInt(tables.Plazierung, nr, "RgnNr", region))
                pages.EingabeReihenfolge.push_back(region);
        }
    }
    // The order of the file holds until the form changes: the next paint must not rebuild it.
    pages.ReihenfolgeNeu = false;
    // Skipped lines are reported in a single message after the whole file is read, not one message
    // per line.
    if (skipped > 0)
        ShowError("Input order file " + std::string(fileName) + ": " + std::to_string(skipped) +
                  " line(s) name no placed variable and were skipped.");
    return static_cast<int>(pages.EingabeReihenfolge.size());
}

int readInputOrderOfForm(std::string_view formPath) {
    // The last three characters of the form path are replaced, so "PUMP.DLP" becomes "PUMP.EZO".
    const std::string orderFile = platform::replaceLastThree(formPath, "EZO");
    if (!platform::resolveExisting(orderFile, settingsProgramDirectory()))
        return 0;
    // The result of the read is not checked: an existing file gives 1 even when no field was found
    // in it.
    EingabeReihenfolgeLesen(orderFile);
    return 1;
}

int EingabeFeldIndex(int region) {
    const std::vector<int>& order = formPages().EingabeReihenfolge;
    const auto found = std::find(order.begin(), order.end(), region);
    // Returns the position of the first match, found by a linear search.
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

void EingabeFeldAktivieren(Canvas& canvas, int region, bool active) {
    const FormPages& pages = formPages();
    // Nothing is drawn in page mode or when the order is empty.
    if (pages.SeitenModus || pages.EingabeReihenfolge.empty())
        return;
    Placement placement;
    if (!readPlacement(placementOfRegion(region), placement))
        return;
    if (placement.TextObj == 0)
        return insufficientMemory();
    Element field;
    readElement(placement.PicObj, field);
    TextRecord label;
    if (!readText(placement.TextObj, label))
        return drawingError("ERR. TextObj:" + std::to_string(placement.TextObj) + ".", "Vorx 1 EingabeFeldAktivieren");

    // The label's font sets the widest character width, from which the tab rule for the value text
    // is built.
    canvas.selectFont(correctedFont(label.font));
    const int maxCharWidth = canvas.textMetrics().maxCharWidth;
    const Rect hit = pages.regions.at(region);
    const TabRule rule = valueTabRule(field, hit.left, maxCharWidth);
    const int width = canvas.tabbedTextExtent(placement.Inhalt, rule.stops).cx;
    // The marker runs from the left of the hit rectangle across the width of the tabbed value
    // text. clampedSum keeps the right edge from overflowing.
    const Rect marker{hit.left, hit.top, clampedSum(hit.left, width), hit.bottom};
    if (active) {
        canvas.stretchBitmap(marker, programBitmap("AktiveVarRahmen"));
    } else if (parameter().EingabeKnopf != 0) {
        canvas.stretchBitmap(marker, programBitmap("EingabeVarRahmen"));
    } else {
        const Brush background = Brush::solid(displayColour(5));
        canvas.fillRect(hit, background);
        canvas.frameRect(hit, background);
    }
    // The value is drawn again on top of the marker, transparently and in display colour 1, so the
    // marker does not cover it.
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor(displayColour(1));
    canvas.tabbedTextOut(hit.left, hit.top, placement.Inhalt, rule.stops, rule.origin);
}

void rebuildInputOrderWhenMarked() {
    FormPages& pages = formPages();
    if (!pages.ReihenfolgeNeu)
        return;
    EingabeReihenfolgeBilden();
    // The mark is cleared after building, so later paints keep this order until the form marks it
    // again.
    pages.ReihenfolgeNeu = false;
}

void activateCurrentInputField(Canvas& canvas) {
    FormPages& pages = formPages();
    if (pages.ReihenfolgeNeu)
        return;
    const int count = static_cast<int>(pages.EingabeReihenfolge.size());
    // Keeps the index inside the list. With 5 fields an index of 7 becomes 4, and an empty list
    // gives index 0 with nothing drawn.
    pages.EingabeIndex = std::clamp(pages.EingabeIndex, 0, std::max(count - 1, 0));
    if (count > 0)
        EingabeFeldAktivieren(canvas, pages.EingabeReihenfolge[static_cast<std::size_t>(pages.EingabeIndex)], true);
}

} // namespace host
