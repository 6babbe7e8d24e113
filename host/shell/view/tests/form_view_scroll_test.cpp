// The form view's scrolling: ranges from the page format, scroll-bar codes, the page keys and jumps, and the
// region table that moves with every scroll.
#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/page_geometry.h"
#include "host/shell/view/form_view.h"
#include "host/shell/testing/view_fixture.h"

namespace host {
namespace {

using platform::canvas::Rect;
using platform::canvas::Size;
using platform::ui::ScrollAction;
using testing::ViewTest;

class ScrollTest : public ViewTest {
protected:
    // A strip of `used` pixels shown in a client area of 600 x `height`, one region at form (10, 200).
    FormViewScroll& strip(int used, int height) {
        program.pages.SeitenBreite = 660;
        program.pages.StreifenHoehe = 8900;
        program.pages.ScrollEnde = used;
        program.pages.regions.clear();
        program.pages.regions.append(formRect);
        scroll.BildlaufBereichSetzen(true, {600, height});
        scroll.onSize({600, height});
        return scroll;
    }
    // The region stays where its form rectangle is, whatever the offsets.
    void expectRegionFollows() {
        const Rect r = program.pages.regions.at(0);
        EXPECT_EQ(r.left, formRect.left - program.pages.ScrollX);
        EXPECT_EQ(r.top, formRect.top - program.pages.ScrollY);
    }

    FormViewScroll scroll{program.pages};
    Rect formRect{10, 200, 50, 215};
};

TEST_F(ScrollTest, RangesAreADivisionByEight) {
    struct Case {
        int used, height;
        int step, max;
    };
    for (const Case& c : {Case{507, 500, 0, 0}, Case{600, 500, 8, 12}, Case{520, 500, 10, 2}, Case{400, 500, 0, 0}}) {
        SCOPED_TRACE(c.used);
        strip(c.used, c.height);
        EXPECT_EQ(scroll.state().SchrittV, c.step);
        EXPECT_EQ(scroll.state().MaxV, c.max);
    }
    // The header mode scrolls over the whole strip.
    program.pages.KopfModus = true;
    strip(600, 500);
    EXPECT_EQ(scroll.state().MaxV, (8900 - 500) / 8);
}

TEST_F(ScrollTest, VerticalCodesStayInsideTheRange) {
    strip(1300, 400); // 900 pixels: 112 steps of 8, 49 steps a page
    struct Case {
        int from;
        ScrollAction code;
        int pos;
        int expected;
    };
    const Case cases[] = {
        {5, ScrollAction::LineUp, 0, 4},       {5, ScrollAction::LineDown, 0, 6},   {0, ScrollAction::LineUp, 0, 0},
        {112, ScrollAction::LineDown, 0, 112}, {10, ScrollAction::PageUp, 0, 0},    {60, ScrollAction::PageUp, 0, 11},
        {100, ScrollAction::PageDown, 0, 112}, {10, ScrollAction::PageDown, 0, 59}, {10, ScrollAction::Track, 77, 77},
        {10, ScrollAction::Track, 113, 10},    {10, ScrollAction::Track, -1, 10},   {50, ScrollAction::Top, 0, 0},
        {50, ScrollAction::Bottom, 0, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " code " << static_cast<int>(c.code));
        scroll.scrollTo(0, c.from);
        scroll.OnVScroll(c.code, c.pos);
        EXPECT_EQ(scroll.state().PosV, c.expected);
        EXPECT_EQ(program.pages.ScrollY, c.expected * 8);
        expectRegionFollows();
    }
}

TEST_F(ScrollTest, HorizontalPagesGoToTheEdgesAndRequestsOutsideAreRefused) {
    strip(600, 500);
    scroll.BildlaufBereichSetzen(false, {300, 500}); // 360 pixels wide: 45 steps of 8
    ASSERT_EQ(scroll.state().MaxH, 45);
    scroll.OnHScroll(ScrollAction::PageDown);
    EXPECT_EQ(scroll.state().PosH, 45);
    EXPECT_FALSE(scroll.OnHScroll(ScrollAction::LineDown));
    scroll.OnHScroll(ScrollAction::LineUp);
    EXPECT_EQ(scroll.state().PosH, 44);
    scroll.OnHScroll(ScrollAction::PageUp);
    EXPECT_EQ(scroll.state().PosH, 0);
    EXPECT_FALSE(scroll.OnHScroll(ScrollAction::LineUp));
    expectRegionFollows();
}

TEST_F(ScrollTest, ResizingMovesTheRegionsWithTheOffsets) {
    strip(1300, 400);
    scroll.OnVScroll(ScrollAction::Track, 100);
    // Each size gives other steps and ranges; the region table follows every change, to nothing at all.
    for (Size size : {Size{600, 1000}, Size{600, 300}, Size{0, 0}, Size{600, 1300}, Size{600, 350}}) {
        SCOPED_TRACE(size.cy);
        scroll.onSize(size);
        EXPECT_LE(scroll.state().PosV, scroll.state().MaxV);
        EXPECT_EQ(program.pages.ScrollY, scroll.state().PosV * scroll.state().SchrittV);
        expectRegionFollows();
    }
}

// A form of ten pages with its page ends; the view shows 400 pixels.
class PageJumpTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        load(makeForm("PAGES.DLP", {.grosse = "EL.-A4"}));
        program.pages.ScrollEnde = program.pages.StreifenHoehe;
        scroll.BildlaufBereichSetzen(true, {700, 400});
        scroll.onSize({700, 400});
        formRect = toForm(program.pages.regions.at(0));
        tops = pageEndTops();
        ASSERT_EQ(tops.size(), 10u);
    }
    // The page whose top is at the top of the view, 0 when none is.
    int pageAtTop() const {
        for (std::size_t k = 0; k < tops.size(); ++k)
            if (tops[k] / scroll.state().SchrittV * scroll.state().SchrittV == program.pages.ScrollY)
                return static_cast<int>(k) + 2;
        return program.pages.ScrollY == 0 ? 1 : 0;
    }
    std::vector<int> tops;
};

TEST_F(PageJumpTest, ControlPageKeysWalkThePages) {
    EXPECT_EQ(scroll.nextPage(), 2);
    EXPECT_EQ(pageAtTop(), 2);
    EXPECT_EQ(scroll.nextPage(), 3);
    EXPECT_EQ(pageAtTop(), 3);
    // At the top of page 3 the previous page is page 2; from inside page 2 it is page 2's top.
    EXPECT_EQ(scroll.previousPage(), 2);
    EXPECT_EQ(pageAtTop(), 2);
    scroll.OnVScroll(ScrollAction::LineDown);
    EXPECT_EQ(scroll.previousPage(), 2);
    EXPECT_EQ(scroll.previousPage(), 1);
    EXPECT_EQ(program.pages.ScrollY, 0);
    EXPECT_EQ(scroll.previousPage(), 0); // already at the top: nothing moves
    // Below the ninth page end Ctrl+Page Down does nothing.
    scroll.scrollTo(0, tops[8] / scroll.state().SchrittV + 1);
    const int before = program.pages.ScrollY;
    EXPECT_EQ(scroll.nextPage(), 0);
    EXPECT_EQ(program.pages.ScrollY, before);
    expectRegionFollows();
}

TEST_F(PageJumpTest, TabsNameTheLabelledPagesAndJumpToThem) {
    ASSERT_EQ(SeitenBeschriftungVorgeben(), 1);
    PageLabels rows;
    ASSERT_TRUE(readPageLabels(rows));
    rows.used = {};
    for (int page : {1, 2, 4}) {
        rows.used[static_cast<std::size_t>(page - 1)] = true;
        rows.labels[static_cast<std::size_t>(page - 1)] = "Page " + std::to_string(page);
    }
    ASSERT_TRUE(writePageLabels(rows));
    const std::vector<PageTab> tabs = labelledPageTabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[2].label, "Page 4");
    // The third tab shows page 4, the page it is labelled with.
    EXPECT_TRUE(scroll.showPage(tabs[2].page));
    EXPECT_EQ(pageAtTop(), 4);
    EXPECT_TRUE(scroll.showPage(tabs[0].page));
    EXPECT_EQ(program.pages.ScrollY, 0);
    EXPECT_FALSE(scroll.showPage(11));
    expectRegionFollows();
}

// Records where the graphic windows were moved.
class MovedGraphics final : public FormWindow {
public:
    MovedGraphics() : previous_(installFormWindow(this)) {}
    ~MovedGraphics() override { installFormWindow(previous_); }
    void moveGraphicWindow(int index, int x, int y) override { moved.push_back({index, x, y}); }
    std::vector<std::vector<int>> moved;

private:
    FormWindow* previous_;
};

TEST_F(PageJumpTest, GraphicWindowsMoveWithEveryScroll) {
    Element graphic;
    graphic.Typ = 'G';
    graphic.x1 = 100, graphic.y1 = 300, graphic.x2 = 300, graphic.y2 = 400;
    graphic.Pen = 3;
    ASSERT_NE(appendElement(graphic), 0);
    MovedGraphics window;
    scroll.nextPage();
    scroll.OnVScroll(ScrollAction::LineDown);
    ASSERT_EQ(window.moved.size(), 2u);
    EXPECT_EQ(window.moved.back(), (std::vector<int>{3, 100, 300 - program.pages.ScrollY}));
}

} // namespace
} // namespace host
