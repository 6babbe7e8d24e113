// The page painter and the shape primitives.
#include "host/draw/page_painter.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/grid_pattern.h"
#include "host/draw/input_order.h"
#include "host/draw/page_geometry.h"
#include "host/draw/picture_files.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/user_messages.h"
#include "platform/canvas/painter_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace host {
namespace {

using namespace platform::canvas;

// Pens of width 2 or more are always inside-frame pens, whatever the style. Thinner pens take the
// style by index, and a style outside 0..6 falls back to solid. Example: style 3 at width 1 gives
// a dash-dot pen, style 1 at width 3 an inside-frame pen of width 3, and style 9 at width 1 a
// solid one.
Pen elementPen(int style, int width, Rgb colour) {
    if (width >= 2)
        return {PenStyle::InsideFrame, width, colour};
    static constexpr PenStyle styles[] = {PenStyle::Solid,      PenStyle::Dash, PenStyle::Dot,        PenStyle::DashDot,
                                          PenStyle::DashDotDot, PenStyle::Null, PenStyle::InsideFrame};
    return {style >= 0 && style <= 6 ? styles[style] : PenStyle::Solid, width, colour};
}

// Draws nothing: measures texts for the work done outside paint.
class NullCanvas final : public Canvas {
public:
    // Every call is dropped in render, so texts are measured against fixed 1280 x 1024 device
    // capabilities and nothing is drawn.
    NullCanvas() : Canvas(DeviceCaps::forSize(1280, 1024)) {}

protected:
    void render(const Call&) override {}
};

// The page mode's settings of the form view, taken for one paint and given back.
class PageModeScope {
public:
    // The members are initialised in declaration order, so pages_ is bound before modus_, x_ and
    // y_ read the old settings. The scroll is then zeroed so that form coordinates reach the page
    // unshifted.
    PageModeScope() : pages_(formPages()), modus_(pages_.SeitenModus), x_(pages_.ScrollX), y_(pages_.ScrollY) {
        pages_.SeitenModus = true;
        pages_.ScrollX = pages_.ScrollY = 0;
    }
    // Restores the saved mode and scroll on every way out of the paint, including the early return
    // when the page has no band.
    ~PageModeScope() {
        pages_.SeitenModus = modus_;
        pages_.ScrollX = x_;
        pages_.ScrollY = y_;
    }
    // Copying is deleted so that the saved settings are written back exactly once.
    PageModeScope(const PageModeScope&) = delete;
    PageModeScope& operator=(const PageModeScope&) = delete;

private:
    FormPages& pages_;
    bool modus_;
    int x_, y_;
};

// A page's vertical extent in form units. firstPage lets page 1 take elements above its top as
// well.
struct Band {
    int top = 0;
    int bottom = 0;
    bool firstPage = false;
};

// Whether an element whose top is `y` lies on the page of `band`.
bool onPage(int y, const Band& band, PaintRequest::PageEnds rule) {
    using PageEnds = PaintRequest::PageEnds;
    // Example with band {100, 200}: an element at y 100 goes to this page under RunStart and
    // SinglePage but not under Own. One at y 200 goes to it under Own and RunStart but not under
    // SinglePage. On page 1 every element above the end counts, even at a negative y.
    const bool belowTop = band.firstPage || y > band.top || (y == band.top && rule != PageEnds::Own);
    const bool aboveEnd = y < band.bottom || (y == band.bottom && rule != PageEnds::SinglePage);
    return belowTop && aboveEnd;
}

// The band of page `seite`: from the page end before it (0 for page 1) to its own page end.
std::optional<Band> pageBand(int seite, int pageHeight) {
    // Each page-end element ('P') ends a page 10 units below its y1, the same offset at which
    // drawElement draws its marker. Ends are used in the order the record store yields them, so
    // the number of pages equals the number of page ends. Without any page end, only page 1 exists
    // and it spans the whole page height.
    std::vector<int> ends;
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (readElement(nr, e) && e.Typ == 'P')
            ends.push_back(e.y1 + 10);
    }
    if (ends.empty())
        return seite == 1 ? std::optional<Band>(Band{0, pageHeight, true}) : std::nullopt;
    if (seite < 1 || seite > static_cast<int>(ends.size()))
        return std::nullopt;
    // Example: ends {500, 1000} give page 2 the band {500, 1000}, while page 3 and page 0 give
    // nothing.
    return Band{seite == 1 ? 0 : ends[seite - 2], ends[seite - 1], seite == 1};
}

void setPageMapping(Canvas& canvas, const PaintRequest& request, int pageHeight) {
    const FormPages& pages = formPages();
    // The window extent is the page in form units; the viewport alone decides where and how large
    // it lands.
    canvas.setMapMode(MapMode::Anisotropic);
    canvas.setWindowExt(pages.SeitenBreite, pageHeight);
    if (request.target == PaintRequest::PageTarget::WholePageView) {
        // Example: a client 700 high gives a 500 x 700 viewport at the device origin.
        canvas.setViewportExt(request.client.cy * 5 / 7, request.client.cy);
        return;
    }
    if (request.target == PaintRequest::PageTarget::Area) {
        // The page is stretched onto area, so its aspect follows area and not the page.
        canvas.setViewportOrg(request.area.left, request.area.top);
        canvas.setViewportExt(request.area.width(), request.area.height());
        return;
    }
    // The page fills the device width, and its height is scaled by the device's pixel aspect.
    // Example: a page of 660 x 890 on a device 4800 pixels wide at 600 dpi both ways gets a height
    // of 890 * 4800 / 660, about 6473.
    const DeviceCaps& caps = canvas.deviceCaps();
    const double h =
        double(pageHeight) * caps.horzRes * caps.logPixelsY / (double(pages.SeitenBreite) * caps.logPixelsX);
    canvas.setViewportExt(caps.horzRes, deviceUnits(h));
}

// The button is read through its region's text. A missing text is reported once per region with
// message 161 and the button is skipped, so repaints do not repeat the message.
void drawButtonElement(Canvas& canvas, const Element& shifted) {
    TextRecord text;
    if (!readText(textOfRegion(shifted.RgnNr), text)) {
        reportOnce("button:" + std::to_string(shifted.RgnNr), programText(161, "Insufficient memory available!"),
                   "ZERVOLAN");
        return;
    }
    drawButton(canvas, shifted, text);
}

// The element's text holds the picture name. When that text cannot be read nothing is drawn, and
// when the picture cannot be drawn a placeholder takes its place.
void drawPictureElement(Canvas& canvas, const Element& element, const Rect& at) {
    TextRecord text;
    if (!readText(textOfRegion(element.RgnNr), text))
        return;
    // A page metafile lays the picture over what is drawn below it; white parts leave that visible.
    const RasterOp op = formPages().MetafileModus ? RasterOp::And : RasterOp::Copy;
    if (BildDateiZeichnen(canvas, text.Inhalt, at, op) == 0)
        drawPicturePlaceholder(canvas, at, text.Inhalt);
}

// Marker pictures are always ANDed, so the page beneath shows through their white parts.
void drawMarkerPicture(Canvas& canvas, std::string_view name, const Rect& at) {
    if (BildDateiZeichnen(canvas, name, at, RasterOp::And) == 0)
        drawPicturePlaceholder(canvas, at, name);
}

void drawGraphicElement(Canvas& canvas, const Element& element, const Rect& at, bool pageMode) {
    if (!pageMode) {
        // In window mode the graphic window named by the element's Pen paints itself; here it is
        // only invalidated.
        graphicWindowHost().invalidate(element.Pen);
        return;
    }
    if (!formPages().MetafileModus) {
        // On paper and in the whole-page view the drawing keeps the screen's geometry (its aspect ratio when the
        // file asks for it): drawn in device units from the region's corner, with the page's scale.
        const Size windowExt = canvas.windowExt();
        const Size viewportExt = canvas.viewportExt();
        // A zero window extent would divide by zero below, so the graphic is then left out.
        if (windowExt.cx == 0 || windowExt.cy == 0)
            return;
        const double fx = double(viewportExt.cx) / windowExt.cx;
        const double fy = double(viewportExt.cy) / windowExt.cy;
        const Point origin = canvas.viewportOrg();
        const Point windowOrigin = canvas.windowOrg();
        // Maps the region's corner to device units by hand. Example: a window extent of 660 on a
        // viewport of 4800 gives fx of about 7.27, so a corner at x 66 with both origins at 0
        // lands at device x of about 480. The size passed on stays in form units.
        const int left = origin.x + deviceUnits((at.left - windowOrigin.x) * fx);
        const int top = origin.y + deviceUnits((at.top - windowOrigin.y) * fy);
        CadScriptDrucken(canvas, left, top, element.Pen, element.RgnNr, float(fx), float(fy),
                         Size{std::abs(at.right - at.left), std::abs(at.bottom - at.top)});
        return;
    }
    // In a page metafile the drawing goes through CadScriptInMetafileZeichnen. When that fails, a
    // dashed black outline marks the region instead.
    if (CadScriptInMetafileZeichnen(canvas, at, element.RgnNr))
        return;
    canvas.selectPen({PenStyle::Dash, 1, {0, 0, 0}});
    canvas.selectBrush(Brush::null());
    canvas.rectangle(at);
}

// Draws one element at window position `at` (its rectangle less the scroll offsets and the page top).
void drawElement(Canvas& canvas, const Element& e, ObjNr nr, const Rect& at, int pageTop, const PaintRequest& request) {
    const bool pageMode = request.mode == PaintRequest::Mode::Page;
    const bool paper = pageMode && formPages().aufPapier();
    // Every element turns black when the form prints in black. Example of pen doubling: a PenDich
    // of 3 becomes 6 on paper, while 1 stays 1.
    const Rgb colour = formPages().inSchwarz() ? Rgb{0, 0, 0} : e.farbe();
    // Paper doubles wide pens, so that they keep their weight at the printer's resolution.
    const int width = paper && e.PenDich >= 2 ? 2 * e.PenDich : e.PenDich;
    // Only buttons use shifted, because their drawing takes the element's own rectangle; it is
    // moved up by the page top here, while all other shapes use at.
    Element shifted = e;
    shifted.y1 -= pageTop;
    shifted.y2 -= pageTop;
    switch (e.Typ) {
    case 'A':
        BogenZeichnen(canvas, at.left, at.top, at.right, at.bottom, e.Pen, width, colour);
        break;
    case 'L':
        LinieZeichnen(canvas, at.left, at.top, at.right, at.bottom, e.Pen, width, colour);
        break;
    case 'R':
    case 'r':
        // The lower-case types 'r' and 'k' are the filled forms of 'R' and 'K'.
        RechteckZeichnen(canvas, at, e.Pen, width, colour, e.Typ == 'r' ? Fill::Solid : Fill::Hollow);
        break;
    case 'K':
    case 'k':
        EllipseZeichnen(canvas, at, e.Pen, width, colour, e.Typ == 'k' ? Fill::Solid : Fill::Hollow);
        break;
    case 'B':
        drawPictureElement(canvas, e, at);
        break;
    case 'G':
        drawGraphicElement(canvas, e, at, pageMode);
        break;
    case 'H':
    case 'S':
    case 'U':
    case 'a':
    case 's':
        // Buttons are never drawn on paper.
        if (!paper)
            drawButtonElement(canvas, shifted);
        break;
    // On screen, 'b' shows the Grafik bitmap and both 'm' and 'M' show the CADGrafik bitmap, 60 x
    // 20 units from the corner. On paper, 'b' and 'm' show d_grafik.bmp and d_cad.bmp, and 'M'
    // shows nothing.
    case 'b':
    case 'm':
    case 'M':
        // 'M' only holds the place of a drawing while the form is edited; paper shows the marker pictures of
        // the picture directory over the page.
        if (paper && e.Typ != 'M')
            drawMarkerPicture(canvas, e.Typ == 'b' ? "d_grafik.bmp" : "d_cad.bmp", at);
        else if (!paper)
            canvas.stretchBitmap({at.left, at.top, at.left + 60, at.top + 20},
                                 programBitmap(e.Typ == 'b' ? "Grafik" : "CADGrafik"));
        break;
    // The marker is drawn only at a grid step above 1, 10 below the element's top where pageBand
    // puts the end, with the element's Pen plus 1.
    case 'P':
        // Page ends are an editing aid: the whole-page view and the form window show them, pages do not.
        if (formPages().RasterWeite > 1 && (!pageMode || request.target == PaintRequest::PageTarget::WholePageView))
            SeitenMarkeZeichnen(canvas, at.top + 10, e.Pen + 1);
        break;
    // In page mode a text or variable whose Pen is not 0 is left out; in window mode all of them
    // are drawn.
    case 'T':
        if (!(pageMode && e.Pen != 0))
            TextWrite(canvas, at.left, at.top, e.RgnNr);
        break;
    case 'V':
        if (!(pageMode && e.Pen != 0))
            VarWrite(canvas, at.left, at.top, e.RgnNr, false);
        break;
    // Keep leaves the stored extent as it is, so painting changes no record; prepareFormDrawing is
    // where the extent is stored.
    case 't':
        TextAusDateiLesen(canvas, at.left, at.top, e.RgnNr, nr, TextFileExtent::Keep);
        break;
    default:
        break;
    }
}

void paintElements(Canvas& canvas, const PaintRequest& request, const Band& band) {
    const FormPages& pages = formPages();
    const bool pageMode = request.mode == PaintRequest::Mode::Page;
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (!readElement(nr, e))
            continue;
        // Rectangles are taken less the scroll offsets. In page mode PageModeScope has zeroed
        // those offsets, so at equals the element's rectangle.
        Rect at{e.x1 - pages.ScrollX, e.y1 - pages.ScrollY, e.x2 - pages.ScrollX, e.y2 - pages.ScrollY};
        if (pageMode) {
            // Pages are chosen by the element's top alone, so an element is drawn only on the page
            // where its top lies.
            if (!onPage(at.top, band, request.pageEnds))
                continue;
            at.top -= band.top;
            at.bottom -= band.top;
        } else if (std::max(at.top, at.bottom) < band.top || std::min(at.top, at.bottom) > band.bottom) {
            continue;
        }
        drawElement(canvas, e, nr, at, pageMode ? band.top : 0, request);
    }
}

} // namespace

Brush formBackgroundBrush() {
    // Without a grid pattern the background is plain.
    if (formPages().RasterWeite <= 1 || gridPattern().isNull())
        return Brush::solid(displayColour(5));
    return Brush::fromPattern(gridPattern());
}

void BogenZeichnen(Canvas& canvas, int x1, int y1, int x2, int y2, int style, int width, Rgb colour) {
    const int a = std::abs(x2 - x1), b = std::abs(y2 - y1);
    // The box is centred at (x2, y1) with half-width |x2 - x1| and half-height |y2 - y1|. Example:
    // (0, 0) to (10, 10) gives box {0, -10, 20, 10}, whose left end is (0, 0) and whose bottom end
    // is (10, 10).
    const Rect box{x2 - a, y1 - b, x2 + a, y1 + b};
    canvas.selectPen(elementPen(style, width, colour));
    // The end points are swapped when exactly one of x2 - x1 and y2 - y1 is negative, so the
    // canvas's sweep from start to end covers the quarter between them. A zero difference counts
    // as non-negative.
    if ((x2 < x1 && y2 < y1) || (x2 >= x1 && y2 >= y1))
        canvas.arc(box, {x1, y1}, {x2, y2});
    else
        canvas.arc(box, {x2, y2}, {x1, y1});
}

void LinieZeichnen(Canvas& canvas, int x1, int y1, int x2, int y2, int style, int width, Rgb colour) {
    canvas.selectPen(elementPen(style, width, colour));
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

void RechteckZeichnen(Canvas& canvas, const Rect& rect, int style, int width, Rgb colour, Fill fill) {
    // Transparent mode keeps the gaps of dashed and dotted outlines from being filled with the
    // background colour.
    canvas.setBkMode(BkMode::Transparent);
    canvas.selectPen(elementPen(style, width, colour));
    canvas.selectBrush(fill == Fill::Solid ? Brush::solid(colour) : Brush::null());
    canvas.rectangle(rect);
}

void EllipseZeichnen(Canvas& canvas, const Rect& rect, int style, int width, Rgb colour, Fill fill) {
    canvas.selectPen(elementPen(style, width, colour));
    canvas.selectBrush(fill == Fill::Solid ? Brush::solid(colour) : Brush::null());
    canvas.ellipse(rect);
}

void MarkierungZeichnen(Canvas& canvas, const Rect& r, bool shown) {
    // Each handle is a 4 x 4 square filled with the background colour: white at grid step 8, else
    // display colour 5. With shown true its dashed outline is black; with shown false the outline
    // takes the background colour too, so the handle vanishes. Example: r {10, 10, 50, 30} gives
    // squares {6, 6, 10, 10}, {50, 6, 54, 10}, {6, 30, 10, 34} and {50, 30, 54, 34}.
    const Rgb back = formPages().RasterWeite == 8 ? Rgb{255, 255, 255} : displayColour(5);
    canvas.selectPen({PenStyle::Dash, 1, shown ? Rgb{0, 0, 0} : back});
    canvas.selectBrush(Brush::solid(back));
    canvas.rectangle({r.left - 4, r.top - 4, r.left, r.top});
    canvas.rectangle({r.right, r.top - 4, r.right + 4, r.top});
    canvas.rectangle({r.left - 4, r.bottom, r.left, r.bottom + 4});
    canvas.rectangle({r.right, r.bottom, r.right + 4, r.bottom + 4});
}

void FormularAnsichtZeichnen(Canvas& canvas, const PaintRequest& request) {
    FormPages& pages = formPages();
    // Window mode always clears the client and sets the current page from the vertical scroll,
    // even for a form without elements.
    if (request.mode == PaintRequest::Mode::Window) {
        const Rect client{0, 0, request.client.cx, request.client.cy};
        canvas.fillRect(client, formBackgroundBrush());
        AktuelleSeiteBestimmen(pages.ScrollY);
        if (recordStore().objectCount(formTables().FonElement) == 0)
            return;
        // The band is the client height. Marks go on top of the elements, and the current input
        // field is activated last.
        paintElements(canvas, request, {0, request.client.cy});
        if (request.showMarks) {
            for (int region : request.markierteRegionen)
                MarkierungZeichnen(canvas, pages.regions.at(region), true);
        }
        activateCurrentInputField(canvas);
        return;
    }

    // For an empty form, page mode draws nothing and touches no view settings.
    if (recordStore().objectCount(formTables().FonElement) == 0)
        return;
    // The scope must be in place before the page height and band are computed. Its destructor
    // restores the view's settings on each return below.
    PageModeScope pageMode;
    const int pageHeight = SeitenHoehe(pages.SeitenBreite);
    const auto band = pageBand(request.seite, pageHeight);
    if (!band)
        return;
    // saveDc and restoreDc keep the page mapping from outliving this paint.
    canvas.saveDc();
    setPageMapping(canvas, request, pageHeight);
    paintElements(canvas, request, *band);
    canvas.restoreDc();
}

// First rebuilds the input order and the stored windows. Then it measures each text-file element
// ('t') on a NullCanvas with Store, so its stored extent matches its text before any paint uses
// Keep.
void prepareFormDrawing() {
    rebuildInputOrderWhenMarked();
    GespeicherteFensterAktualisieren();
    NullCanvas measuring;
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (readElement(nr, e) && e.Typ == 't') {
            const Rect at = toWindow(e.rect());
            TextAusDateiLesen(measuring, at.left, at.top, e.RgnNr, nr, TextFileExtent::Store);
        }
    }
}

} // namespace host
