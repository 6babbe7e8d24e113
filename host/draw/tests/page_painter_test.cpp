// The page painter: every element kind, culling at the band's edges, page mode, pictures that cannot be
// drawn, the primitives and the handles.
#include "host/draw/page_painter.h"

#include "host/draw/graphic_windows.h"
#include "host/draw/page_geometry.h"
#include "host/draw/picture_files.h"
#include "host/draw/placed_values.h"
#include "host/draw/variable_placement.h"
#include "host/model/element_bounds.h"
#include "host/model/form_builder.h"
#include "host/model/form_file.h"
#include "host/model/parameter_file.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>

namespace host::testing {
namespace {

using platform::canvas::RecordingCanvas;
using platform::canvas::Rect;
using platform::canvas::Rgb;

// Counts the lines that contain `part`.
int count(const std::vector<std::string>& lines, const std::string& part) {
    // Counts each line once however often `part` occurs in it, and matches substrings, so
    // "TextOut(" also counts every "TabbedTextOut(" line.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// Page `seite` painted in page mode into a white image `widthPx` wide, as high as the page's proportions give.
QImage pageImage(int seite, int widthPx) {
    const FormPages& pages = formPages();
    // A zero or negative width is raised to one pixel so the image is never empty. The height
    // keeps the page's proportion: for a page 660 by 890 form units, 330 pixels wide gives 330 *
    // 890 / 660 = 445 rows.
    const int width = std::max(widthPx, 1);
    const int height =
        std::max(1, int(std::lround(double(width) * SeitenHoehe(pages.SeitenBreite) / pages.SeitenBreite)));
    QImage image = platform::canvas::makeCanvasImage(width, height);
    {
        platform::canvas::ImageCanvas canvas(image);
        PaintRequest request;
        request.mode = PaintRequest::Mode::Page;
        request.seite = seite;
        FormularAnsichtZeichnen(canvas, request);
    }
    return image;
}

// Installs itself as the graphic window host for as long as it lives and puts the previous host
// back when destroyed, so instances must end in the reverse order of their creation. It records
// each index the painter asks to invalidate, in call order.
class GraphicWindowsSeen final : public GraphicWindowHost {
public:
    GraphicWindowsSeen() { previous_ = installGraphicWindowHost(this); }
    ~GraphicWindowsSeen() override { installGraphicWindowHost(previous_); }
    void invalidate(int index) override { invalidated.push_back(index); }
    std::vector<int> invalidated;

private:
    GraphicWindowHost* previous_ = nullptr;
};

class PainterTest : public DrawTest {
protected:
    // Picture names are looked up in BildOrdner, so pointing it at the temporary directory lets a
    // test save a picture there and name it without a path.
    PainterTest() { parameter().BildOrdner = dir.path().string(); }

    // Creates the element, reads it back, sets pen and colour, and stores it again. It then
    // appends the element's box to the page regions, which is what the painter walks, so region
    // indices follow the order of these calls. The default colour is black.
    ObjNr shape(char typ, Rect r, int pen = 0, int penDich = 1, Rgb colour = {}) {
        const ObjNr nr = element(typ, r.left, r.top, r.right, r.bottom, penDich);
        Element e;
        readElement(nr, e);
        e.Pen = pen;
        e.Rot = colour.red, e.Gruen = colour.green, e.Blau = colour.blue;
        writeElement(e);
        pages.regions.append(e.rect());
        return nr;
    }
    // An element that owns a text record with `inhalt`.
    ObjNr withText(char typ, Rect r, const std::string& inhalt, int pen = 0) {
        const ObjNr nr = shape(typ, r, pen);
        // The text record is tied to the last region appended, so this call must directly follow
        // the `shape` that made it.
        appendText({0, inhalt, elementAt(pages.regions.anzahl() - 1).RgnNr, {.height = -13, .faceName = "Arial"}, 0});
        return nr;
    }

    // The recording is cleared first so only this paint's calls are counted. It paints in the
    // default window mode with an 800 pixel wide client.
    std::vector<std::string> paint(int clientHeight = 600) {
        window.recording.clear();
        PaintRequest request;
        request.client = {800, clientHeight};
        FormularAnsichtZeichnen(window.recording, request);
        return window.recording.lines();
    }

    platform::testing::TempDir dir;
};

TEST_F(PainterTest, EveryElementKindInWindowMode) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((dir.path() / "rot.bmp").string()), "BMP"));
    GraphicWindowsSeen graphics;

    // An arc from (100,50) to (60,90) gives the box (20,10,100,90), the same as the first case in
    // PenRuleAndArcQuarters.
    shape('A', {100, 50, 60, 90}, 0, 1, {0, 0, 255});
    // Pen 2 gives the dotted pen, pen 1 with width 3 gives the inside-frame pen, and pen 1 with
    // width 1 gives the dashed pen. The 'r' and 'k' kinds also select a solid brush in their
    // colour, which is why the 'r' brush is green.
    shape('L', {10, 10, 50, 10}, 2, 1);
    shape('R', {10, 20, 50, 40}, 1, 3);
    shape('r', {10, 20, 50, 40}, 1, 1, {0, 255, 0});
    shape('K', {60, 20, 90, 40});
    shape('k', {60, 20, 90, 40}, 0, 1, {255, 0, 0});
    // The text names the picture in capitals while the file was saved in lower case; the 4x4
    // bitmap is still drawn.
    withText('B', {200, 10, 240, 50}, "ROT.BMP");
    // The graphic element's pen 4 is the index the host is asked to invalidate, as
    // `graphics.invalidated` shows at the end.
    shape('G', {300, 10, 400, 60}, 4);
    withText('S', {10, 300, 90, 320}, "cmd");
    shape('b', {10, 330, 70, 350});
    shape('m', {80, 330, 140, 350});
    withText('T', {10, 400, 100, 420}, "Belt drive");
    withText('X', {10, 450, 100, 470}, "unknown kind");
    const std::vector<std::string> lines = paint();

    EXPECT_EQ(count(lines, "Arc(20,10,100,90,60,90,100,50)"), 1);
    EXPECT_EQ(count(lines, "SelectPen(DOT,1,#000000)"), 1);
    EXPECT_EQ(count(lines, "SelectPen(INSIDEFRAME,3,#000000)"), 1);
    EXPECT_EQ(count(lines, "SelectPen(DASH,1,#00ff00)"), 1);
    EXPECT_EQ(count(lines, "SelectBrush(SOLID,#00ff00)"), 1);
    // Two each, because the outlined and filled kinds share one box.
    EXPECT_EQ(count(lines, "Rectangle(10,20,50,40)"), 2);
    EXPECT_EQ(count(lines, "Ellipse(60,20,90,40)"), 2);
    EXPECT_EQ(count(lines, "StretchBitmap(200,10,240,50,4x4,COPY)"), 1);
    // The 'b' and 'm' kinds each draw a 60x20 bitmap stretched over their boxes.
    EXPECT_EQ(count(lines, "StretchBitmap(10,330,70,350,60x20"), 1);
    EXPECT_EQ(count(lines, "StretchBitmap(80,330,140,350,60x20"), 1);
    // Only the button's caption uses plain TextOut, so the tabbed calls are subtracted from the
    // substring count.
    EXPECT_EQ(count(lines, "TextOut(") - count(lines, "TabbedTextOut("), 1) << "the button's caption";
    EXPECT_EQ(count(lines, "\"Belt drive\""), 1);
    // An element of a kind the painter does not know draws nothing, not even its text.
    EXPECT_EQ(count(lines, "unknown kind"), 0);
    EXPECT_EQ(graphics.invalidated, std::vector<int>{4});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PainterTest, PlacedValuesAndTextFilesAreDrawnWithoutChangingTheForm) {
    const ObjNr v = variable({.Name = "Power", .Kurz = "P"});
    const ObjNr placement = VarPlazierung(v, 100, 200);
    Placement p;
    readPlacement(placement, p);
    writeValue({p.WertObj, 7.5, 0, v, 2});
    // Brings the placed field's stored text up to date before painting, so "7.50" can be drawn.
    PlazierObjAktuell(placement);
    dir.write("notes.txt", "first line\r\nsecond line\r\n");
    parameter().FormularOrdner = dir.path().string();
    const ObjNr textFile = withText('t', {10, 10, 20, 20}, "notes.txt");

    // Set to show that paint leaves the flag alone; only prepareFormDrawing clears it.
    pages.ReihenfolgeNeu = true;
    const std::vector<std::string> lines = paint();
    EXPECT_TRUE(pages.ReihenfolgeNeu) << "the order is rebuilt outside paint";
    EXPECT_EQ(count(lines, "\"7.50\""), 1);
    EXPECT_EQ(count(lines, "\"first line\""), 1);
    Element stored;
    readElement(textFile, stored);
    EXPECT_EQ(stored.x2, 20) << "paint keeps the stored box";
    // Work outside paint: it widens the text file's stored box to the text's extent and rebuilds
    // the input order.
    prepareFormDrawing();
    readElement(textFile, stored);
    EXPECT_GT(stored.x2, 20) << "the work outside paint stores the text's extent";
    EXPECT_FALSE(pages.ReihenfolgeNeu);
    EXPECT_EQ(pages.EingabeReihenfolge.size(), 1u);
}

TEST_F(PainterTest, WindowModeDrawsWhatCrossesTheBand) {
    // With ScrollY 1000 and a client 600 high, the band runs from 1000 to 1600, and both edges
    // count as inside. A line is drawn when its span, taken in either order, overlaps the band.
    pages.ScrollY = 1000;
    struct Case {
        int y1, y2;
        bool drawn;
    } cases[] = {
        {500, 3000, true},   // crosses the whole band: neither end inside
        {900, 1000, true},   // ends on the top edge
        {1600, 1700, true},  // starts on the bottom edge
        {800, 999, false},   // above
        {1601, 1900, false}, // below
        {1700, 1500, true},  // drawn bottom up, crossing the bottom edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y1) + ".." + std::to_string(c.y2));
        // The classes and regions are reset for each case, so only this case's line is present
        // when counting LineTo.
        document.createFormKlassen();
        pages.regions.clear();
        shape('L', {5, c.y1, 5, c.y2});
        EXPECT_EQ(count(paint(600), "LineTo("), c.drawn ? 1 : 0);
    }
}

// Covers a missing file, a kind that is not handled (jpg) and a broken BMP. The form is painted
// twice, yet three messages appear, so each file is reported once across paints. The element count
// and the line's index show that no picture element is removed. Each picture's name is drawn in
// its place.
TEST_F(PainterTest, AMissingOrForeignPictureIsKeptAndReportedOnce) {
    dir.write("kaputt.bmp", "BM broken");
    withText('B', {10, 10, 110, 60}, "fehlt.pcx");
    withText('B', {10, 100, 110, 160}, "foto.jpg");
    withText('B', {10, 200, 110, 260}, "kaputt.bmp");
    shape('L', {0, 300, 50, 300});
    const auto before = recordStore().objectCount(formTables().FonElement);
    paint();
    const std::vector<std::string> lines = paint();
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), before);
    EXPECT_EQ(elementAt(3).Typ, 'L');
    EXPECT_EQ(count(lines, "\"fehlt.pcx\""), 1);
    EXPECT_EQ(count(lines, "\"foto.jpg\""), 1);
    EXPECT_EQ(count(lines, "\"kaputt.bmp\""), 1);
    EXPECT_EQ(count(lines, "LineTo(50,300)"), 1);
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(PainterTest, PageModeDrawsOnePageShiftedToItsTop) {
    // Page ends lie every 890 units from 880, and each one's pen is its loop index.
    for (int page = 0; page < 3; ++page) {
        const ObjNr nr = shape('P', {0, 880 + page * 890, 660, 880 + page * 890}, page);
        (void)nr;
    }
    // Page 2 starts below the end at 880. Its content is shifted up by 890, so the line at 990 is
    // drawn at 100 and the rectangle from 1700 to 1900 at 810 to 1010, not cut at the page's foot.
    shape('L', {10, 100, 20, 100});   // page 1
    shape('L', {10, 990, 30, 990});   // page 2, drawn at 100
    shape('R', {10, 1700, 40, 1900}); // starts on page 2
    withText('T', {10, 1000, 90, 1020}, "printed");
    // Pen 1 on a text marks it as not printed.
    withText('T', {10, 1050, 90, 1070}, "not printed", 1);
    VarPlazierung(variable({.Name = "Power", .Kurz = "P"}), 100, 1100);
    PaintRequest request;
    request.mode = PaintRequest::Mode::Page;
    request.seite = 2;
    // Scroll and grid are set to show that page mode ignores them. ScrollY is still 500
    // afterwards, and no grid label frames are drawn.
    pages.ScrollY = 500;
    pages.RasterWeite = 8;
    window.recording.clear();
    FormularAnsichtZeichnen(window.recording, request);
    const std::vector<std::string> lines = window.recording.lines();
    EXPECT_EQ(count(lines, "LineTo(30,100)"), 1);
    EXPECT_EQ(count(lines, "LineTo(20,"), 0);
    EXPECT_EQ(count(lines, "Rectangle(10,810,40,1010)"), 1);
    EXPECT_EQ(count(lines, "\"printed\""), 1);
    EXPECT_EQ(count(lines, "not printed"), 0);
    EXPECT_EQ(count(lines, "\"Power (P):\""), 1);
    EXPECT_EQ(count(lines, "FrameRect("), 0) << "the grid's label frames are not drawn on pages";
    EXPECT_EQ(count(lines, "Ellipse("), 0) << "page ends are not drawn on pages";
    EXPECT_EQ(count(lines, "SetWindowExt(660,890)"), 1);
    EXPECT_EQ(count(lines, "SetViewportExt(1280,1726)"), 1);
    EXPECT_EQ(pages.ScrollY, 500);
    EXPECT_FALSE(pages.SeitenModus);
    // A save level of 0 shows that every canvas state the painter saved was restored.
    EXPECT_EQ(window.recording.saveLevel(), 0);
}

TEST_F(PainterTest, APictureIsCopiedOnPaperAndCombinedInAPageMetafile) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((dir.path() / "rot.bmp").string()), "BMP"));
    withText('B', {200, 10, 240, 50}, "ROT.BMP");
    for (const bool metafile : {false, true}) {
        SCOPED_TRACE(metafile ? "metafile" : "paper");
        // Pictures are copied on paper but combined with AND for a page metafile.
        pages.MetafileModus = metafile;
        window.recording.clear();
        FormularAnsichtZeichnen(window.recording, {.mode = PaintRequest::Mode::Page});
        EXPECT_EQ(count(window.recording.lines(), metafile ? "StretchBitmap(200,10,240,50,4x4,AND)"
                                                           : "StretchBitmap(200,10,240,50,4x4,COPY)"),
                  1);
    }
    // MetafileModus is set back off so the mode does not carry past this test.
    pages.MetafileModus = false;
}

TEST_F(PainterTest, TheWholePageViewShowsPageEndsAtTheClientHeight) {
    shape('P', {0, 880, 660, 880});
    shape('L', {10, 100, 20, 100});
    pages.RasterWeite = 8;
    PaintRequest request{
        .mode = PaintRequest::Mode::Page, .target = PaintRequest::PageTarget::WholePageView, .client = {800, 700}};
    window.recording.clear();
    FormularAnsichtZeichnen(window.recording, request);
    const std::vector<std::string> lines = window.recording.lines();
    // The whole-page view sets the viewport to the client height twice, once for the painter and
    // once for the page end.
    EXPECT_EQ(count(lines, "SetViewportExt(500,700)"), 2) << "the painter's and the page end's own";
    // Unlike a single page, this view draws the page end's ellipse.
    EXPECT_EQ(count(lines, "Ellipse(0,880,20,900)"), 1);
    EXPECT_EQ(count(lines, "LineTo(20,100)"), 1);
}

TEST_F(PainterTest, HandlesOfMarkedRegionsAndTheEmptyForm) {
    // An empty form paints only a grey fill of the whole client.
    EXPECT_EQ(paint(), (std::vector<std::string>{"FillRect(0,0,800,600,SOLID,#c0c0c0)"}));
    pages.RasterWeite = 8;
    shape('R', {100, 100, 200, 150});
    // Marks region 0 and asks for the marks to be shown.
    PaintRequest request{.client = {800, 600}, .markierteRegionen = {0}, .showMarks = true};
    window.recording.clear();
    FormularAnsichtZeichnen(window.recording, request);
    const auto lines = window.recording.lines({"SelectPen", "SelectBrush", "Rectangle"});
    EXPECT_EQ(count(lines, "SelectPen(DASH,1,#000000)"), 1);
    // The 4x4 handles sit outside the corners: from 96 to 100 before the top-left corner (100,100)
    // and from 200 to 204 after the bottom-right corner (200,150).
    EXPECT_EQ(count(lines, "Rectangle(96,96,100,100)"), 1);
    EXPECT_EQ(count(lines, "Rectangle(200,150,204,154)"), 1);
}

TEST_F(PainterTest, APageAsAnImage) {
    // On a page 660 units wide painted 330 pixels wide, each unit is half a pixel, so this red box
    // covers pixels 0 to 165 across and 0 to about 222 down. That makes (80,100) red and (250,300)
    // white.
    shape('r', {0, 0, 330, 445}, 0, 1, {255, 0, 0});
    const QImage image = pageImage(1, 330);
    ASSERT_EQ(image.width(), 330);
    EXPECT_EQ(image.height(), 445);
    EXPECT_EQ(QColor(image.pixel(80, 100)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(250, 300)), QColor(255, 255, 255));
}

// A drawing that keeps its aspect ratio on screen keeps it on a printed page too; only the metafile export maps
// each axis on its own.
TEST_F(PainterTest, APrintedDrawingKeepsItsAspectRatio) {
    // A CAD script with one ARC from 0 to 360, shown in a region 400 by 200 units, which is twice
    // as wide as high.
    dir.write("rund.cad", "KALDOR 5.11-Grafik # Crestil CAD-Script\n"
                          "WD      20.000000 20.000000 10.000000 10.000000 1 1\n"
                          "ARC     0.000000,0.000000,0,8.000000,0.000000,360.000000,1,0,0,0,0,0\n");
    withText('G', {100, 100, 500, 300}, "rund.cad");
    // The extent of the dark pixels inside the region of a page painted 660 pixels wide (a form unit a pixel).
    auto drawnExtent = [] {
        const QImage image = pageImage(1, 660);
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        // Scans strictly inside the region's box so its border does not count, and keeps the
        // bounds of pixels darker than mid grey. If nothing is dark, the height comes out negative
        // and the assertion below fails.
        for (int y = 101; y < 299; ++y)
            for (int x = 101; x < 499; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return std::pair{right - left, bottom - top};
    };
    const auto [width, height] = drawnExtent();
    ASSERT_GT(height, 100) << "the circle is drawn";
    EXPECT_NEAR(width, height, 3);

    pages.MetafileModus = true;
    const auto [metafileWidth, metafileHeight] = drawnExtent();
    pages.MetafileModus = false;
    // Mapped to the 2:1 region axis by axis, the circle becomes an ellipse twice as wide as high.
    EXPECT_NEAR(metafileWidth, 2 * metafileHeight, 6);
}

// Forms whose one element lies far outside the pages, saved and read back as the host reads a form, then painted
// on the road that once left the int range with it: what is drawn stays at the pages' range.
TEST_F(PainterTest, AFormReadFromItsFilePaintsItsElementsInsideThePagesRange) {
    // Each case builds a form with elements at the int extremes, saves it and loads it back the
    // way the host reads a form, then paints it on one road. Drawn coordinates end at the limit L:
    // the marker keeps its 60 unit width from L, and the scroll of 16 moves the left edge to -L-16
    // and y 20 and 100 to 4 and 84. On page 2 the shift of 890 moves the line's end to -L-890.
    constexpr int L = kFormCoordinateLimit;
    enum class Road { Window, ScrolledWindow, GridWindow, Page2, Paper };
    const struct {
        const char* what;
        std::vector<ElementSpec> elements;
        Road road;
        std::string drawn;
    } cases[] = {
        {"a page end near INT_MAX ends page 1 at the range's end",
         {{.Typ = 'P', .x1 = 0, .y1 = INT_MAX - 5, .x2 = 20, .y2 = INT_MAX, .Pen = 1},
          {.Typ = 'L', .x1 = 10, .y1 = 100, .x2 = 20, .y2 = 100}},
         Road::Paper,
         "LineTo(20,100)"},
        {"a page-end number of INT_MAX",
         {{.Typ = 'P', .x1 = 0, .y1 = 30, .x2 = 20, .y2 = 50, .Pen = INT_MAX}},
         Road::GridWindow,
         "\"11\""},
        {"a pen of 1.87e9 printed",
         {{.Typ = 'R', .x1 = 20, .y1 = 20, .x2 = 200, .y2 = 100, .PenDich = 1870000000}},
         Road::Paper,
         "SelectPen(INSIDEFRAME,1780,"},
        {"a drawing marker at INT_MAX",
         {{.Typ = 'M', .x1 = INT_MAX - 10, .y1 = 20, .x2 = INT_MAX, .y2 = 40}},
         Road::Window,
         "StretchBitmap(" + std::to_string(L) + ",20," + std::to_string(L + 60) + ",40,"},
        {"an element from INT_MIN in a scrolled window",
         {{.Typ = 'R', .x1 = INT_MIN, .y1 = 20, .x2 = 100, .y2 = 100}},
         Road::ScrolledWindow,
         "Rectangle(" + std::to_string(-L - 16) + ",4,84,84)"},
        {"a line on page 2 up to INT_MIN",
         {{.Typ = 'P', .x1 = 0, .y1 = 880, .x2 = 20, .y2 = 900, .Pen = 1},
          {.Typ = 'P', .x1 = 0, .y1 = 1770, .x2 = 20, .y2 = 1790, .Pen = 2},
          {.Typ = 'L', .x1 = 20, .y1 = 900, .x2 = 200, .y2 = INT_MIN + 100}},
         Road::Page2,
         "LineTo(200," + std::to_string(-L - 890) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            FormBuilder form;
            form.header(1, "Be 1.2");
            form.formular({.Titel = "Wide"});
            for (const ElementSpec& e : c.elements)
                form.element(e);
            // Saving returns 1 on success. The builder lives in its own block, so it is gone
            // before the file is loaded.
            ASSERT_EQ(form.save((dir.path() / "WIDE.DLP").string()), 1);
        }
        ASSERT_EQ(FormularLaden((dir.path() / "WIDE.DLP").string()), 1);
        pages.RasterWeite = c.road == Road::GridWindow ? 8 : 1;
        pages.ScrollX = pages.ScrollY = c.road == Road::ScrolledWindow ? 16 : 0;
        pages.DruckModus = c.road == Road::Paper;
        PaintRequest request{.client = {800, 600}};
        // The page roads replace the whole request, so no client size is given there.
        if (c.road == Road::Page2 || c.road == Road::Paper)
            request = {.mode = PaintRequest::Mode::Page, .seite = c.road == Road::Page2 ? 2 : 1};
        window.recording.clear();
        FormularAnsichtZeichnen(window.recording, request);
        EXPECT_EQ(count(window.recording.lines(), c.drawn), 1);
    }
    // DruckModus is set back off after the last case.
    pages.DruckModus = false;
}

TEST(Primitives, PenRuleAndArcQuarters) {
    struct Case {
        int x1, y1, x2, y2;
        const char* arc;
    } cases[] = {
        {100, 50, 60, 90, "Arc(20,10,100,90,60,90,100,50)"},
        {60, 90, 100, 50, "Arc(60,50,140,130,100,50,60,90)"},
        {10, 10, 50, 40, "Arc(10,-20,90,40,10,10,50,40)"},
        {50, 40, 10, 10, "Arc(-30,10,50,70,50,40,10,10)"},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        // The arc's box is centred on (x2, y1) with radii |x2-x1| and |y2-y1|, and it runs from
        // (x2,y2) to (x1,y1). For (10,10) to (50,40) the centre is (50,10) with radii 40 and 30,
        // giving (10,-20,90,40).
        BogenZeichnen(canvas, c.x1, c.y1, c.x2, c.y2, 0, 1, {});
        EXPECT_EQ(canvas.lines({"Arc"}), std::vector<std::string>{c.arc});
    }
    RecordingCanvas canvas;
    // The pen rule: pen 1 of width 3 gives an inside-frame pen, and of width 1 a dashed pen.
    RechteckZeichnen(canvas, {0, 0, 5, 5}, 1, 3, {}, Fill::Hollow);
    RechteckZeichnen(canvas, {0, 0, 5, 5}, 1, 1, {}, Fill::Hollow);
    EXPECT_EQ(canvas.lines({"SelectPen"}),
              (std::vector<std::string>{"SelectPen(INSIDEFRAME,3,#000000)", "SelectPen(DASH,1,#000000)"}));
}

} // namespace
} // namespace host::testing
