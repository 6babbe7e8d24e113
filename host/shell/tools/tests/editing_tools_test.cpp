// The marking, moving, deleting and shape tools as the form view hands them the mouse: each case a run of
// presses, drags, releases and right clicks with their modifiers, checked against the records, the marked set
// and the feedback over the view.
#include "host/shell/program/command_ids.h"
#include "host/shell/view/form_view.h"
#include "host/shell/tools/marking_tools.h"
#include "host/shell/tools/shape_tools.h"
#include "host/shell/testing/view_fixture.h"
#include "host/shell/view/view_feedback.h"
#include "platform/ui/frame_window.h"

#include <algorithm>
#include <sstream>

namespace host {
namespace {

using platform::canvas::Point;
using platform::canvas::Rect;
namespace KeyModifier = platform::ui::KeyModifier;
using testing::FakeValueDialogs;
using testing::ViewTest;

// Formats as "left,top,right,bottom", so expectations compare as text and a failure prints
// readable corners.
std::string str(const Rect& r) {
    std::ostringstream s;
    s << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    return s.str();
}
std::string str(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The feedback as it stands: what was drawn since the last clear.
class RecordingFeedback final : public EditFeedback {
public:
    // Emptying `shown` keeps only what was drawn since the last clear. This lets a test expect
    // exactly one shape while a drag is running.
    void clear() override {
        shown.clear();
        ++clears;
    }
    void focusRect(const Rect& r) override { shown.push_back("focus " + str(r)); }
    void line(Point a, Point b) override { shown.push_back("line " + str(a) + " " + str(b)); }
    void ellipse(const Rect& r) override { shown.push_back("ellipse " + str(r)); }
    void arc(const Rect& box, Point a, Point b) override {
        shown.push_back("arc " + str(box) + " " + str(a) + " " + str(b));
    }
    void text(Point at, std::string_view t, const platform::canvas::LogFont&, platform::canvas::Rgb) override {
        shown.push_back("text " + str(at) + " " + std::string(t));
    }
    void caret(const Rect& r) override { shown.push_back("caret " + str(r)); }

    std::vector<std::string> shown;
    // Counts every clear, including those that found nothing drawn.
    int clears = 0;
};

// One mouse event: the left button pressed, the mouse dragged (left held) or moved (left up), the left button
// released inside or outside the view, a right click.
enum class Act { Press, Drag, Hover, Release, ReleaseOutside, Right };
struct Step {
    Act act;
    Point at;
    // 0 is a plain event without Ctrl or other keys.
    int modifiers = 0;
};

// Three rectangles and a line beside the placed variables of the view fixture (labels and values at x 40,
// y 60 to 180): A and B side by side, C below A. Shapes of pen width 1 hit one pixel around them.
class EditingToolsTest : public ViewTest {
protected:
    // Only the marking and shape tools handle the mouse here, drawing onto the recorder. The edit
    // flag is reset so each test sees only its own changes.
    void SetUp() override {
        ViewTest::SetUp();
        loadTools();
        program.editing.handlers = {&marking, &shapes};
        program.editing.feedback = &feedback;
        program.document.WerteGeaendert = 0;
    }
    // Loads the form again with the three rectangles and finds their regions by stored corner. The
    // move test calls this again for each case to undo the moves of the case before.
    void loadTools() {
        load(makeForm("TOOLS.DLP", {.more = [](FormBuilder& f) {
                          f.element({.Typ = 'R', .x1 = 100, .y1 = 400, .x2 = 140, .y2 = 420});
                          f.element({.Typ = 'R', .x1 = 200, .y1 = 400, .x2 = 240, .y2 = 420});
                          f.element({.Typ = 'R', .x1 = 100, .y1 = 500, .x2 = 140, .y2 = 520});
                      }}));
        a = regionAt(100, 400);
        b = regionAt(200, 400);
        c = regionAt(100, 500);
        // Aborts the test when a rectangle has no region, since every check below indexes by a, b
        // and c.
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        ASSERT_GE(c, 0);
    }
    void TearDown() override {
        // The program keeps plain pointers to the fixture's tools and recorder, so these are
        // dropped before those members go.
        program.editing.handlers.clear();
        program.editing.feedback = nullptr;
    }

    // The region of the element whose stored corner is (x1, y1); -1 when none.
    int regionAt(int x1, int y1) {
        // A linear scan over all regions, matching the element's stored x1 and y1 exactly, not its
        // hit rectangle.
        for (int n = 0; n < program.pages.regions.anzahl(); ++n) {
            Element e;
            if (readElement(elementOfRegion(n), e) && e.x1 == x1 && e.y1 == y1)
                return n;
        }
        return -1;
    }
    Element element(int region) {
        Element e;
        readElement(elementOfRegion(region), e);
        return e;
    }
    std::vector<int> regionsOfType(char typ) {
        std::vector<int> found;
        for (int n = 0; n < program.pages.regions.anzahl(); ++n)
            if (element(n).Typ == typ)
                found.push_back(n);
        return found;
    }
    // Counts the element records in the store, not the regions, so a deletion is checked in the
    // data itself.
    int elementCount() { return recordStore().objectCount(formTables().FonElement); }
    void tool(int werkzeug) { selectTool(program.editing, werkzeug); }
    // Drag and Hover differ only in the left-button flag handed to the view. ReleaseOutside passes
    // the release as not inside the view. `cursor` keeps the result of the last move.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.act) {
            case Act::Press:
                view.mousePress(s.at, s.modifiers);
                break;
            case Act::Drag:
                cursor = std::string(view.mouseMove(s.at, s.modifiers, true));
                break;
            case Act::Hover:
                cursor = std::string(view.mouseMove(s.at, s.modifiers, false));
                break;
            case Act::Release:
                view.mouseRelease(s.at, s.modifiers, true);
                break;
            case Act::ReleaseOutside:
                view.mouseRelease(s.at, s.modifiers, false);
                break;
            case Act::Right:
                view.rightClick(s.at, s.modifiers);
                break;
            }
        }
    }
    // The marked regions in the order they were marked.
    std::vector<int> marked() { return program.editing.markiert.regions(); }

    FakeValueDialogs dialogs;
    FormView view{program, dialogs};
    MarkingTools marking{program};
    ShapeTools shapes{program};
    RecordingFeedback feedback;
    std::string cursor;
    int a = -1, b = -1, c = -1;
};

TEST_F(EditingToolsTest, TheMarkingToolMarksWhatLiesWhollyInsideItsBand) {
    // A's hit rectangle is 99,399 .. 141,421; B's 199,399 .. 241,421; C's 99,499 .. 141,521.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<char> expected; // 'a', 'b', 'c' in marking order
    };
    // With A's hit rectangle at 99..141, a band from 90 to 141 leaves A out and one to 142 takes
    // it in, while a band starting at 99 already holds A's left edge. So a band's right edge is
    // exclusive and its left edge inclusive.
    const Case cases[] = {
        {"band down to the right",
         {{Act::Press, {90, 390}}, {Act::Drag, {250, 430}}, {Act::Release, {250, 430}}},
         {'a', 'b'}},
        {"the same band up to the left",
         {{Act::Press, {250, 430}}, {Act::Drag, {90, 390}}, {Act::Release, {90, 390}}},
         {'a', 'b'}},
        {"a corner on the band's right edge is outside", {{Act::Press, {90, 390}}, {Act::Release, {141, 430}}}, {}},
        {"one pixel further it is inside", {{Act::Press, {90, 390}}, {Act::Release, {142, 430}}}, {'a'}},
        {"a corner on the left edge is inside", {{Act::Press, {99, 399}}, {Act::Release, {142, 422}}}, {'a'}},
        {"Ctrl+press adds",
         {{Act::Press, {120, 410}, KeyModifier::Control}, {Act::Press, {120, 510}, KeyModifier::Control}},
         {'a', 'c'}},
        {"Ctrl+press on a marked element removes it",
         {{Act::Press, {90, 390}}, {Act::Release, {250, 530}}, {Act::Press, {220, 410}, KeyModifier::Control}},
         {'a', 'c'}},
        {"Ctrl+press beside every element changes nothing",
         {{Act::Press, {120, 410}, KeyModifier::Control}, {Act::Press, {600, 700}, KeyModifier::Control}},
         {'a'}},
        {"a new band replaces the set",
         {{Act::Press, {120, 510}, KeyModifier::Control}, {Act::Press, {90, 390}}, {Act::Release, {150, 430}}},
         {'a'}},
        {"a right click cancels the band and unmarks",
         {{Act::Press, {120, 510}, KeyModifier::Control},
          {Act::Press, {90, 390}},
          {Act::Drag, {250, 430}},
          {Act::Right, {250, 430}},
          {Act::Release, {250, 430}}},
         {}},
        {"the button found up ends the band as a cancel",
         {{Act::Press, {90, 390}}, {Act::Drag, {250, 430}}, {Act::Hover, {250, 430}}, {Act::Release, {250, 430}}},
         {}},
        {"a release outside the view cancels the band",
         {{Act::Press, {90, 390}}, {Act::Drag, {250, 430}}, {Act::ReleaseOutside, {250, 2000}}},
         {}},
    };
    // The marking is cleared and the tool chosen again for each case, but the form is not
    // reloaded, because marking moves nothing.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        program.editing.markiert.clear();
        tool(command::kMark);
        run(k.steps);
        std::vector<int> expected;
        for (char name : k.expected)
            expected.push_back(name == 'a' ? a : name == 'b' ? b : c);
        EXPECT_EQ(marked(), expected);
        // Every case, whether it ended in a release or a cancel, must leave no band drawn.
        EXPECT_TRUE(feedback.shown.empty()) << "the band is erased";
        EXPECT_EQ(program.editing.tools.Werkzeug, command::kMark);
        // Marking alone never marks the document as changed.
        EXPECT_EQ(program.document.WerteGeaendert, 0);
    }
}

// The band is shown with its corners ordered, whichever way it was dragged.
TEST_F(EditingToolsTest, TheBandShowsAsAFocusRectangleWhileItIsDragged) {
    tool(command::kMark);
    // A drag from (250,430) up to (90,390) shows as 90,390,250,430.
    run({{Act::Press, {250, 430}}, {Act::Drag, {90, 390}}});
    EXPECT_EQ(feedback.shown, std::vector<std::string>{"focus 90,390,250,430"});
    run({{Act::Drag, {100, 395}}});
    EXPECT_EQ(feedback.shown, std::vector<std::string>{"focus 100,395,250,430"}) << "the old one erased";
}

// The first page end found is aimed at by a band around it, by Ctrl+press on its centre, and by
// the move and delete tools.
TEST_F(EditingToolsTest, PageEndsAreNeitherMarkedMovedNorDeleted) {
    program.pages.regions.set(a, {99, 399, 141, 421});
    const std::vector<int> pageEnds = regionsOfType('P');
    ASSERT_FALSE(pageEnds.empty()) << "the form has page ends";
    const int p = pageEnds.front();
    const Rect r = program.pages.regions.at(p);
    const Point on{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const Element before = element(p);

    tool(command::kMark);
    run({{Act::Press, {r.left - 1, r.top - 1}},
         {Act::Release, {r.right + 1, r.bottom + 1}},
         {Act::Press, on, KeyModifier::Control}});
    EXPECT_TRUE(marked().empty());

    // Each tool presses the page end's centre and drags 40 down and right. Its stored y1 and type
    // must stay, with no edit recorded.
    for (int werkzeug : {command::kMove, command::kDeleteTool}) {
        tool(werkzeug);
        run({{Act::Press, on}, {Act::Drag, {on.x + 40, on.y + 40}}, {Act::Release, {on.x + 40, on.y + 40}}});
        EXPECT_EQ(element(p).y1, before.y1) << werkzeug;
        EXPECT_EQ(element(p).Typ, 'P') << werkzeug;
        EXPECT_EQ(program.document.WerteGeaendert, 0) << werkzeug;
    }
}

TEST_F(EditingToolsTest, TheMoveToolMovesOneElementOrTheMarkedSetOnTheGrid) {
    struct Case {
        const char* name;
        int grid;
        bool markAB; // A and B marked first
        std::vector<Step> steps;
        Point movedA, movedB; // the stored x1, y1 afterwards
        bool changed;
    };
    // On a grid of 10 the press (123,407) snaps to (120,400) and the release (151,439) to
    // (150,430). That is a shift of 30,30, which takes A from 100,400 to 130,430. The marked set
    // moves by (200,470) - (210,410) = -10,60.
    const Case cases[] = {
        {"one element",
         1,
         false,
         {{Act::Press, {120, 410}}, {Act::Drag, {150, 430}}, {Act::Release, {150, 430}}},
         {130, 420},
         {200, 400},
         true},
        {"one element on a grid of 10",
         10,
         false,
         {{Act::Press, {123, 407}}, {Act::Drag, {147, 428}}, {Act::Drag, {151, 439}}, {Act::Release, {151, 439}}},
         {130, 430},
         {200, 400},
         true},
        {"the marked set",
         1,
         true,
         {{Act::Press, {210, 410}}, {Act::Drag, {200, 470}}, {Act::Release, {200, 470}}},
         {90, 460},
         {190, 460},
         true},
        {"a click without a drag changes nothing",
         1,
         false,
         {{Act::Press, {120, 410}}, {Act::Release, {120, 410}}},
         {100, 400},
         {200, 400},
         false},
        {"a release outside the view puts it back",
         1,
         false,
         {{Act::Press, {120, 410}}, {Act::Drag, {150, 430}}, {Act::ReleaseOutside, {150, 3000}}},
         {100, 400},
         {200, 400},
         false},
        {"a right click puts the set back and unmarks",
         1,
         true,
         {{Act::Press, {120, 410}}, {Act::Drag, {150, 430}}, {Act::Right, {150, 430}}, {Act::Release, {150, 430}}},
         {100, 400},
         {200, 400},
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Reloaded so each case starts from the stored corners 100,400 and 200,400.
        loadTools();
        program.editing.markiert.clear();
        program.document.WerteGeaendert = 0;
        program.pages.RasterWeite = k.grid;
        if (k.markAB) {
            program.editing.markiert.add(a);
            program.editing.markiert.add(b);
        }
        tool(command::kMove);
        run(k.steps);
        EXPECT_EQ(str(Point{element(a).x1, element(a).y1}), str(k.movedA));
        EXPECT_EQ(str(Point{element(b).x1, element(b).y1}), str(k.movedB));
        // A region is the element's hit rectangle, one pixel outside its stored corners, so its
        // left edge is x1 - 1 after a move as well.
        EXPECT_EQ(program.pages.regions.at(a).left, element(a).x1 - 1) << "the region follows its element";
        EXPECT_EQ(element(c).x1, 100);
        EXPECT_EQ(program.document.WerteGeaendert, k.changed ? 1 : 0);
        EXPECT_TRUE(feedback.shown.empty());
        // The marking is checked only where a marked set was actually moved; the right-click case
        // unmarks instead.
        if (k.markAB && k.changed) {
            EXPECT_EQ(marked(), (std::vector<int>{a, b})) << "moving keeps the marking";
        }
        EXPECT_EQ(program.editing.tools.Werkzeug, command::kMove);
    }
}

// The cursor tells what a press would do: "VBCursor" over an element when nothing is marked,
// "MMCursor" over a marked one, "" elsewhere.
TEST_F(EditingToolsTest, TheMoveToolShowsFocusRectanglesAndItsCursors) {
    tool(command::kMove);
    run({{Act::Hover, {120, 410}}});
    EXPECT_EQ(cursor, "VBCursor") << "over an element with nothing marked";
    run({{Act::Hover, {600, 700}}});
    EXPECT_EQ(cursor, "");
    program.editing.markiert.add(a);
    program.editing.markiert.add(b);
    run({{Act::Hover, {120, 510}}});
    EXPECT_EQ(cursor, "") << "over an element outside the marked set";
    run({{Act::Hover, {120, 410}}});
    EXPECT_EQ(cursor, "MMCursor");
    // Dragging 5,10 from the press shifts both marked hit rectangles. A's 99,399,141,421 becomes
    // 104,409,146,431.
    run({{Act::Press, {120, 410}}, {Act::Drag, {125, 420}}});
    EXPECT_EQ(feedback.shown, (std::vector<std::string>{"focus 104,409,146,431", "focus 204,409,246,431"}));
    EXPECT_EQ(cursor, "MMCursor");
}

// A press on empty paper hands the band to the marking tool. After the release the move tool is
// current again, and is also recorded as the tool before.
TEST_F(EditingToolsTest, TheMoveToolOnEmptyPaperMarksWithABandAndComesBack) {
    tool(command::kMove);
    run({{Act::Press, {90, 390}}});
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kMark) << "the band runs under the marking tool";
    run({{Act::Drag, {250, 430}}, {Act::Release, {250, 430}}});
    EXPECT_EQ(marked(), (std::vector<int>{a, b}));
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kMove);
    EXPECT_EQ(program.editing.tools.VorigesWerkzeug, command::kMove);

    // Pressing beside the marked set starts a band that replaces it.
    run({{Act::Press, {90, 490}}, {Act::Release, {150, 530}}});
    EXPECT_EQ(marked(), std::vector<int>{c});
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kMove);
}

// C is marked beforehand to show that any deletion clears the marking.
TEST_F(EditingToolsTest, DeletingRemovesTheElementAndClearsTheMarking) {
    const int before = elementCount();
    program.editing.markiert.add(c);
    tool(command::kDeleteTool);
    run({{Act::Hover, {120, 410}}});
    EXPECT_EQ(cursor, "LCursor");
    run({{Act::Press, {120, 410}}, {Act::Release, {120, 410}}});
    EXPECT_EQ(elementCount(), before - 1);
    EXPECT_EQ(regionAt(100, 400), -1);
    EXPECT_TRUE(marked().empty()) << "region numbers after a deletion are stale";
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    // The regions after it moved down by one and still name their elements.
    const int nowC = regionAt(100, 500);
    EXPECT_EQ(nowC, c - 1);
    EXPECT_EQ(program.pages.regions.at(nowC).top, 499);

    program.document.WerteGeaendert = 0;
    // A press beside every element deletes nothing and records no edit.
    run({{Act::Press, {600, 700}}, {Act::Release, {600, 700}}});
    EXPECT_EQ(elementCount(), before - 1) << "beside every element nothing goes";
    EXPECT_EQ(program.document.WerteGeaendert, 0);
}

// A placed value is deleted as a whole: its label and value elements and its placement record go.
// The regions after it move down by two.
TEST_F(EditingToolsTest, DeletingAValueRemovesItsWholePlacement) {
    const Placement p = placementOf("M");
    ASSERT_GE(p.TextNr, 0);
    const int before = elementCount();
    const int placements = recordStore().objectCount(formTables().Plazierung);
    tool(command::kDeleteTool);
    run({{Act::Press, centreOf(fieldOf("M"))}});
    EXPECT_EQ(elementCount(), before - 2) << "the label and the value";
    EXPECT_EQ(recordStore().objectCount(formTables().Plazierung), placements - 1);
    // A placement that no longer exists is looked up with number 0.
    EXPECT_EQ(placementOf("M").nr, 0);
    EXPECT_EQ(regionAt(100, 400), a - 2) << "later regions renumbered";
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_TRUE(program.editing.RegionenGeaendert);
}

TEST_F(EditingToolsTest, ShapesAreDraggedWithFeedbackAndMadeAtTheRelease) {
    struct Case {
        int werkzeug;
        int grid;
        Point press, drag, release;
        std::string feedback; // while dragged
        char typ;
        Rect stored; // x1, y1, x2, y2 of the element
    };
    // The rectangles and ellipses are stored with ordered corners whichever way they were dragged.
    // Arcs keep the drag order. In the first arc case, press (300,300) and release (360,330) give
    // a box 300,270,420,330 centred on (360,300).
    const Case cases[] = {
        {command::kLine, 1, {300, 300}, {350, 320}, {360, 330}, "line 300,300 350,320", 'L', {300, 300, 360, 330}},
        {command::kLine, 10, {23, 47}, {58, 71}, {58, 71}, "line 20,40 50,70", 'L', {20, 40, 50, 70}},
        {command::kRectangle,
         1,
         {360, 330},
         {300, 300},
         {300, 300},
         "focus 300,300,360,330",
         'R',
         {300, 300, 360, 330}},
        {command::kFilledRectangle,
         1,
         {300, 300},
         {360, 330},
         {360, 330},
         "focus 300,300,360,330",
         'r',
         {300, 300, 360, 330}},
        {command::kEllipse,
         1,
         {300, 330},
         {360, 300},
         {360, 300},
         "ellipse 300,300,360,330",
         'K',
         {300, 300, 360, 330}},
        {command::kFilledEllipse,
         1,
         {300, 300},
         {360, 330},
         {360, 330},
         "ellipse 300,300,360,330",
         'k',
         {300, 300, 360, 330}},
        // Arcs keep their direction: the element runs from the press to the release about (release.x, press.y).
        {command::kArc,
         1,
         {300, 300},
         {360, 330},
         {360, 330},
         "arc 300,270,420,330 300,300 360,330",
         'A',
         {300, 300, 360, 330}},
        {command::kArc,
         1,
         {360, 330},
         {300, 300},
         {300, 300},
         "arc 240,300,360,360 360,330 300,300",
         'A',
         {360, 330, 300, 300}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.werkzeug) + " " + k.feedback);
        program.pages.RasterWeite = k.grid;
        program.document.WerteGeaendert = 0;
        const int before = elementCount();
        tool(k.werkzeug);
        // A hover first checks the shape tools' cursor before any press.
        run({{Act::Hover, k.press}});
        EXPECT_EQ(cursor, "PCursor");
        run({{Act::Press, k.press}, {Act::Drag, k.drag}});
        EXPECT_EQ(feedback.shown, std::vector<std::string>{k.feedback});
        run({{Act::Release, k.release}});
        // The release clears the rubber band before the element is made.
        EXPECT_TRUE(feedback.shown.empty());
        ASSERT_EQ(elementCount(), before + 1);
        // The new element is taken to be the one with the last region.
        const Element made = element(program.pages.regions.anzahl() - 1);
        EXPECT_EQ(made.Typ, k.typ);
        EXPECT_EQ(str(Rect{made.x1, made.y1, made.x2, made.y2}), str(k.stored));
        EXPECT_EQ(made.PenDich, 1);
        EXPECT_EQ(program.document.WerteGeaendert, 1);
        EXPECT_EQ(program.editing.tools.Werkzeug, k.werkzeug) << "the tool stays";
    }
}

TEST_F(EditingToolsTest, AShapeDragThatEndsWithoutAReleaseMakesNothing) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"right click",
         {{Act::Press, {300, 300}}, {Act::Drag, {360, 330}}, {Act::Right, {360, 330}}, {Act::Release, {360, 330}}}},
        {"button found up",
         {{Act::Press, {300, 300}}, {Act::Drag, {360, 330}}, {Act::Hover, {360, 330}}, {Act::Release, {360, 330}}}},
        {"release outside", {{Act::Press, {300, 300}}, {Act::Drag, {360, 330}}, {Act::ReleaseOutside, {360, 3000}}}},
        {"a click of one point", {{Act::Press, {300, 300}}, {Act::Release, {300, 300}}}},
    };
    // Counted once before the cases, because no case may add an element.
    const int before = elementCount();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tool(command::kRectangle);
        run(k.steps);
        EXPECT_EQ(elementCount(), before);
        EXPECT_TRUE(feedback.shown.empty());
        EXPECT_EQ(program.document.WerteGeaendert, 0);
        EXPECT_EQ(program.editing.tools.Werkzeug, command::kRectangle);
    }
}

// The four quadrants around s (100,100) each give a box with its centre at (p.x, s.y) and the
// arc's ends in counter-clockwise order.
TEST(ArcFeedback, EachQuadrantGivesTheQuarterOfTheElementsEllipse) {
    struct Case {
        Point s, p;
        Rect box;
        Point from, to;
    };
    const Case cases[] = {
        {{100, 100}, {160, 130}, {100, 70, 220, 130}, {100, 100}, {160, 130}},
        {{100, 100}, {160, 70}, {100, 70, 220, 130}, {160, 70}, {100, 100}},
        {{100, 100}, {40, 130}, {-20, 70, 100, 130}, {40, 130}, {100, 100}},
        {{100, 100}, {40, 70}, {-20, 70, 100, 130}, {100, 100}, {40, 70}},
    };
    for (const Case& c : cases) {
        const ArcFeedback f = arcFeedback(c.s, c.p);
        SCOPED_TRACE(str(c.p));
        EXPECT_EQ(str(f.box), str(c.box));
        EXPECT_EQ(f.from, c.from);
        EXPECT_EQ(f.to, c.to);
        // The centre is (p.x, s.y), where the element's arc has it.
        EXPECT_EQ((f.box.left + f.box.right) / 2, c.p.x);
        EXPECT_EQ((f.box.top + f.box.bottom) / 2, c.s.y);
    }
}

// The set is filled up to `MarkedSet::kMax` with region numbers far beyond the form. A Ctrl+press
// on A must then be refused with a single message.
TEST_F(EditingToolsTest, AFullMarkedSetRefusesMoreWithAMessage) {
    // A set already at its bound: Ctrl+press on an unmarked element is refused.
    for (int n = 0; n < MarkedSet::kMax; ++n)
        ASSERT_TRUE(program.editing.markiert.add(10000 + n));
    tool(command::kMark);
    run({{Act::Press, {120, 410}, KeyModifier::Control}});
    EXPECT_EQ(program.editing.markiert.count(), MarkedSet::kMax);
    EXPECT_FALSE(program.editing.markiert.contains(a));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("1000"), std::string::npos);
}

// `MarkedSet::kMax` + 1 short lines are laid in rows of 40 at 5-pixel steps, starting at 300,300.
// A band over all of them is refused as a whole, and the line marked before stays the only one.
TEST_F(EditingToolsTest, ABandOverMoreThanTheBoundKeepsTheOldMarking) {
    load(makeForm("MANY.DLP", {.more = [](FormBuilder& f) {
                      for (int n = 0; n < MarkedSet::kMax + 1; ++n)
                          f.element({.Typ = 'L',
                                     .x1 = 300 + (n % 40) * 5,
                                     .y1 = 300 + (n / 40) * 5,
                                     .x2 = 302 + (n % 40) * 5,
                                     .y2 = 302 + (n / 40) * 5});
                  }}));
    const int line = regionAt(300, 300);
    program.editing.markiert.add(line);
    tool(command::kMark);
    run({{Act::Press, {290, 290}}, {Act::Release, {520, 440}}});
    EXPECT_EQ(marked(), std::vector<int>{line}) << "nothing half-made";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(feedback.shown.empty());

    // A band to y 330 holds rows with y1 from 300 to 325, six rows in all. The row at 325 ends at
    // y2 327, and its hit rectangle at 328. All 40 columns fit, since the last ends at x 498.
    run({{Act::Press, {290, 290}}, {Act::Release, {520, 330}}});
    EXPECT_EQ(program.editing.markiert.count(), 6 * 40) << "the rows at 300 to 325, whose hit rectangles end by 328";
}

// In input mode a right click goes to `contextAction` with the raw point (123,407), not the grid
// point, and leaves the marking. Under the line tool it unmarks and makes no call.
TEST_F(EditingToolsTest, RightClicksGoToTheContextActionsInInputModeElseUnmarkFirst) {
    std::vector<std::string> context;
    program.editing.contextAction = [&](const ToolPointer& p) { context.push_back(str(p.raw)); };
    program.pages.RasterWeite = 10;
    tool(command::kInputMode);
    program.editing.markiert.add(a);
    run({{Act::Right, {123, 407}}});
    EXPECT_EQ(context, std::vector<std::string>{"123,407"}) << "the unsnapped point";
    EXPECT_EQ(marked(), std::vector<int>{a}) << "input mode leaves the marking";

    tool(command::kLine);
    run({{Act::Right, {123, 407}}});
    EXPECT_EQ(context.size(), 1u);
    EXPECT_TRUE(marked().empty());
    program.editing.contextAction = nullptr;
}

// A Ctrl+press with the line tool and nothing marked starts a line. The right click then cancels
// that line before the set is made.
TEST_F(EditingToolsTest, CtrlPressTogglesOnlyWithAMarkedSetOrTheMarkingTool) {
    // The line tool without a marked set: a plain press starts a line.
    tool(command::kLine);
    run({{Act::Press, {120, 410}, KeyModifier::Control}, {Act::Drag, {300, 300}}});
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(feedback.shown, std::vector<std::string>{"line 120,410 300,300"});
    run({{Act::Right, {300, 300}}});

    // With a marked set every tool toggles and does nothing else.
    program.editing.markiert.add(b);
    const int before = elementCount();
    run({{Act::Press, {120, 410}, KeyModifier::Control}, {Act::Release, {300, 300}}});
    // With B marked, a Ctrl+press on A adds it after B, and the release that follows makes no
    // line.
    EXPECT_EQ(marked(), (std::vector<int>{b, a}));
    EXPECT_EQ(elementCount(), before);
}

} // namespace
} // namespace host

namespace host {
namespace {

// On the view's overlay, a later caret replaces the earlier one and stays last. An empty caret
// removes it, and `clear` empties the overlay.
TEST(ViewFeedback, MarksGoOnTheOverlayWithOneCaretAtATime) {
    platform::ui::testing::testApplication();
    platform::ui::ScrollView view(0xE904);
    ViewFeedback feedback(view);
    using Kind = platform::ui::OverlayMark::Kind;
    feedback.focusRect({1, 2, 3, 4});
    feedback.caret({10, 10, 12, 26});
    feedback.text({10, 10}, "Abc", {.height = -13, .faceName = "Arial"}, {0, 0, 255});
    feedback.caret({40, 10, 42, 26});
    std::vector<Kind> kinds;
    for (const auto& mark : view.overlay())
        kinds.push_back(mark.kind);
    // The first caret is gone: the marks are the focus rectangle, the text and the second caret.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::FocusRect, Kind::Text, Kind::Caret}));
    EXPECT_EQ(view.overlay().back().box.left, 40);
    feedback.caret({});
    EXPECT_EQ(view.overlay().size(), 2u) << "an empty caret hides it";
    feedback.clear();
    EXPECT_TRUE(view.overlay().empty());
}

} // namespace
} // namespace host
