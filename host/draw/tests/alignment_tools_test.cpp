// The placement editor's tools: edges, decimal points, row spacing and text links over marked regions.
#include "host/draw/alignment_tools.h"

#include "host/draw/text_objects.h"
#include "host/draw/variable_placement.h"
#include "host/model/element_bounds.h"

#include "draw_fixture.h"

#include <limits>

namespace host::testing {
namespace {

using platform::canvas::Rect;

class AlignmentToolsTest : public DrawTest {
protected:
    // An element with its hit rectangle in the region table; its region number.
    int region(char typ, int x1, int y1, int x2, int y2) {
        // The element count before adding is taken as the new region's number. This matches only
        // while elements and regions grow together, which is why the edge test clears both tables
        // before each case.
        const int n = static_cast<int>(recordStore().objectCount(formTables().FonElement));
        element(typ, x1, y1, x2, y2);
        // Stored as min and max, so a line drawn from right to left still gets a
        // left-top-right-bottom rectangle.
        pages.regions.append({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
        return n;
    }

    // A value placed at (x, y) with `wert`; the region of its value field.
    int placedValue(const std::string& kurz, int x, int y, double wert) {
        // With three decimals, every value is shown as digits, a point and three places.
        const ObjNr v = variable({.Name = kurz, .Kurz = kurz, .Nachkomma = 3});
        Placement p;
        readPlacement(VarPlazierung(v, x, y), p);
        writeValue({p.WertObj, wert, 0, v, 2});
        return p.RgnNr;
    }
};

TEST_F(AlignmentToolsTest, EdgesAlignOnTheTopmostElementKeepingWidths) {
    struct Case {
        const char* name;
        int (*tool)(const std::vector<int>&);
        std::vector<std::pair<int, int>> xs; // x1, x2 of the three elements afterwards
    };
    // The text at y 10 is the topmost element and sets the edge: x2 400 when aligning right, x1
    // 300 when aligning left. The line is 150 wide and the box 50, so aligned right they span
    // 250-400 and 350-400, and aligned left 300-450 and 300-350.
    const Case cases[] = {
        {"right", RechtsBuendigAusrichten, {{300, 400}, {250, 400}, {350, 400}}},
        {"left", LinksBuendigAusrichten, {{300, 400}, {300, 450}, {300, 350}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recordStore().ClearKlasse(formTables().FonElement);
        pages.regions.clear();
        const int line = region('L', 350, 60, 200, 60); // drawn from right to left
        const int top = region('T', 300, 10, 400, 30);
        const int box = region('R', 100, 100, 150, 120);
        ASSERT_EQ(c.tool({line, top, box}), 1);
        // Checked in the order top, line, box to match xs; each region rectangle's left must
        // follow its element's new x1.
        const int regions[] = {top, line, box};
        for (size_t k = 0; k < 3; ++k) {
            const Element e = elementAt(regions[k]);
            EXPECT_EQ(e.x1, c.xs[k].first) << k;
            EXPECT_EQ(e.x2, c.xs[k].second) << k;
            EXPECT_EQ(pages.regions.at(regions[k]).left, e.x1) << k;
        }
        // The reference text also records the alignment: Buendig 1 with XRef at the right edge, or
        // 0 with XRef at the left edge.
        const Element text = elementAt(top);
        EXPECT_EQ(text.Buendig, c.tool == RechtsBuendigAusrichten ? 1 : 0);
        EXPECT_EQ(text.XRef, c.tool == RechtsBuendigAusrichten ? 400 : 300);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Each field shows three decimals; the point stands after the digits shown, whatever rounding to a whole
// number would give.
TEST_F(AlignmentToolsTest, DecimalPointsLineUpOnTheReferencePoint) {
    const int reference = placedValue("a", 100, 100, 3.25);
    struct Field {
        double wert;
        const char* beforePoint;
    };
    const Field fields[] = {
        {9.5, "9"},         // not "10"
        {99.75, "99"},      // not "100"
        {99.9996, "100"},   // shown as 100.000
        {123.25, "123"},
        {0.125, "0"},
    };
    std::vector<std::pair<int, const char*>> placed = {{reference, "3"}};
    std::vector<int> marked;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const int n = placedValue("f" + std::to_string(i), 40 + 20 * static_cast<int>(i), 150 + 30 * static_cast<int>(i),
                                  fields[i].wert);
        placed.emplace_back(n, fields[i].beforePoint);
        marked.push_back(n);
    }
    // The reference goes second in the marked list; it is also the topmost field, at y 100 against
    // 150 and below for the others.
    marked.insert(marked.begin() + 1, reference);
    const Element before = elementAt(reference);
    ASSERT_EQ(ZentriertAusrichten(marked, 3, 3), 1);
    window.recording.selectFont(symbolFont());
    // The point's x is the reference's old left edge plus the width of its integer digit 3,
    // measured in the symbol font.
    const int point = before.x1 + window.recording.textExtent("3").cx;
    for (const auto& [n, beforePoint] : placed) {
        const Element field = elementAt(n);
        EXPECT_EQ(field.Buendig, 3);
        EXPECT_EQ(field.XRef, point);
        EXPECT_EQ(field.Res, 0);
        // Each field moves so that its integer digits end at the point; for 99.9996, shown as
        // 100.000, that width is the width of 100.
        EXPECT_EQ(field.x1 + window.recording.textExtent(beforePoint).cx, point) << beforePoint;
    }
    // A second call with other arguments stores 6 in Res of the listed fields.
    ASSERT_EQ(ZentriertAusrichten({marked[0], reference}, 4, 6), 1);
    EXPECT_EQ(elementAt(marked[0]).Res, 6);
}

TEST_F(AlignmentToolsTest, RowsAreSpacedByTheDistance) {
    const int first = region('T', 10, 100, 60, 115);
    const int secondRow = region('T', 10, 130, 60, 145);
    const int sameRow = region('T', 80, 133, 120, 147);
    const int third = region('T', 10, 200, 60, 215);
    // The regions are passed out of order; the rows come out sorted by y. The first row stays at
    // 100-115, the next starts 5 below its bottom at 120, and the third starts 5 below 135 at 140.
    // sameRow, 3 below secondRow, stays in that row and ends at 135 with its height of 14.
    ASSERT_EQ(ZeilenAbstandVerteilen({third, sameRow, first, secondRow}, 5), 1);
    const std::pair<int, std::pair<int, int>> expected[] = {
        {first, {100, 115}}, {secondRow, {120, 135}}, {sameRow, {121, 135}}, {third, {140, 155}}};
    for (const auto& [n, ys] : expected) {
        EXPECT_EQ(elementAt(n).y1, ys.first) << n;
        EXPECT_EQ(elementAt(n).y2, ys.second) << n;
        EXPECT_EQ(pages.regions.at(n).top, ys.first) << n;
        // Only y changes; x stays as placed.
        EXPECT_EQ(elementAt(n).x1, n == sameRow ? 80 : 10);
    }
}

// A row distance typed as large as the int range takes the row to the end of the pages' range, no further.
TEST_F(AlignmentToolsTest, ARowDistanceBeyondThePagesRangeStopsAtItsEnd) {
    const int first = region('T', 10, 100, 60, 115);
    const int second = region('T', 10, 130, 60, 145);
    // With int max as the distance, 115 plus the distance would overflow an int. Instead the row
    // lands on kFormCoordinateLimit with height 0, and the first row does not move.
    ASSERT_EQ(ZeilenAbstandVerteilen({first, second}, std::numeric_limits<int>::max()), 1);
    EXPECT_EQ(elementAt(second).y1, kFormCoordinateLimit);
    EXPECT_EQ(elementAt(second).y2, kFormCoordinateLimit);
    EXPECT_EQ(elementAt(first).y1, 100);
}

TEST_F(AlignmentToolsTest, ALinkStoresTheLeftTextFirst) {
    const int right = region('T', 300, 10, 400, 30);
    const int left = region('T', 100, 40, 200, 60);
    // The right text is passed first, yet 1.TextObj gets the left one; the offsets 4 and -2 are
    // stored as X and Y.
    ASSERT_EQ(TextAttributVerknuepfen({right, left}, 4, -2), 1);
    const KlasseHandle table = formTables().TextAttribut;
    const ObjNr link = recordStore().NextObjekt(table, 0);
    std::int32_t first = 0, second = 0, x = 0, y = 0;
    recordStore().getInt(table, link, "1.TextObj", first);
    recordStore().getInt(table, link, "2.TextObj", second);
    recordStore().getInt(table, link, "X", x);
    recordStore().getInt(table, link, "Y", y);
    EXPECT_EQ(first, elementAt(left).nr);
    EXPECT_EQ(second, elementAt(right).nr);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, -2);
}

TEST_F(AlignmentToolsTest, ARegionWithoutElementIsAnInternalError) {
    region('T', 10, 10, 20, 20);
    // Only region 0 exists, so region 7 has no element; each tool returns 0 and shows one
    // internal-error message.
    EXPECT_EQ(RechtsBuendigAusrichten({0, 7}), 0);
    EXPECT_EQ(ZeilenAbstandVerteilen({0, 7}, 5), 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Internal error no.: 1.");
}

} // namespace
} // namespace host::testing
