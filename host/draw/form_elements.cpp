// Form elements: the region table at load, the creators, deletion and moves of regions, buttons and the
// re-measuring of text regions.
#include "host/draw/form_elements.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/page_geometry.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/user_messages.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace host {
namespace {

using namespace platform::canvas;

// buildRegionTable reports as unknown any element whose type letter is not in this list, and also
// type 0.
constexpr std::string_view kKnownTypes = "ALRrKkBbmMGHSsUatTVP";

// Called before anything is written, so a full table leaves the record store unchanged.
void regionTableFull() { ShowError("The form holds as many elements as it can (1500): no element was added."); }

// These six types have a pen outline, so their hit rectangle is widened by the pen width and
// writeBack narrows it again.
bool isShape(char typ) { return std::string_view("ALRrKk").find(typ) != std::string_view::npos; }

// Orders the corners: {10, 5, 2, 8} becomes {2, 5, 10, 8}.
Rect normalised(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

// Appends an element (and its text record) with the next region number and its hit rectangle.
int createElement(Element element, std::optional<TextRecord> text) {
    FormPages& pages = formPages();
    if (pages.regions.isFull()) {
        regionTableFull();
        return 0;
    }
    // The new region number equals the current count, so it indexes the entry appended to
    // pages.regions at the end of this function; both must grow together.
    element.RgnNr = pages.regions.anzahl();
    // The reference point starts at the first corner; writeBack and TextRegionenNeuVermessen later
    // move it with the element.
    element.XRef = element.x1;
    element.YRef = element.y1;
    // In KopfModus the blue value is raised by 1000, so the colour field itself marks the element.
    if (pages.KopfModus)
        element.Blau += 1000;
    element.nr = appendElement(element);
    if (element.nr == 0) {
        insufficientMemory();
        return 0;
    }
    if (text) {
        text->RgnNr = element.RgnNr;
        if (appendText(*text) == 0) {
            // An element without its region would share its number with the next one: it goes again.
            recordStore().DeleteObjekt(formTables().FonElement, element.nr);
            insufficientMemory();
            return 0;
        }
    }
    // The hit rectangle is worked out in form units and only then converted, so the table holds
    // window coordinates.
    const Rect hit = toWindow(hitRectangle(element));
    pages.regions.append(hit);
    pages.ReihenfolgeNeu = true;
    formWindow().invalidate(hit);
    return 1;
}

// Arcs and lines keep their corner order, because writeBack reads their direction from it; the
// other shapes are normalised.
int createShape(char typ, const ShapeSpec& s) {
    Element e;
    e.Typ = typ;
    Rect r = toForm({s.x1, s.y1, s.x2, s.y2});
    if (typ != 'A' && typ != 'L')
        r = normalised(r);
    e.x1 = r.left;
    e.y1 = r.top;
    e.x2 = r.right;
    e.y2 = r.bottom;
    e.Pen = s.pen;
    e.PenDich = s.penWidth;
    e.Rot = s.rot;
    e.Gruen = s.gruen;
    e.Blau = s.blau;
    return createElement(e, std::nullopt);
}

// Converts to form units without reordering; callers that need ordered corners normalise the
// window rectangle first.
Element boxElement(char typ, const Rect& window) {
    const Rect r = toForm(window);
    Element e;
    e.Typ = typ;
    e.x1 = r.left;
    e.y1 = r.top;
    e.x2 = r.right;
    e.y2 = r.bottom;
    return e;
}

// Record and region numbers are left 0, for createElement or the caller to fill; the font and
// colour are the form's current ones.
TextRecord currentFontText(std::string_view inhalt) {
    const FormPages& pages = formPages();
    return {0, std::string(inhalt), 0, pages.currentTextFont, static_cast<std::int32_t>(pages.textColour.packed())};
}

// Shifts both the stored element with its reference point and the region entry by the same dx and
// dy. It does nothing when the element cannot be read. The old and new window rectangles are both
// invalidated.
void moveElementBy(int region, int dx, int dy) {
    FormPages& pages = formPages();
    Element e;
    if (!readElement(elementOfRegion(region), e))
        return;
    e.x1 += dx;
    e.x2 += dx;
    e.y1 += dy;
    e.y2 += dy;
    e.XRef += dx;
    e.YRef += dy;
    writeElement(e);
    const Rect old = pages.regions.at(region);
    const Rect moved{old.left + dx, old.top + dy, old.right + dx, old.bottom + dy};
    pages.regions.set(region, moved);
    formWindow().invalidate(old);
    formWindow().invalidate(moved);
}

// Writes a region's rectangle (form units) back into its element by type; the horizontal distance moved.
int writeBack(Element& e, const Rect& r) {
    // The hit rectangle of a shape lies outside it by the pen width (hitRectangle).
    const int t = std::max(e.PenDich, 1);
    // The old x1 lets the types that follow text report their horizontal move: x1 going from 10 to
    // 25 returns 15, and XRef also grows by 15.
    const int oldX1 = e.x1;
    switch (e.Typ) {
    // An arc's corner order encodes its direction, so each branch keeps which corner comes first;
    // with x1 > x2 and y1 > y2, the first corner lands bottom-right.
    case 'A':
        if (e.x1 <= e.x2 && e.y1 <= e.y2) {
            e.x1 = r.left + t, e.y1 = r.top + t, e.x2 = r.right - t, e.y2 = r.bottom - t;
        } else if (e.x1 < e.x2) {
            e.x1 = r.left + t, e.y1 = r.bottom - t, e.x2 = r.right - t, e.y2 = r.top + t;
        } else if (e.y2 < e.y1) {
            e.x1 = r.right - t, e.y1 = r.bottom - t, e.x2 = r.left + t, e.y2 = r.top + t;
        } else {
            e.x1 = r.right - t, e.y1 = r.top + t, e.x2 = r.left + t, e.y2 = r.bottom - t;
        }
        return 0;
    case 'L':
        // A line whose corners differ in the sign of dx and dy is rewritten from bottom-left to
        // top-right; any other line from top-left to bottom-right.
        if ((e.x2 < e.x1 && e.y1 < e.y2) || (e.x1 < e.x2 && e.y2 < e.y1)) {
            e.x1 = r.left + t, e.y1 = r.bottom - t, e.x2 = r.right - t, e.y2 = r.top + t;
        } else {
            e.x1 = r.left + t, e.y1 = r.top + t, e.x2 = r.right - t, e.y2 = r.bottom - t;
        }
        return 0;
    case 'R':
    case 'r':
    case 'K':
    case 'k':
        // Narrows by the pen width that hitRectangle added: pen 3 and {7, 7, 53, 33} give {10, 10,
        // 50, 30}. A pen width of 0 still counts as 1.
        e.x1 = r.left + t, e.y1 = r.top + t, e.x2 = r.right - t, e.y2 = r.bottom - t;
        e.YRef = e.y1;
        e.XRef += e.x1 - oldX1;
        return e.x1 - oldX1;
    // A graphic window keeps the rectangle unchanged, and its child window is moved to it minus
    // the scroll offsets, in window positions.
    case 'G':
        e.x1 = r.left, e.y1 = r.top, e.x2 = r.right, e.y2 = r.bottom;
        formWindow().moveGraphicWindow(e.Pen, r.left - formPages().ScrollX, r.top - formPages().ScrollY);
        return 0;
    // The remaining types take the rectangle as it is; YRef follows the top, and XRef moves by the
    // same horizontal distance as x1.
    default:
        e.x1 = r.left, e.y1 = r.top, e.x2 = r.right, e.y2 = r.bottom;
        e.YRef = e.y1;
        e.XRef += e.x1 - oldX1;
        return e.x1 - oldX1;
    }
}

} // namespace

// Returns 2 when any coordinate is non-zero and 0 for an all-zero rectangle, which
// RegionVerschieben and RegionenVerschieben treat as a failure.
int GetRectBox(int left, int top, int right, int bottom, Rect& rect) {
    rect = {left, top, right, bottom};
    return left != 0 || top != 0 || right != 0 || bottom != 0 ? 2 : 0;
}

// Widens a shape by its pen width, at least 1: pen 2 and {10, 10, 50, 30} give {8, 8, 52, 32}. The
// sums go through clampedSum; other types keep their normalised rectangle.
Rect hitRectangle(const Element& e) {
    const Rect r = normalised(e.rect());
    if (!isShape(e.Typ))
        return r;
    const long long t = std::max(e.PenDich, 1);
    return {clampedSum(r.left, -t), clampedSum(r.top, -t), clampedSum(r.right, t), clampedSum(r.bottom, t)};
}

// Rebuilds the region table from the element records in store order and checks each one. position
// counts every record, including unreadable ones and those beyond a full table, so a gap shows up
// as a wrong region number. The counts end in a single error message.
RegionBuildReport buildRegionTable() {
    FormPages& pages = formPages();
    SeitenFormatLesen();
    pages.regions.clear();
    pages.ReihenfolgeNeu = true;
    RegionBuildReport report;
    // The strip starts at 0 in form units, and each element is compared with it through its
    // unconverted hit rectangle.
    const Rect strip{0, 0, pages.SeitenBreite, pages.StreifenHoehe};
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    int position = 0;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr), ++position) {
        Element e;
        if (!readElement(nr, e))
            continue;
        if (pages.regions.isFull()) {
            ++report.notShown;
            continue;
        }
        const Rect hit = hitRectangle(e);
        pages.regions.append(toWindow(hit));
        if (e.RgnNr != position)
            report.misnumbered.push_back(position);
        if (kKnownTypes.find(e.Typ) == std::string_view::npos || e.Typ == 0)
            report.unknown.push_back(position);
        // Arcs and lines may be flat, for example vertical. The other types are degenerate when
        // their width or height is zero or negative, or when both corners coincide.
        const bool point = e.x1 == e.x2 && e.y1 == e.y2;
        const bool empty = e.Typ != 'A' && e.Typ != 'L' && (e.x2 <= e.x1 || e.y2 <= e.y1);
        if (point || empty)
            report.degenerate.push_back(position);
        // Every form has its ten page ends, also a one-page form whose strip holds only the first.
        const bool outside =
            hit.right < strip.left || hit.left > strip.right || hit.bottom < strip.top || hit.top > strip.bottom;
        // Page ends ('P') are exempt, because a form keeps all ten even when its strip holds only
        // the first.
        if (outside && e.Typ != 'P')
            report.outside.push_back(position);
    }
    report.regions = pages.regions.anzahl();

    // Each non-zero count adds a line: 2 outside and 1 unknown give "...:\n2 element(s) outside
    // every page\n1 element(s) of an unknown kind".
    std::string text;
    const auto add = [&text](std::size_t count, const char* what) {
        if (count > 0) {
            text += "\n" + std::to_string(count) + " " + what;
        }
    };
    add(report.outside.size(), "element(s) outside every page");
    add(report.degenerate.size(), "element(s) of zero or negative size");
    add(report.unknown.size(), "element(s) of an unknown kind");
    add(report.misnumbered.size(), "element(s) with a wrong region number");
    add(static_cast<std::size_t>(report.notShown), "element(s) beyond the 1500 a form can show");
    if (!text.empty())
        ShowError("The form is drawn as far as it can be:" + text);
    return report;
}

int BogenElementAnlegen(const ShapeSpec& s) { return createShape('A', s); }
int LinienElementAnlegen(const ShapeSpec& s) { return createShape('L', s); }
int RechteckElementAnlegen(const ShapeSpec& s) { return createShape('R', s); }
int RechteckGefuelltAnlegen(const ShapeSpec& s) { return createShape('r', s); }
int EllipseElementAnlegen(const ShapeSpec& s) { return createShape('K', s); }
int EllipseGefuelltAnlegen(const ShapeSpec& s) { return createShape('k', s); }

// The file name travels in the text record; the corners are normalised before they are converted
// to form units.
int BildElementAnlegen(int x1, int y1, int x2, int y2, std::string_view fileName) {
    TextRecord text;
    text.Inhalt = std::string(fileName);
    text.font = LogFont{.weight = 0};
    return createElement(boxElement('B', normalised({x1, y1, x2, y2})), text);
}

int SymbolElementAnlegen(int x1, int y1, int x2, int y2, std::string_view inhalt, char typ, std::string_view faceName) {
    TextRecord text;
    text.Inhalt = std::string(inhalt);
    text.font = LogFont{.weight = 0, .faceName = std::string(faceName)};
    const Rect window = normalised({x1, y1, x2, y2});
    if (!createElement(boxElement(typ, window), text))
        return 0;
    // After the element is stored, type 'b' shows the "Grafik" bitmap and every other type shows
    // "CADGrafik", stretched over the window rectangle.
    windowCanvas().stretchBitmap(window, programBitmap(typ == 'b' ? "Grafik" : "CADGrafik"));
    return 1;
}

// The corners are not normalised. The button number goes into Pen and the font width, the caption
// into faceName, the command into Inhalt and the enabling variable into Color.
int SchaltflaecheAnlegen(const ButtonSpec& b) {
    Element e = boxElement(b.typ, {b.x1, b.y1, b.x2, b.y2});
    e.Pen = b.number;
    e.Rot = b.rot;
    e.Gruen = b.gruen;
    e.Blau = b.blau;
    TextRecord text;
    text.Inhalt = b.command;
    text.font = LogFont{.height = b.height, .width = b.number, .weight = 0, .faceName = b.caption};
    text.Color = static_cast<std::int32_t>(b.enablingVariable);
    if (!createElement(e, text))
        return 0;
    Element stored;
    // The new element is the last region; reading it back gives the values createElement set, such
    // as RgnNr and the reference point.
    readElement(elementOfRegion(formPages().regions.anzahl() - 1), stored);
    drawButton(windowCanvas(), stored, text);
    return 1;
}

// Needs a free slot, and a result of kMaxGrafikFenster or more means none is left. The slot is
// kept in Pen and in the font's escapement, and the region's other settings are packed into the
// remaining font fields.
int createGraphicElement(const GraphicRegion& region) {
    FormPages& pages = formPages();
    const int slot = FreierGrafikSlot(pages.graphicWindows);
    if (slot >= FormPages::kMaxGrafikFenster) {
        reportGraphicWindowLimit();
        return 0;
    }
    Element e = boxElement('G', normalised({region.x1, region.y1, region.x2, region.y2}));
    e.Pen = slot;
    TextRecord text;
    text.Inhalt = region.datei;
    text.font = LogFont{.height = region.hoehe,
                        .width = region.breite,
                        .escapement = slot,
                        .orientation = region.bezugY,
                        .weight = region.bezugX,
                        .italic = static_cast<std::uint8_t>(region.schalter),
                        .charSet = 0};
    if (!createElement(e, text))
        return 0;
    // The slot is marked as used only after the element is stored, so a failure leaves it free.
    // The window is created at the new region's window rectangle.
    pages.graphicWindows[slot] = true;
    graphicWindowHost().create(slot, pages.regions.at(pages.regions.anzahl() - 1));
    return 1;
}

// Measures with the current font and tab stops of 8 and takes the height from the font metrics.
// The content is cleared only on success, so the caller still has it after a failure.
int TextElementAnlegen(std::string& inhalt, int x, int y) {
    FormPages& pages = formPages();
    Canvas& canvas = windowCanvas();
    canvas.selectFont(pages.currentTextFont);
    const Size size = canvas.tabbedTextExtent(inhalt, tabStops(8));
    Element e = boxElement('T', {x, y, x + size.cx, y + canvas.textMetrics().height});
    e.Pen = pages.LinienStil;
    e.PenDich = pages.LinienBreite;
    e.Rot = pages.currentColour.red;
    e.Gruen = pages.currentColour.green;
    e.Blau = pages.currentColour.blue;
    if (!createElement(e, currentFontText(inhalt)))
        return 0;
    inhalt.clear();
    return 1;
}

// The text file is not measured: the element gets a fixed 50 x 50 box at (x, y).
int TextDateiElementAnlegen(std::string_view fileName, int x, int y) {
    const FormPages& pages = formPages();
    Element e = boxElement('t', {x, y, x + 50, y + 50});
    e.Pen = pages.LinienStil;
    e.PenDich = pages.LinienBreite;
    e.Rot = pages.currentColour.red;
    e.Gruen = pages.currentColour.green;
    e.Blau = pages.currentColour.blue;
    return createElement(e, currentFontText(fileName));
}

// A button that is not raised is painted flat in display colour 5. A raised one gets a grey face,
// 2-pixel dark grey edges on the right and bottom, and white edges on the top and left, inset by
// 2.
void DrawButtonFrame(Canvas& canvas, const Rect& r, bool raised) {
    // Both paths restore the device context, so the pen and brush chosen here do not carry over to
    // the caller.
    canvas.saveDc();
    if (!raised) {
        const Rgb background = displayColour(5);
        canvas.selectPen({PenStyle::Solid, 1, background});
        canvas.selectBrush(Brush::solid(background));
        canvas.rectangle(r);
        canvas.restoreDc();
        return;
    }
    canvas.selectBrush(Brush::solid({192, 192, 192}));
    canvas.rectangle(r);
    // The inner edges stay within the int range for frames at its ends.
    canvas.selectPen({PenStyle::Solid, 2, {128, 128, 128}});
    canvas.moveTo(clampedSum(r.right, -2), clampedSum(r.top, 2));
    canvas.lineTo(clampedSum(r.right, -2), clampedSum(r.bottom, -2));
    canvas.lineTo(clampedSum(r.left, 2), clampedSum(r.bottom, -2));
    canvas.selectPen({PenStyle::Solid, 2, {255, 255, 255}});
    canvas.moveTo(clampedSum(r.right, -3), clampedSum(r.top, 2));
    canvas.lineTo(clampedSum(r.left, 2), clampedSum(r.top, 2));
    canvas.lineTo(clampedSum(r.left, 2), clampedSum(r.bottom, -3));
    canvas.restoreDc();
}

LogFont buttonCaptionFont() { return {.height = -12, .weight = 700, .faceName = "Arial"}; }

// Type 'H' with an empty caption shows only the info bitmap. Otherwise the frame is raised when
// the button is enabled, and the caption is clipped to the button and centred one unit below its
// top.
void drawButton(Canvas& canvas, const Element& e, const TextRecord& text) {
    const Rect r = toWindow(e.rect());
    const std::string& caption = text.font.faceName;
    if (caption.empty() && e.Typ == 'H') {
        canvas.stretchBitmap(r, programBitmap("InfoGrafik"));
        return;
    }
    DrawButtonFrame(canvas, r, buttonEnabled(text.Color));
    canvas.saveDc();
    canvas.intersectClipRect(r);
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor(e.farbe());
    canvas.selectFont(buttonCaptionFont());
    // The caption starts half its width left of the midpoint: left 100, right 200 and width 40
    // give x = 130.
    const int width = canvas.textExtent(caption).cx;
    // In 64 bits: a button as wide as the int range still centres its caption.
    canvas.textOut(clampedSum(r.left + (std::int64_t(r.right) - r.left) / 2, -(width / 2)), clampedSum(r.top, 1), caption);
    canvas.restoreDc();
}

// 0 means no enabling variable. A variable without a readable value record also counts as enabled;
// otherwise the button is enabled only when both Status and Wert are non-zero.
bool buttonEnabled(ObjNr enablingVariable) {
    if (enablingVariable == 0)
        return true;
    const ObjNr nr =
        recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(std::int32_t(enablingVariable)));
    ValueRecord value;
    if (!readValue(nr, value))
        return true;
    return value.Status != 0 && value.Wert != 0.0;
}

// Lowers every number at or above first + count by count in the four fields: first 5 and count 1
// turn 6 into 5 and leave 5 alone.
void renumberRegionsAfter(int first, int count) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    const int from = first + count;
    const auto shift = [&](KlasseHandle table, std::string_view field) {
        for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
            std::int32_t value = 0;
            if (store.getInt(table, nr, field, value) && value >= from)
                store.setInt(table, nr, field, value - count);
        }
    };
    shift(tables.Text, "RgnNr");
    shift(tables.Plazierung, "RgnNr");
    shift(tables.Plazierung, "TextNr");
    shift(tables.FonElement, "RgnNr");
}

// Looks for a link naming the element as its first text object, then as its second, and deletes
// only the one it finds first.
void deleteTextLink(ObjNr elementNr) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().TextAttribut;
    ObjNr link = store.FindObjekt(table, 0, "1.TextObj", FieldValue(std::int32_t(elementNr)));
    if (link == 0)
        link = store.FindObjekt(table, 0, "2.TextObj", FieldValue(std::int32_t(elementNr)));
    if (link != 0)
        store.DeleteObjekt(table, link);
}

// The entry leaves the table first. Setting the element's RgnNr to -1 before renumbering stops it
// from sharing number n with the region that moves down into n before it is deleted.
int RegionLoeschen(int n) {
    FormPages& pages = formPages();
    pages.regions.remove(n);
    pages.ReihenfolgeNeu = true;
    Element e;
    if (!readElement(elementOfRegion(n), e)) {
        insufficientMemory();
        return 0;
    }
    // A missing text record is reported, but the element and its link are still deleted.
    if (ownsTextRecord(e.Typ)) {
        const ObjNr text = textOfRegion(n);
        if (text == 0)
            insufficientMemory();
        else
            recordStore().DeleteObjekt(formTables().Text, text);
    }
    recordStore().setInt(formTables().FonElement, e.nr, "RgnNr", -1);
    renumberRegionsAfter(n, 1);
    recordStore().DeleteObjekt(formTables().FonElement, e.nr);
    deleteTextLink(e.nr);
    return 1;
}

// Writes the region's table rectangle back into its element. A page end ('P') keeps x from 0 to 20
// and takes only the vertical position. A placed variable ('V') also moves its label and its list
// entries by the same distance.
int RegionVerschieben(int n) {
    FormPages& pages = formPages();
    pages.ReihenfolgeNeu = true;
    const Rect entry = pages.regions.at(n);
    Rect window;
    if (!GetRectBox(entry.left, entry.top, entry.right, entry.bottom, window)) {
        ShowError(programText(122, "Internal error in GetRectBox () function"), "3");
        return 0;
    }
    Element e;
    if (!readElement(elementOfRegion(n), e)) {
        insufficientMemory();
        return 0;
    }
    const int oldY1 = e.y1;
    const Rect r = toForm(window);
    if (e.Typ == 'P') {
        e.x1 = 0, e.x2 = 20, e.y1 = r.top, e.y2 = r.bottom;
        writeElement(e);
    } else {
        const int dx = writeBack(e, r);
        writeElement(e);
        if (e.Typ == 'V') {
            // dy comes from the change of the top, and dx is what writeBack returned.
            const int dy = e.y1 - oldY1;
            Placement placement;
            if (readPlacement(placementOfRegion(n), placement)) {
                // A negative TextNr means the placement has no label region.
                if (placement.TextNr >= 0)
                    moveElementBy(placement.TextNr, dx, dy);
                VariableView variable;
                // For lists (List non-zero, VarTyp not 6), the next Anzahl - 1 regions are checked
                // and moved if they place the same variable: n = 10 and Anzahl = 4 check regions
                // 11 to 13.
                if (readVariable(placement.VarObj, variable) && variable.VarTyp != 6 && variable.List != 0) {
                    for (int k = n + 1; k <= n + variable.Anzahl - 1; ++k) {
                        Placement other;
                        if (readPlacement(placementOfRegion(k), other) && other.VarObj == placement.VarObj)
                            moveElementBy(k, dx, dy);
                    }
                }
            }
        }
    }
    windowCanvas().frameRect(window, Brush::solid({255, 255, 255}));
    formWindow().invalidate(window);
    return 1;
}

// Writes back each rectangle without the handling of page ends or variables, and without
// redrawing. At the first failure it returns 0, leaving the earlier elements already written.
int RegionenVerschieben(const std::vector<int>& regions) {
    FormPages& pages = formPages();
    pages.ReihenfolgeNeu = true;
    for (int n : regions) {
        const Rect entry = pages.regions.at(n);
        Rect window;
        if (!GetRectBox(entry.left, entry.top, entry.right, entry.bottom, window)) {
            ShowError(programText(122, "Internal error in GetRectBox () function"), "4");
            return 0;
        }
        Element e;
        if (!readElement(elementOfRegion(n), e)) {
            insufficientMemory();
            return 0;
        }
        writeBack(e, toForm(window));
        writeElement(e);
    }
    return 1;
}

// Invalidates the old region and, for a variable, its next Anzahl regions. It then draws the text
// opaquely, resizes the element to the text's width and the line height, stores the text in the
// current font and places the list elements again.
void TextRegionNeuZeichnen(int n, ObjNr variable, std::string_view inhalt) {
    FormPages& pages = formPages();
    pages.formGeaendert = true;
    formWindow().invalidate(pages.regions.at(n));
    VariableView var;
    const bool haveVariable = variable != 0 && readVariable(variable, var);
    if (haveVariable)
        for (int k = n + 1; k <= n + var.Anzahl; ++k)
            formWindow().invalidate(pages.regions.at(k));
    Element e;
    if (!readElement(elementOfRegion(n), e))
        return insufficientMemory();
    const Rect at = toWindow(e.rect());
    Canvas& canvas = windowCanvas();
    canvas.selectFont(pages.currentTextFont);
    canvas.setBkColor(displayColour(5));
    canvas.setBkMode(BkMode::Opaque);
    canvas.setTextColor(pages.textColour);
    canvas.textOut(at.left, at.top, inhalt);
    // Measured without tab stops, unlike TextElementAnlegen.
    const Size size = canvas.textExtent(inhalt);
    const int lineHeight = canvas.textMetrics().height;
    e.x2 = clampedSum(e.x1, size.cx);
    e.y2 = clampedSum(e.y1, lineHeight);
    writeElement(e);
    pages.regions.set(n, toWindow(e.rect()));
    TextRecord text = currentFontText(inhalt);
    text.nr = textOfRegion(n);
    text.RgnNr = n;
    if (text.nr == 0 || !writeText(text))
        insufficientMemory();
    if (haveVariable)
        ListenElementePlazieren(variable, n);
}

// Only 'T' regions are redrawn. Such a region is treated as a variable's label when the next
// region is a 'V'. An unreadable element ends the whole loop, while an unreadable text skips just
// that region.
void TextSchriftSetzen(const std::vector<int>& regions) {
    for (int n : regions) {
        Element e;
        if (!readElement(elementOfRegion(n), e))
            return insufficientMemory();
        if (e.Typ != 'T')
            continue;
        ObjNr variable = 0;
        Element next;
        if (readElement(elementOfRegion(n + 1), next) && next.Typ == 'V') {
            Placement placement;
            if (readPlacement(placementOfLabel(n), placement))
                variable = placement.VarObj;
        }
        TextRecord text;
        if (!readText(textOfRegion(n), text)) {
            insufficientMemory();
            continue;
        }
        TextRegionNeuZeichnen(n, variable, text.Inhalt);
    }
}

// Re-measures every 'T' element with its corrected font. Buendig 1 right-aligns at XRef, so XRef
// 200 and width 60 give x1 = 140 and x2 = 200. Buendig 0 left-aligns at XRef, and other values
// keep x1.
void TextRegionenNeuVermessen() {
    FormPages& pages = formPages();
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    Canvas& canvas = windowCanvas();
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (!readElement(nr, e) || e.Typ != 'T')
            continue;
        TextRecord text;
        if (!readText(textOfRegion(e.RgnNr), text))
            continue;
        Element next;
        // A text followed by a placed variable is a label, and its size is left as it is.
        if (readElement(elementOfRegion(e.RgnNr + 1), next) && next.Typ == 'V')
            continue;
        canvas.selectFont(correctedFont(text.font));
        const Size size = measuredOrMinimum(canvas.tabbedTextExtent(text.Inhalt, tabStops(8)));
        if (e.Buendig == 1)
            e.x1 = clampedSum(e.XRef, -std::int64_t(size.cx));
        else if (e.Buendig == 0)
            e.x1 = e.XRef;
        e.x2 = clampedSum(e.x1, size.cx);
        e.y2 = clampedSum(e.y1, size.cy);
        writeElement(e);
        pages.regions.set(e.RgnNr, toWindow(e.rect()));
    }
}

} // namespace host
