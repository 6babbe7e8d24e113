// Page sizes, page ends, page counts, page markers and page labels.
#include "host/draw/page_geometry.h"

#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/text_objects.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace host {
namespace {

using namespace platform::canvas;

std::string grosse() {
    RecordStore& store = recordStore();
    const ObjNr formular = store.NextObjekt(formTables().Formular, 0);
    std::string code;
    // The size code is read from the first Formular record.
    store.getText(formTables().Formular, formular, "Grosse", code);
    return code;
}

// The page-end elements in record order.
std::vector<Element> pageEnds() {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    std::vector<Element> ends;
    std::int32_t typ = 0;
    ObjNr nr = store.NextObjekt(table, 0);
    // Skips forward to the first record of type 'P'. From there it takes up to ten readable
    // records in store order, as SeitenMarkenAnlegen appends the ten ends one after another.
    while (nr != 0 && !(store.getInt(table, nr, "Typ", typ) && typ == 'P'))
        nr = store.NextObjekt(table, nr);
    for (; nr != 0 && ends.size() < 10; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (readElement(nr, e))
            ends.push_back(e);
    }
    return ends;
}

// Builds page end k as a marker 20 units wide, centred on k*h. Pen holds the page number, PenDich
// the page's end and Rot its start. With k=2 and h=890: y1 1770, y2 1790, PenDich 1780, Rot 890.
Element pageEnd(int k, int h, int rgnNr) {
    Element e;
    e.Typ = 'P';
    e.x1 = 0;
    e.y1 = k * h - 10;
    e.x2 = 20;
    e.y2 = k * h + 10;
    e.RgnNr = rgnNr;
    e.Pen = k;
    e.PenDich = k * h;
    e.Rot = (k - 1) * h;
    return e;
}

std::string labelField(int page) { return "S" + std::to_string(page) + "Inhalt"; }
std::string numberField(int page) { return "S" + std::to_string(page) + "Laenge"; }

} // namespace

std::optional<PageSize> pageSizeOfCode(std::string_view code) {
    if (code.size() < 6)
        return std::nullopt;
    // The number is parsed from the sixth character on. "DIN-A4" gives 4, which means width 660
    // and height 890; its leading 'D' makes a single page with a strip of 890. "EL.-A3" gives
    // width 890, height 1260 and a strip of 12600.
    const auto number = platform::parseNumberPrefix(code.substr(5));
    if (!number)
        return std::nullopt;
    PageSize size;
    switch (static_cast<int>(number->value)) {
    case 3:
        size.seitenBreite = 890;
        break;
    case 4:
        size.seitenBreite = 660;
        break;
    case 5:
        size.seitenBreite = 445;
        break;
    default:
        return std::nullopt;
    }
    size.seitenHoehe = SeitenHoehe(size.seitenBreite);
    size.mehrSeiten = code.front() == 'D' ? 0 : 1;
    size.streifenHoehe = size.mehrSeiten ? 10 * size.seitenHoehe : size.seitenHoehe;
    return size;
}

int SeitenHoehe(int seitenBreite) {
    if (seitenBreite == 445)
        return 630;
    if (seitenBreite == 890)
        return 1260;
    return 890;
}

void SeitenFormatLesen() {
    // An unreadable or unknown code returns before any field is touched.
    const auto size = pageSizeOfCode(grosse());
    if (!size)
        return;
    FormPages& pages = formPages();
    pages.SeitenBreite = size->seitenBreite;
    pages.StreifenHoehe = size->streifenHoehe;
    pages.MehrSeiten = size->mehrSeiten;
}

int SeitenMarkenAnlegen() {
    FormPages& pages = formPages();
    // Room for all ten regions is checked before anything is appended, so a full table adds no
    // page end at all.
    if (!pages.regions.hasRoom(10)) {
        ShowError("The form holds too many elements (at most 1500): no page ends were added.");
        return 0;
    }
    const int h = SeitenHoehe(pages.SeitenBreite);
    for (int k = 1; k <= 10; ++k) {
        // The current region count becomes each element's RgnNr. Region k of the table then
        // belongs to the element appended with it.
        const Element e = pageEnd(k, h, pages.regions.anzahl());
        if (appendElement(e) == 0) {
            insufficientMemory();
            return 0;
        }
        pages.regions.append(toWindow({0, e.y1, 20, e.y2}));
    }
    return 1;
}

int SeitenMarkenAnpassen() {
    FormPages& pages = formPages();
    const std::vector<Element> ends = pageEnds();
    if (ends.empty()) {
        insufficientMemory();
        return 0;
    }
    const int h = SeitenHoehe(pages.SeitenBreite);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        Element e = pageEnd(k, h, ends[i].RgnNr);
        e.nr = ends[i].nr;
        if (!writeElement(e)) {
            insufficientMemory();
            return 0;
        }
        // The region is shifted by as much as its element moved. Going from width 660 (h 890) to
        // 445 (h 630) moves page 2's y1 from 1770 to 1250, a shift of -520.
        const int dy = e.y1 - ends[i].y1;
        const Rect r = pages.regions.at(e.RgnNr);
        pages.regions.set(e.RgnNr, {r.left, r.top + dy, r.right, r.bottom + dy});
    }
    return 1;
}

int SeitenAnzahlBerechnen() {
    const std::string code = grosse();
    // A code starting with 'D' is a single-page form.
    if (!code.empty() && code.front() == 'D')
        return 1;
    const std::vector<Element> ends = pageEnds();
    if (ends.empty())
        return 1;
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    int lowest = 0;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (readElement(nr, e) && e.Typ != 'P')
            lowest = std::max(lowest, e.y2);
    }
    // The count is the first page whose end lies below that edge. With a lowest edge of 1000 and
    // ends at 900 and 1790, the result is 2. Without any such end the count is 10.
    for (std::size_t k = 0; k < ends.size(); ++k)
        if (ends[k].y2 > lowest)
            return static_cast<int>(k) + 1;
    return 10;
}

int SeitenAnzahlErmitteln() {
    PageLabels rows;
    const std::vector<Element> ends = pageEnds();
    if (!readPageLabels(rows) || ends.empty())
        return 0;
    int labelled = 1;
    // Finds the highest page whose number field is nonzero, or page 1 when none is.
    for (int k = 10; k >= 1; --k)
        if (rows.used[static_cast<std::size_t>(k - 1)]) {
            labelled = k;
            break;
        }
    // The page number is capped at the number of page ends found before it is turned into a
    // zero-based index.
    const std::size_t index = std::min(static_cast<std::size_t>(labelled), ends.size()) - 1;
    formPages().ScrollEnde = ends[index].y2;
    return 1;
}

int AktuelleSeiteBestimmen(int s) {
    FormPages& pages = formPages();
    const std::vector<Element> ends = pageEnds();
    for (std::size_t k = 0; k < ends.size(); ++k) {
        // Picks the first page end whose y1 lies beyond the scroll position plus one scroll step.
        // With s 0, step 50 and a first end at 880, AktuelleSeite is 0 and 880 is returned.
        if (s + pages.ScrollSchritt < ends[k].y1) {
            pages.AktuelleSeite = static_cast<int>(k);
            return ends[k].y1;
        }
    }
    pages.AktuelleSeite = 0;
    return 0;
}

void SeitenMarkeZeichnen(Canvas& canvas, int y, int number) {
    const FormPages& pages = formPages();
    if (pages.SeitenModus) {
        const Size client = formWindow().clientSize();
        // In page mode the whole page is mapped to the client height, with a width of 5/7 of that
        // height.
        canvas.setMapMode(MapMode::Anisotropic);
        canvas.setWindowExt(pages.SeitenBreite, SeitenHoehe(pages.SeitenBreite));
        canvas.setViewportExt(client.cy * 5 / 7, client.cy);
    }
    canvas.selectBrush(Brush::null());
    canvas.ellipse({0, y - 10, 20, y + 10});
    canvas.moveTo(20, y);
    canvas.lineTo(pages.SeitenBreite, y);
    canvas.setBkMode(BkMode::Transparent);
    canvas.selectFont(symbolFont());
    // One-digit numbers start further right than two-digit ones so that both sit inside the
    // circle.
    canvas.textOut(number < 10 ? 6 : 1, y - 8, std::to_string(number));
}

int SeitenBeschriftungVorgeben() {
    SeitenFormatLesen();
    const FormPages& pages = formPages();
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().SeiteBeschriftung;
    ObjNr nr = store.NextObjekt(table, 0);
    // The label record is created when the form has none.
    if (nr == 0)
        nr = store.AppendObjekt(table);
    if (nr == 0) {
        askUser(programText(161, "Insufficient memory available!"), "ZERVOLAN", common::MessageButtons::Ok);
        return 0;
    }
    // The width of each label is a tenth of the page width less 2, so 660 gives 64. On single-page
    // forms, pages 2 to 10 get 0, which readPageLabels reads as unused.
    const int width = pages.SeitenBreite / 10 - 2;
    for (int page = 1; page <= 10; ++page) {
        store.setText(table, nr, labelField(page), std::to_string(page) + ".Seite");
        store.setInt(table, nr, numberField(page), page == 1 || pages.MehrSeiten ? width : 0);
    }
    return 1;
}

bool readPageLabels(PageLabels& rows) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().SeiteBeschriftung;
    const ObjNr nr = store.NextObjekt(table, 0);
    if (nr == 0)
        return false;
    for (int page = 1; page <= 10; ++page) {
        const auto i = static_cast<std::size_t>(page - 1);
        std::int32_t number = 0;
        store.getText(table, nr, labelField(page), rows.labels[i]);
        store.getInt(table, nr, numberField(page), number);
        rows.used[i] = number != 0;
    }
    return true;
}

bool writePageLabels(const PageLabels& rows) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().SeiteBeschriftung;
    const ObjNr nr = store.NextObjekt(table, 0);
    if (nr == 0)
        return false;
    for (int page = 1; page <= 10; ++page) {
        const auto i = static_cast<std::size_t>(page - 1);
        // Labels are cut to 38 characters. The number field is stored as 1 or 0, which replaces
        // any width set by SeitenBeschriftungVorgeben.
        store.setText(table, nr, labelField(page), rows.labels[i].substr(0, 38));
        store.setInt(table, nr, numberField(page), rows.used[i] ? 1 : 0);
    }
    return true;
}

int SeitenBeschriftungDialog() {
    const auto noPageRecord = [] {
        askUser(programText(267, "ERR No page Obj"), "", common::MessageButtons::Ok);
        return 0;
    };
    PageLabels rows;
    if (!readPageLabels(rows))
        return noPageRecord();
    // The dialog is told whether the form is single-page. Cancelling returns 0 before anything is
    // written.
    if (!pageLabelDialog().run(rows, formPages().MehrSeiten == 0))
        return 0;
    if (!writePageLabels(rows))
        return noPageRecord();
    formPages().formGeaendert = true;
    // The scroll end is recomputed because the stored labels may change which page is the last one
    // labelled.
    SeitenAnzahlErmitteln();
    return 1;
}

} // namespace host
