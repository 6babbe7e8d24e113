// The table of graphic windows: the first free window number and the creator of graphic regions.
#include "host/draw/graphic_windows.h"

#include "host/draw/form_elements.h"
#include "host/model/element_bounds.h"

#include <climits>

#include "draw_fixture.h"

namespace host::testing {
namespace {

using platform::canvas::Rect;

// FreierGrafikSlot returns the lowest window number whose flag is unset, so gaps count: {1, 5}
// gives 0 and {0, 2} gives 1, while {0, 1, 2} gives the next number, 3. With every flag set the
// result is 21, and clearing only flag 20 gives 20.
TEST(FreierGrafikSlot, FindsTheFirstFreeWindowNumber) {
    struct Case {
        std::vector<int> used;
        int expected;
    };
    const Case cases[] = {
        {{}, 0}, {{0}, 1}, {{0, 1, 2}, 3}, {{1, 5}, 0}, {{0, 2}, 1}, {{20}, 0},
    };
    for (const Case& c : cases) {
        // The flags start all false, so only the numbers listed in the case are taken.
        bool belegt[FormPages::kMaxGrafikFenster] = {};
        for (int i : c.used)
            belegt[i] = true;
        // PrintToString names the failing case's used numbers in the message.
        EXPECT_EQ(FreierGrafikSlot(belegt), c.expected) << ::testing::PrintToString(c.used);
    }
    bool alle[FormPages::kMaxGrafikFenster];
    std::fill(std::begin(alle), std::end(alle), true);
    EXPECT_EQ(FreierGrafikSlot(alle), 21);
    alle[20] = false;
    EXPECT_EQ(FreierGrafikSlot(alle), 20);
}

// Records the windows made.
class RecordingGraphicHost final : public GraphicWindowHost {
public:
    // Installing this host keeps the one that was there before, and the destructor puts it back,
    // so the recorded windows belong to this fixture only and the global host is restored when the
    // fixture ends.
    RecordingGraphicHost() { previous_ = installGraphicWindowHost(this); }
    ~RecordingGraphicHost() override { installGraphicWindowHost(previous_); }
    // Each window the creator opens is recorded with its number and rectangle instead of being
    // shown.
    void create(int index, const Rect& rect) override { created.push_back({index, rect}); }
    // Every window number gets the same client size, which a test sets through `client`.
    platform::canvas::Size clientSize(int) const override { return client; }
    std::vector<std::pair<int, Rect>> created;
    platform::canvas::Size client;

private:
    GraphicWindowHost* previous_ = nullptr;
};

class GraphicRegionCreatorTest : public DrawTest {
protected:
    // As a fixture member the host is installed before each test body runs and removed after it.
    RecordingGraphicHost host;
};

// With scroll (10, 200) the region (40, 30, 240, 130) gives the element rectangle (50, 230, 250,
// 330), while the region table keeps the unscrolled rectangle. Window 0 is taken, so the new
// window gets number 1.
TEST_F(GraphicRegionCreatorTest, TheCreatorWritesTheRegionItsTextRecordAndTheWindow) {
    pages.ScrollX = 10;
    pages.ScrollY = 200;
    pages.graphicWindows[0] = true;
    ASSERT_EQ(createGraphicElement({.x1 = 40,
                                    .y1 = 30,
                                    .x2 = 240,
                                    .y2 = 130,
                                    .datei = "LUMO.CAD",
                                    .breite = 2,
                                    .hoehe = 1,
                                    .bezugX = 5,
                                    .bezugY = 6,
                                    .schalter = 1}),
              1);
    const Element e = elementAt(0);
    EXPECT_EQ(e.Typ, 'G');
    EXPECT_EQ(e.rect(), (Rect{50, 230, 250, 330}));
    EXPECT_EQ(e.Pen, 1);
    EXPECT_EQ(e.Blau, 0);
    EXPECT_EQ(pages.regions.at(0), (Rect{40, 30, 240, 130}));
    // The creator's parameters are kept in the font fields of the text record: breite as width,
    // hoehe as height, schalter as both escapement and italic, bezugX as weight and bezugY as
    // orientation. The file name is the text's content.
    TextRecord text;
    ASSERT_TRUE(readText(textOfRegion(0), text));
    EXPECT_EQ(text.Inhalt, "LUMO.CAD");
    EXPECT_EQ(text.font.width, 2);
    EXPECT_EQ(text.font.height, 1);
    EXPECT_EQ(text.font.escapement, 1);
    EXPECT_EQ(text.font.weight, 5);
    EXPECT_EQ(text.font.orientation, 6);
    EXPECT_EQ(text.font.italic, 1);
    EXPECT_TRUE(text.font.faceName.empty());
    EXPECT_TRUE(pages.graphicWindows[1]);
    ASSERT_EQ(host.created.size(), 1u);
    EXPECT_EQ(host.created[0].first, 1);
    EXPECT_EQ(host.created[0].second, (Rect{40, 30, 240, 130}));
    EXPECT_TRUE(messages.shown.empty());
}

// With every window number taken, the creator returns 0 and shows one message naming 21.
TEST_F(GraphicRegionCreatorTest, TheCreatorRefusesWithoutAFreeWindowOrRegionAndMakesNothing) {
    std::fill(std::begin(pages.graphicWindows), std::end(pages.graphicWindows), true);
    EXPECT_EQ(createGraphicElement({.x1 = 0, .y1 = 0, .x2 = 20, .y2 = 10, .datei = "A.CAD"}), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("21"), std::string::npos);

    // Window 3 is freed, but the region table is filled to kMaxRegionen, so a refusal now comes
    // from the full region table.
    pages.graphicWindows[3] = false;
    for (int n = 0; n < RegionTabelle::kMaxRegionen; ++n)
        pages.regions.append({n, 0, n + 1, 1});
    EXPECT_EQ(createGraphicElement({.x1 = 0, .y1 = 0, .x2 = 20, .y2 = 10, .datei = "A.CAD"}), 0);
    // The checks below show a refused creation leaves no element, no text record and no window
    // behind.
    EXPECT_FALSE(pages.graphicWindows[3]) << "the window number stays free";
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 0u);
    EXPECT_EQ(recordStore().objectCount(formTables().Text), 0u);
    EXPECT_TRUE(host.created.empty());
}

// A graphic window 100 pixels high takes the width its stored window's proportions give, as far as the pages'
// range goes, whatever proportions its text record holds.
TEST_F(GraphicRegionCreatorTest, APressedWindowTakesItsStoredProportionsWithinThePagesRange) {
    // The width is 100 times the stored width over the stored height, truncated and then clamped
    // to ±L. For example, 200/100 gives 200, so x2 = 300; 1/3 gives 33, so x2 = 133. A width
    // beyond the int range, or one that would pass L once added to x1 = L − 10, ends at L. INT_MIN
    // ends at −L.
    constexpr int L = kFormCoordinateLimit;
    const struct {
        const char* what;
        int width, height, x1;
        int x2;
    } cases[] = {
        {"two to one", 200, 100, 100, 300},
        {"truncated", 1, 3, 100, 133},
        {"the widest stored window", kMaxGraphicWindowUnits, 1, 100, L},
        {"a window wider than the int range", 2000000000, 1, 100, L},
        {"a width that fits the int range but not beside x1", INT_MAX - 100, 100, L - 10, L},
        {"a negative window", INT_MIN, 1, 100, -L},
    };
    // The client is 100 pixels high, which gives the factor of 100 above.
    host.client = {80, 100};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stores and regions are cleared so each case has a single element, region 0 and one
        // text record.
        recordStore().ClearKlasse(formTables().FonElement);
        recordStore().ClearKlasse(formTables().Text);
        pages.regions.clear();
        element('G', c.x1, 40, c.x1 + 80, 140, 0);
        buildRegionTable();
        TextRecord text{0, "NONE.CAD", 0, {.height = c.height, .width = c.width}, 0};
        appendText(text);
        // Every case fits, even the clamped ones, and the element and its region get the same
        // rectangle.
        ASSERT_TRUE(fitGraphicWindowToStoredWindow(0, text));
        EXPECT_EQ(elementAt(0).rect(), (Rect{c.x1, 40, c.x2, 140}));
        EXPECT_EQ(pages.regions.at(0), (Rect{c.x1, 40, c.x2, 140}));
    }
}

} // namespace
} // namespace host::testing
