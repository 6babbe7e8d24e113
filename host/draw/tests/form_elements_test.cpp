// Element creators, the region table at load, deletion with renumbering, moves and buttons.
#include "host/draw/form_elements.h"

#include "host/draw/alignment_tools.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/draw/variable_placement.h"
#include "host/model/element_bounds.h"

#include "draw_fixture.h"

#include <climits>
#include <functional>
#include <limits>

namespace host::testing {
namespace {

using platform::canvas::Rect;

class FormElementsTest : public DrawTest {};

TEST_F(FormElementsTest, CreatorsStoreTheirPointsAndOneWideningRule) {
    struct Case {
        int (*create)(const ShapeSpec&);
        char typ;
        ShapeSpec shape;
        Rect stored;
        Rect hit;
    };
    // Lines and arcs keep their points as given, while rectangles and ellipses are stored left and
    // top first; each hit rectangle is the sorted box widened on every side by the pen width, and
    // a pen of 0 still widens by 1: the ellipse with pen 0 over (20,10)-(100,50) gives
    // (19,9,101,51), the line with pen 3 gives (17,7,103,53).
    const Case cases[] = {
        {LinienElementAnlegen, 'L', {100, 50, 20, 10, 0, 3}, {100, 50, 20, 10}, {17, 7, 103, 53}},
        {BogenElementAnlegen, 'A', {100, 50, 20, 10, 0, 1}, {100, 50, 20, 10}, {19, 9, 101, 51}},
        {RechteckElementAnlegen, 'R', {100, 50, 20, 10, 0, 1}, {20, 10, 100, 50}, {19, 9, 101, 51}},
        {RechteckGefuelltAnlegen, 'r', {100, 50, 20, 10, 0, 4}, {20, 10, 100, 50}, {16, 6, 104, 54}},
        {EllipseElementAnlegen, 'K', {20, 10, 100, 50, 0, 0}, {20, 10, 100, 50}, {19, 9, 101, 51}},
        {EllipseGefuelltAnlegen, 'k', {20, 10, 100, 50, 0, 2}, {20, 10, 100, 50}, {18, 8, 102, 52}},
    };
    for (const Case& c : cases) {
        // The region count before the call is the number the new element takes, both in its record
        // and in the region table.
        const int n = pages.regions.anzahl();
        ASSERT_EQ(c.create(c.shape), 1) << c.typ;
        const Element e = elementAt(n);
        EXPECT_EQ(e.Typ, c.typ);
        EXPECT_EQ(e.rect(), c.stored) << c.typ;
        EXPECT_EQ(e.RgnNr, n);
        EXPECT_EQ(e.XRef, e.x1);
        EXPECT_EQ(e.YRef, e.y1);
        EXPECT_EQ(pages.regions.at(n), c.hit) << c.typ;
        // A form loaded with the same element gets the same hit rectangle.
        EXPECT_EQ(hitRectangle(e), c.hit) << c.typ;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormElementsTest, CreatorsAddTheScrollOffsetsAndTheHeaderMark) {
    // Scroll offsets are added to the window points for the stored record, 10+40=50 and
    // 10+100=110, while the region stays in window units: (10,10,60,10) widened by pen 1.
    pages.ScrollX = 40;
    pages.ScrollY = 100;
    pages.KopfModus = true;
    ASSERT_EQ(LinienElementAnlegen({10, 10, 60, 10, 0, 1, 255, 0, 0}), 1);
    const Element e = elementAt(0);
    EXPECT_EQ(e.rect(), (Rect{50, 110, 100, 110}));
    // Header mode stores 1000 plus the blue value in Blau; farbe() still gives the colour passed
    // in, and a Blau above 255 is what marks a header element.
    EXPECT_EQ(e.Blau, 1000);
    EXPECT_EQ(e.farbe(), (platform::canvas::Rgb{255, 0, 0}));
    EXPECT_EQ(pages.regions.at(0), (Rect{9, 9, 61, 11}));
}

TEST_F(FormElementsTest, TextPictureSymbolAndButtonCreatorsWriteTheirTextRecords) {
    std::string text = "Belt drive";
    ASSERT_EQ(TextElementAnlegen(text, 30, 40), 1);
    // The text creator empties the string it was given.
    EXPECT_TRUE(text.empty());
    ASSERT_EQ(BildElementAnlegen(200, 100, 100, 50, "pumpe.bmp"), 1);
    ASSERT_EQ(SymbolElementAnlegen(10, 300, 70, 320, "riemen.cad", 'm', "CAD"), 1);
    ASSERT_EQ(SchaltflaecheAnlegen({.x1 = 10,
                                    .y1 = 400,
                                    .x2 = 110,
                                    .y2 = 425,
                                    .command = "calc.exe",
                                    .typ = 's',
                                    .caption = "Run",
                                    .height = 12,
                                    .rot = 0,
                                    .gruen = 0,
                                    .blau = 255,
                                    .enablingVariable = 0,
                                    .number = 7}),
              1);
    ASSERT_EQ(TextDateiElementAnlegen("ergebnis.txt", 300, 20), 1);

    const Element t = elementAt(0);
    EXPECT_EQ(t.Typ, 'T');
    // The text's width comes from measuring it, so only a lower bound is checked; its region is
    // the stored rectangle, not widened.
    EXPECT_GT(t.x2, t.x1 + 30);
    EXPECT_EQ(pages.regions.at(0), t.rect());
    TextRecord label;
    readText(textOfRegion(0), label);
    EXPECT_EQ(label.Inhalt, "Belt drive");
    EXPECT_EQ(label.font.faceName, "Arial");

    EXPECT_EQ(elementAt(1).rect(), (Rect{100, 50, 200, 100}));
    TextRecord picture;
    readText(textOfRegion(1), picture);
    EXPECT_EQ(picture.Inhalt, "pumpe.bmp");

    TextRecord button;
    // Regions follow creation order: 0 text, 1 picture, 2 symbol, 3 button, 4 text file. The
    // button keeps its command as the text, its caption in the font's face name, and its number
    // both in the font width and in the element's Pen.
    readText(textOfRegion(3), button);
    EXPECT_EQ(button.Inhalt, "calc.exe");
    EXPECT_EQ(button.font.faceName, "Run");
    EXPECT_EQ(button.font.width, 7);
    EXPECT_EQ(elementAt(3).Pen, 7);
    // The text-file element gets a 50 by 50 box from its given corner.
    EXPECT_EQ(elementAt(4).rect(), (Rect{300, 20, 350, 70}));

    // Exactly one bitmap is drawn, at the symbol's rectangle, and the only text drawn is the
    // button's caption.
    const auto bitmaps = drawn({"StretchBitmap"});
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_NE(bitmaps[0].find("10,300,70,320"), std::string::npos);
    const auto texts = drawn({"TextOut"});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("\"Run\""), std::string::npos);
}

TEST_F(FormElementsTest, TheRegionTableRefusesTheElementAfterItsLimit) {
    // Fills the table to its limit without adding element records, so the creators below fail on
    // the region check alone: both return 0, write no element or text record, leave the table at
    // its limit and show one message each.
    for (int n = 0; n < RegionTabelle::kMaxRegionen; ++n)
        pages.regions.append({n, 0, n + 1, 1});
    EXPECT_EQ(RechteckElementAnlegen({10, 10, 20, 20}), 0);
    std::string text = "x";
    EXPECT_EQ(TextElementAnlegen(text, 1, 1), 0);
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 0u);
    EXPECT_EQ(recordStore().objectCount(formTables().Text), 0u);
    EXPECT_EQ(pages.regions.anzahl(), RegionTabelle::kMaxRegionen);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[0].text.find("1500"), std::string::npos);
}

TEST_F(FormElementsTest, LoadingBuildsTheRegionsAndReportsBadElementsOnceWithoutChangingThem) {
    const ObjNr f = recordStore().AppendObjekt(formTables().Formular);
    recordStore().setText(formTables().Formular, f, "Grosse", "DIN-A4");
    element('L', 100, 50, 20, 10, 3);
    element('R', 20, 10, 100, 50, 0);
    element('T', 20, 60, 80, 75);
    element('R', 30, 30, 30, 30);     // a single point
    element('R', 50, 5000, 90, 5040); // below the only page
    element('Q', 10, 10, 20, 20);     // unknown kind
    // The region table is built in window units, so ScrollY 10 comes off each y: the line
    // (100,50)-(20,10) with pen 3 gives (17,-3,103,43), the rectangle with pen 0 is widened by 1
    // and the text is not widened at all.
    pages.ScrollY = 10;

    const RegionBuildReport report = buildRegionTable();
    EXPECT_EQ(report.regions, 6);
    EXPECT_EQ(pages.regions.at(0), (Rect{17, -3, 103, 43}));
    EXPECT_EQ(pages.regions.at(1), (Rect{19, -1, 101, 41}));
    EXPECT_EQ(pages.regions.at(2), (Rect{20, 50, 80, 65}));
    // All six elements get regions; the bad ones are listed by region number in the report, all
    // three go into a single message, and none of their records is changed.
    EXPECT_EQ(report.degenerate, std::vector<int>{3});
    EXPECT_EQ(report.outside, std::vector<int>{4});
    EXPECT_EQ(report.unknown, std::vector<int>{5});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 6u);
    EXPECT_EQ(elementAt(0).rect(), (Rect{100, 50, 20, 10}));
    EXPECT_EQ(elementAt(3).rect(), (Rect{30, 30, 30, 30}));
}

TEST_F(FormElementsTest, ExtremeCoordinatesAndPenWidthsFromTheFileHoldAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Written as a file could hold them, past the bounds of the load.
    const auto raw = [](ObjNr nr, std::initializer_list<std::pair<const char*, int>> fields) {
        for (const auto& [name, value] : fields)
            recordStore().setInt(formTables().FonElement, nr, name, value);
    };
    // The setInt calls overwrite fields that element() has already stored, giving the records
    // values that the creators would not produce.
    raw(element('R', 10, 10, 20, 40), {{"x2", 2000000000}, {"PenDich", 1000000000}});
    raw(element('L', 0, 0, 30, 0), {{"x1", kMin}, {"y1", kMin + 5}, {"y2", kMax}, {"PenDich", kMax}});
    raw(element('T', 0, 0, 0, 20), {{"x1", kMin}, {"x2", kMax}});
    pages.ScrollX = 50;
    pages.ScrollY = -50;

    // Sums saturate at the ends of the int range before the scroll is taken off: element 0's right
    // edge 2000000000 + 1000000000 stops at INT_MAX and becomes INT_MAX-50, its top 10-1000000000
    // is -999999990 and, with ScrollY -50, -999999940; element 1's bottom stays at INT_MAX.
    buildRegionTable();
    EXPECT_EQ(pages.regions.at(0), (Rect{-1000000040, -999999940, kMax - 50, 1000000090}));
    EXPECT_EQ(pages.regions.at(1), (Rect{kMin, kMin + 50, kMax - 50, kMax}));
    EXPECT_EQ(pages.regions.at(2), (Rect{kMin, 50, kMax - 50, 70}));
    EXPECT_EQ(hitRectangle(elementAt(0)), (Rect{-999999990, -999999990, kMax, 1000000040}));
}

TEST_F(FormElementsTest, RegionAreasCompareAndEmptyBoxesAreTold) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    pages.regions.append({0, 0, 100, 100});
    pages.regions.append({40, 40, 60, 60});
    pages.regions.append({300, 300, 200, 200});
    pages.regions.append({kMin, kMin, kMax, kMax});
    // True when the first region's area is at least the second's: 10000 against 400 is true, 400
    // against 10000 false, and the box drawn backwards counts as 100 by 100, an equal 10000.
    EXPECT_TRUE(RechteckFlaecheVergleich(pages.regions, 0, 1));
    EXPECT_FALSE(RechteckFlaecheVergleich(pages.regions, 1, 0));
    EXPECT_TRUE(RechteckFlaecheVergleich(pages.regions, 0, 2)) << "equal areas, one drawn backwards";
    EXPECT_TRUE(RechteckFlaecheVergleich(pages.regions, 3, 0)) << "the widest rectangle does not overflow";
    Rect r;
    // An all-zero box gives 0, and a box of zero width but height 5 gives 2.
    EXPECT_EQ(GetRectBox(0, 0, 0, 0, r), 0);
    EXPECT_EQ(GetRectBox(0, 0, 0, 5, r), 2);
}

TEST(RegionUnterPunkt, SmallestRegionWinsAndTiesGoToTheHigherNumber) {
    RegionTabelle regions;
    regions.append({0, 0, 100, 100}); // 0: large
    regions.append({10, 10, 30, 30}); // 1: small
    regions.append({10, 10, 30, 30}); // 2: as small
    regions.append({50, 50, 60, 60}); // 3
    struct Case {
        platform::canvas::Point at;
        int expected;
        std::vector<int> under;
    };
    // Left and top edges are inside a region, right and bottom edges are not: (30,30) misses
    // regions 1 and 2, and (60,55) misses region 3. Of the regions that contain the point the
    // smallest wins, an equal size going to the later one, and -1 comes back when none does;
    // regionsUnderPoint lists every containing region in ascending order.
    for (const Case& c :
         {Case{{20, 20}, 2, {0, 1, 2}}, Case{{5, 5}, 0, {0}}, Case{{55, 55}, 3, {0, 3}}, Case{{60, 55}, 0, {0}},
          Case{{30, 30}, 0, {0}}, Case{{10, 10}, 2, {0, 1, 2}}, Case{{100, 50}, -1, {}}}) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(RegionUnterPunkt(regions, c.at), c.expected);
        EXPECT_EQ(regionsUnderPoint(regions, c.at), c.under);
    }
}

TEST_F(FormElementsTest, DeletingARegionRenumbersTheLaterElementsAndTheirRecords) {
    std::string text = "first";
    TextElementAnlegen(text, 10, 10);         // 0
    RechteckElementAnlegen({10, 40, 50, 60}); // 1
    text = "label";
    TextElementAnlegen(text, 10, 80);                  // 2
    const ObjNr field = element('V', 60, 80, 120, 95); // 3
    pages.regions.append({60, 80, 120, 95});
    // The placement starts with region 3 and text 2; both numbers must drop by one once region 0
    // goes.
    const ObjNr placement = appendPlacement({0, 0, 0, "1.00", 3, 2, textOfRegion(2), field});
    SchaltflaecheAnlegen({.x1 = 10, .y1 = 120, .x2 = 80, .y2 = 140, .typ = 's', .caption = "Go"}); // 4
    const ObjNr link =
        recordStore().InsertObjekt(formTables().TextAttribut, {FieldValue(elementOfRegion(0)), FieldValue(0), 0, 0, 0});
    ASSERT_NE(link, 0);

    // Deleting region 0 removes its element and its TextAttribut record, and the number of every
    // later element, text and placement moves down by one.
    ASSERT_EQ(RegionLoeschen(0), 1);
    EXPECT_EQ(pages.regions.anzahl(), 4);
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 4u);
    EXPECT_EQ(recordStore().objectCount(formTables().TextAttribut), 0u);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(elementAt(n).RgnNr, n);
    EXPECT_EQ(elementAt(0).Typ, 'R');
    EXPECT_EQ(elementAt(2).Typ, 'V');
    TextRecord label;
    ASSERT_TRUE(readText(textOfRegion(1), label));
    EXPECT_EQ(label.Inhalt, "label");
    Placement p;
    readPlacement(placement, p);
    EXPECT_EQ(p.RgnNr, 2);
    EXPECT_EQ(p.TextNr, 1);

    // Deleting the button, now region 3, also removes its text record and leaves only the label's;
    // the delete sets ReihenfolgeNeu.
    ASSERT_EQ(RegionLoeschen(3), 1);
    EXPECT_EQ(recordStore().objectCount(formTables().Text), 1u);
    EXPECT_TRUE(pages.ReihenfolgeNeu);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormElementsTest, MovingAValueFieldShiftsItsReferenceAndItsLabel) {
    pages.ScrollX = 40;
    const ObjNr variableNr = variable({});
    element('T', 100, 200, 160, 215);
    const ObjNr fieldNr = element('V', 170, 200, 230, 215);
    // With ScrollX 40, region 1 becomes (130,200,190,215) in window units.
    buildRegionTable();
    const ObjNr labelText = appendText({0, "Power:", 0, {}, 0});
    appendPlacement({0, 0, variableNr, "1.00", 1, 0, labelText, fieldNr});
    messages.shown.clear();

    pages.regions.set(1, {150, 220, 210, 235}); // dragged 20 right, 20 down in window units
    // The stored field is the new region plus the scroll, (150+40,220)-(210+40,235), and its
    // reference point follows the top left corner; the label placed with it moves by the same 20
    // and 20, with its region staying in window units.
    ASSERT_EQ(RegionVerschieben(1), 1);
    const Element field = elementAt(1);
    EXPECT_EQ(field.rect(), (Rect{190, 220, 250, 235}));
    EXPECT_EQ(field.XRef, 190);
    EXPECT_EQ(field.YRef, 220);
    const Element label = elementAt(0);
    EXPECT_EQ(label.rect(), (Rect{120, 220, 180, 235}));
    EXPECT_EQ(pages.regions.at(0), (Rect{80, 220, 140, 235}));

    // An empty region cannot be moved: RegionVerschieben returns 0 and shows the GetRectBox
    // message.
    pages.regions.set(1, {0, 0, 0, 0});
    EXPECT_EQ(RegionVerschieben(1), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Internal error in GetRectBox () function");
}

// A drag past the pages' range, or an alignment on an element at its edge, stores the element at the range's
// edge, as a form read from its file holds it: later sums of its coordinates stay inside the int range.
TEST_F(FormElementsTest, MovesAndAlignmentsKeepElementsInsideThePagesRange) {
    constexpr int L = kFormCoordinateLimit;
    element('R', L - 100, L - 100, L - 20, L - 20, 1);
    element('T', -L + 10, 100, -L + 60, 120);
    buildRegionTable();
    pages.regions.set(0, {L + 900, L + 900, L + 990, L + 990}); // dragged 1000 right and down
    pages.regions.set(1, {-L - 990, 100, -L - 940, 120});       // dragged 1000 left
    ASSERT_EQ(RegionenVerschieben({0, 1}), 1);
    // Each drag overshoots the limit by more than the element's size, so every coordinate that
    // passes the limit ends on it and the box collapses there; the text's reference point is
    // clamped with it.
    EXPECT_EQ(elementAt(0).rect(), (Rect{L, L, L, L}));
    EXPECT_EQ(elementAt(1).rect(), (Rect{-L, 100, -L, 120}));
    EXPECT_EQ(elementAt(1).XRef, -L);

    // A shape across the whole range left-aligned on a text at the range's right end keeps its left edge there.
    recordStore().ClearKlasse(formTables().FonElement);
    pages.regions.clear();
    element('T', L - 10, 50, L, 65);
    element('R', -L, 300, L, 400, 1);
    buildRegionTable();
    // Aligning moves the shape's left edge to L-10; its right edge, which would pass L, is held at
    // L.
    ASSERT_EQ(LinksBuendigAusrichten({0, 1}), 1);
    EXPECT_EQ(elementAt(1).rect(), (Rect{L - 10, 300, L, 400}));
}

TEST_F(FormElementsTest, MovedShapesKeepTheirDirectionAndSize) {
    struct Case {
        char typ;
        Rect stored;
        Rect moved;
    };
    // Window rectangle (10, 10, 50, 40) with pen width 2.
    const Case cases[] = {
        {'L', {0, 0, 10, 10}, {12, 12, 48, 38}},
        {'L', {10, 0, 0, 10}, {12, 38, 48, 12}},
        {'A', {0, 0, 10, 10}, {12, 12, 48, 38}},
        {'A', {0, 10, 10, 0}, {12, 38, 48, 12}},
        {'A', {10, 10, 0, 0}, {48, 38, 12, 12}},
        {'A', {10, 0, 0, 10}, {48, 12, 12, 38}},
        // Rectangles and ellipses keep their size: the hit rectangle lies outside them by the pen width.
        {'R', {0, 0, 10, 10}, {12, 12, 48, 38}},
        {'r', {0, 0, 10, 10}, {12, 12, 48, 38}},
        {'K', {0, 0, 10, 10}, {12, 12, 48, 38}},
        {'k', {0, 0, 10, 10}, {12, 12, 48, 38}},
    };
    for (const Case& c : cases) {
        recordStore().ClearKlasse(formTables().FonElement);
        pages.regions.clear();
        // Each case starts from empty element and region tables, so the element is region 0.
        element(c.typ, c.stored.left, c.stored.top, c.stored.right, c.stored.bottom, 2);
        pages.regions.append({10, 10, 50, 40});
        // Moving to the window box (10,10,50,40) with pen 2 brings every shape 2 in on each side.
        // A line drawn from the top right keeps its slant but comes back left end first, while an
        // arc keeps the corner of each end: (10,10)-(0,0) gives (48,38)-(12,12).
        ASSERT_EQ(RegionenVerschieben({0}), 1);
        EXPECT_EQ(elementAt(0).rect(), c.moved) << c.typ << " " << c.stored.left << "," << c.stored.top;
    }
}

TEST_F(FormElementsTest, ButtonsDrawARaisedFaceOrDisappearWhenDisabled) {
    const ObjNr enabling = variable({.Name = "Ready", .Kurz = "R"});
    const ObjNr readyValue = value(enabling, 0.0, 0, 2);
    Element e;
    e.Typ = 'S';
    e.x1 = 10, e.y1 = 10, e.x2 = 110, e.y2 = 40;
    // Blau 1255 is the header mark 1000 plus blue 255, and the caption is drawn in pure blue.
    e.Blau = 1255;
    TextRecord text{0, "prog.exe", 0, {.faceName = "Start"}, 0};
    drawButton(window.recording, e, text);
    auto lines = drawn({"Rectangle", "SetTextColor", "SelectFont"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Rectangle(10,10,110,40)");
    EXPECT_NE(lines[1].find("#0000ff"), std::string::npos);
    // The caption font is Arial at weight 700, whatever face name the record holds.
    EXPECT_NE(lines[2].find("Arial"), std::string::npos);
    EXPECT_NE(lines[2].find("700"), std::string::npos);

    // A value of 0 for the enabling variable disables the button and 1 enables it; a button whose
    // enabling variable is 0 counts as enabled.
    EXPECT_FALSE(buttonEnabled(enabling));
    recordStore().setDouble(formTables().VarWert, readyValue, "Wert", 1.0);
    EXPECT_TRUE(buttonEnabled(enabling));
    EXPECT_TRUE(buttonEnabled(0));

    window.recording.clear();
    // A button of type H with an empty caption draws one bitmap.
    e.Typ = 'H';
    text.font.faceName.clear();
    drawButton(window.recording, e, text);
    EXPECT_EQ(drawn({"StretchBitmap"}).size(), 1u);
}

TEST_F(FormElementsTest, AButtonAsWideAsTheIntRangeCentresItsCaptionAndKeepsItsEdges) {
    Element e;
    e.Typ = 'S';
    e.x1 = INT_MIN, e.y1 = INT_MIN, e.x2 = INT_MAX, e.y2 = INT_MAX;
    TextRecord text{0, "prog.exe", 0, {.faceName = "Start"}, 0};
    drawButton(window.recording, e, text);
    const auto caption = drawn({"TextOut"});
    ASSERT_EQ(caption.size(), 1u);
    // The caption's x is read from the first argument of the TextOut line; with a box spanning the
    // whole range it must land just left of 0, so the centre is taken without overflow.
    const long x = std::stol(caption[0].substr(caption[0].find('(') + 1));
    EXPECT_LE(x, 0) << caption[0];
    EXPECT_GT(x, -100) << caption[0];
    // The frame's first MoveTo sits 2 inside the right edge and 2 inside the top edge, at
    // INT_MAX-2 and INT_MIN+2.
    EXPECT_EQ(drawn({"MoveTo"}).front(), "MoveTo(2147483645,-2147483646)");
}

TEST_F(FormElementsTest, TheCurrentFontGoesToMarkedTextsAndLabels) {
    std::string text = "Remark";
    TextElementAnlegen(text, 10, 10);
    // VarPlazierung puts the variable's label at region 1, after the free text at region 0.
    const ObjNr v = variable({.Name = "Power", .Kurz = "P", .VarTyp = 2});
    VarPlazierung(v, 10, 100);
    pages.currentTextFont = {.height = -20, .weight = 700, .faceName = "Times New Roman"};
    pages.textColour = {0, 128, 0};
    window.recording.clear();
    window.invalidated.clear();

    // Setting the font on regions 0 and 1 rewrites the font and colour of both texts, resizes each
    // element together with its region and marks the form changed; green 128 is stored as
    // 0x008000.
    TextSchriftSetzen({0, 1});
    for (int region : {0, 1}) {
        TextRecord t;
        readText(textOfRegion(region), t);
        EXPECT_EQ(t.font.faceName, "Times New Roman") << region;
        EXPECT_EQ(t.Color, 0x008000) << region;
        const Element e = elementAt(region);
        EXPECT_EQ(pages.regions.at(region).right - pages.regions.at(region).left, e.x2 - e.x1);
    }
    TextRecord label;
    readText(textOfRegion(1), label);
    EXPECT_EQ(label.Inhalt, "Power (P):");
    EXPECT_TRUE(pages.formGeaendert);
    // The label's value field is repainted with the label's new font.
    const auto repainted = drawn({"TabbedTextOut"});
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_NE(repainted[0].find("********"), std::string::npos);
}

// A text and a placed variable at the range's right end, rewritten on each road that sizes them anew from their
// measured text, stay inside the range, as a form read from its file does.
TEST_F(FormElementsTest, TextsAndPlacementsRewrittenAtTheRangesEndStayInsideIt) {
    constexpr int L = kFormCoordinateLimit;
    std::string text = "A remark as wide as a page";
    TextElementAnlegen(text, L - 5, L - 5);
    const ObjNr v = variable({.Name = "Power", .Kurz = "P", .VarTyp = 1});
    value(v, 7.5);
    VarPlazierung(v, L - 5, 100);
    pages.currentTextFont = {.height = -20, .weight = 700, .faceName = "Times New Roman"};
    const struct {
        const char* what;
        std::function<void()> rewrite;
    } roads[] = {
        {"placed", [] {}},
        {"the current font set", [] { TextSchriftSetzen({0, 1}); }},
        {"free texts measured again", [] { TextRegionenNeuVermessen(); }},
        {"labels placed again", [] { PlazierAktuell(); }},
        {"values placed again", [] { AllePlazierungenAktualisieren(); }},
    };
    // The roads run in order on the same form, each after the ones before it, and after each one
    // the elements at regions 0 to 2 must end at or before L.
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        road.rewrite();
        for (int region : {0, 1, 2}) {
            const Element e = elementAt(region);
            EXPECT_LE(e.x2, L) << region;
            EXPECT_LE(e.y2, L) << region;
        }
    }
}

} // namespace
} // namespace host::testing
