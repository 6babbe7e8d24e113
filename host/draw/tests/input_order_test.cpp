// Input order by position and by order file, and the active field.
#include "host/draw/input_order.h"

#include "host/draw/form_elements.h"
#include "host/draw/variable_placement.h"
#include "host/model/parameter_file.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <limits>
#include <variant>

namespace host::testing {
namespace {

// Tests build small forms through the DrawTest fixture and then check the input order. Fields are
// placed as variables, or bare rectangles are appended to `pages.regions`. The order is built from
// field positions by `EingabeReihenfolgeBilden` and `sortIntoRowsAndColumns`, or read from an
// order file by `readInputOrderOfForm` and `EingabeReihenfolgeLesen`. All of them share the
// fixture's `pages` state: `EingabeReihenfolge` holds region numbers, `EingabeIndex` the current
// position, and `ReihenfolgeNeu` marks that the order must be rebuilt. Tests that read a file call
// `rebuildInputOrderWhenMarked` before `activateCurrentInputField`, the order in which a paint
// uses them.
class InputOrderTest : public DrawTest {
protected:
    // The regions of the given window rectangles, in that order.
    std::vector<int> regions(const std::vector<Rect>& rects) {
        // Each rectangle's number is the region count just before it is appended, so on an empty
        // list three rectangles get 0, 1 and 2, matching their positions in `rects`.
        std::vector<int> out;
        for (const Rect& r : rects) {
            out.push_back(pages.regions.anzahl());
            pages.regions.append(r);
        }
        return out;
    }
    // A placed variable of that kind; its value field's region.
    int field(int varTyp, int x, int y, std::string kurz = "V", std::string formel = {}) {
        const ObjNr v = variable({.Name = kurz, .Kurz = kurz, .Formel = formel, .VarTyp = varTyp});
        // Only type 3 gets a value, 1.0, before it is placed; the other kinds are placed without
        // one.
        if (varTyp == 3)
            value(v, 1.0);
        const ObjNr placement = VarPlazierung(v, x, y);
        // The placement record carries the region of the variable's value field, and that region
        // number is what the input order lists.
        Placement p;
        readPlacement(placement, p);
        return p.RgnNr;
    }
};

// As the cases show, tops within 8 of each other join one row, even by chaining: 100, 108 and 116
// make one row sorted by x, while 100, 109 and 118 make three rows. Lefts within 5 keep their
// given order.
TEST_F(InputOrderTest, FieldsAreSortedIntoRowsThenColumns) {
    // The last two cases put tops and lefts at the two ends of the int range, so subtracting one
    // from the other would overflow int; the smaller one must still come first.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        std::vector<Rect> rects;
        std::vector<int> order; // positions in `rects`
    };
    const Case cases[] = {
        {"one row within 8", {{300, 100, 350, 115}, {50, 104, 100, 119}}, {1, 0}},
        {"three rows", {{300, 118, 350, 130}, {200, 109, 250, 120}, {100, 100, 150, 112}}, {2, 1, 0}},
        {"one row of three", {{300, 116, 350, 130}, {200, 108, 250, 120}, {100, 100, 150, 112}}, {2, 1, 0}},
        {"columns within 5 keep order", {{104, 100, 150, 112}, {100, 101, 150, 112}}, {0, 1}},
        {"last row sorted too", {{10, 10, 20, 20}, {300, 300, 350, 310}, {100, 302, 150, 312}}, {0, 2, 1}},
        {"rows at the int range's ends", {{0, kMax, 10, kMax}, {0, kMin, 10, kMin + 10}}, {1, 0}},
        {"columns at the int range's ends", {{kMax - 10, 100, kMax, 110}, {kMin, 104, kMin + 10, 114}}, {1, 0}},
    };
    for (const Case& c : cases) {
        // Clearing restarts region numbering at 0, so positions in `rects` and region numbers
        // agree in every case.
        pages.regions.clear();
        std::vector<int> order = regions(c.rects);
        sortIntoRowsAndColumns(order);
        EXPECT_EQ(order, c.order) << c.what;
    }
}

// Several fields are left out of the order: the computed and constant types, the type-4 field
// whose formula has 2 where the kept one has -1, the DATUM text field, and the type-1 field whose
// element has `Gruen` set. The three that remain come in top-to-bottom order.
TEST_F(InputOrderTest, OnlyFieldsThatTakeInputAndMayBeJumpedToAreVisited) {
    const int input = field(1, 10, 10, "A");
    field(2, 10, 40, "B"); // computed
    field(3, 10, 70, "C"); // constant
    const int table = field(4, 10, 100, "D", "#T.DTA -1 X");
    field(4, 10, 130, "E", "#T.DTA 2 X");
    const int text = field(5, 10, 160, "F");
    field(5, 10, 190, "DATUM");
    const int skipped = field(1, 10, 220, "G");
    // `Gruen` = 1 on the form element of G's region is the only thing that separates G from A.
    recordStore().setInt(formTables().FonElement, elementOfRegion(skipped), "Gruen", 1);

    EXPECT_EQ(EingabeReihenfolgeBilden(), 3);
    EXPECT_EQ(pages.EingabeReihenfolge, (std::vector<int>{input, table, text}));
}

// DATUM joins the order only while `BenutzerModus` is 0 and `FormelToolboxSichtbar` is true.
TEST_F(InputOrderTest, DateFieldIsTakenOnlyInMasterModeWithTheToolbox) {
    const int input = field(1, 10, 10, "A");
    const int datum = field(5, 10, 40, "DATUM");
    EingabeReihenfolgeBilden();
    EXPECT_EQ(pages.EingabeReihenfolge, std::vector<int>{input});
    pages.BenutzerModus = 0;
    pages.FormelToolboxSichtbar = true;
    EingabeReihenfolgeBilden();
    EXPECT_EQ(pages.EingabeReihenfolge, (std::vector<int>{input, datum}));
    // `EingabeFeldIndex` gives a region's position in the order, and -1 for a region that is not
    // in it.
    EXPECT_EQ(EingabeFeldIndex(datum), 1);
    EXPECT_EQ(EingabeFeldIndex(999), -1);
}

// The order file sits beside the form, with EZO in place of DLP. Its first line is skipped, and
// each later line holds a short name and a count. The list L has `Anzahl` 2, so "L 2" adds two
// regions and three lines yield four entries.
TEST_F(InputOrderTest, AnOrderFileSurvivesTheFirstPaint) {
    platform::testing::TempDir dir;
    const int a = field(1, 10, 10, "A");
    const int b = field(1, 10, 40, "B");
    const ObjNr list = variable({.Name = "L", .Kurz = "L", .VarTyp = 1, .List = 1, .Anzahl = 2});
    VarPlazierung(list, 200, 10);
    ASSERT_TRUE(platform::writeLines(dir / "PUMPE.EZO", {"Reihenfolge", "B 1", "L 2", "A 1"}));

    ASSERT_EQ(readInputOrderOfForm((dir / "PUMPE.DLP").string()), 1);
    const std::vector<int> fromFile = pages.EingabeReihenfolge;
    ASSERT_EQ(fromFile.size(), 4u);
    EXPECT_EQ(fromFile.front(), b);
    EXPECT_EQ(fromFile.back(), a);
    // A file-read order does not set `ReihenfolgeNeu`, so the rebuild that follows keeps the
    // file's order.
    EXPECT_FALSE(pages.ReihenfolgeNeu);

    // 17 is past the four entries; activation leaves the index at 3, the last position.
    pages.EingabeIndex = 17;
    rebuildInputOrderWhenMarked();
    activateCurrentInputField(window.recording);
    EXPECT_EQ(pages.EingabeReihenfolge, fromFile);
    EXPECT_EQ(pages.EingabeIndex, 3);
    EXPECT_EQ(drawn({"StretchBitmap"}).size(), 1u);

    // Once the form changes, the order is built from the positions again.
    pages.ReihenfolgeNeu = true;
    // While `ReihenfolgeNeu` is set, activation draws no marker. After the rebuild, the order
    // comes from positions again, so A, the topmost field, is first.
    activateCurrentInputField(window.recording);
    EXPECT_EQ(drawn({"StretchBitmap"}).size(), 1u) << "no field is drawn active while the order waits for its rebuild";
    rebuildInputOrderWhenMarked();
    EXPECT_EQ(pages.EingabeReihenfolge.front(), a);
    EXPECT_TRUE(messages.shown.empty());
}

// The file holds a header line, an unknown name, an empty line, a 500-character name, a count that
// is no number, and one valid line. Only A enters the order, and a single message reports the
// faulty lines.
TEST_F(InputOrderTest, ABrokenOrMissingOrderFileIsHandled) {
    platform::testing::TempDir dir;
    const int a = field(1, 10, 10, "A");
    ASSERT_TRUE(
        platform::writeLines(dir / "F.EZO", {"x", "NOPE 3", "", std::string(500, 'A') + " 2", "A notanumber", "A 1"}));
    EingabeReihenfolgeLesen((dir / "F.EZO").string());
    EXPECT_EQ(pages.EingabeReihenfolge, std::vector<int>{a});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("2 line(s)"), std::string::npos);

    // A missing file makes both readers return 0 and leaves the order empty.
    EXPECT_EQ(readInputOrderOfForm((dir / "MISSING.DLP").string()), 0);
    EXPECT_EQ(EingabeReihenfolgeLesen((dir / "MISSING.EZO").string()), 0);
    EXPECT_TRUE(pages.EingabeReihenfolge.empty());
}

// An active field draws its marker bitmap and its text. An inactive one is filled with its
// background. In `SeitenModus`, nothing is drawn at all.
TEST_F(InputOrderTest, ActivatingAFieldDrawsItsMarkerOrItsBackground) {
    const int a = field(1, 10, 10, "A");
    EingabeReihenfolgeBilden();
    window.recording.clear();
    EingabeFeldAktivieren(window.recording, a, true);
    EXPECT_EQ(drawn({"StretchBitmap"}).size(), 1u);
    EXPECT_EQ(drawn({"TabbedTextOut"}).size(), 1u);

    window.recording.clear();
    EingabeFeldAktivieren(window.recording, a, false);
    EXPECT_TRUE(drawn({"StretchBitmap"}).empty());
    EXPECT_EQ(drawn({"FillRect"}).size(), 1u);

    window.recording.clear();
    pages.SeitenModus = true;
    EingabeFeldAktivieren(window.recording, a, true);
    EXPECT_TRUE(window.recording.calls().empty());
}

// A field from a file whose column width (`Res`) is near the int range's end: its tab stop stays at the end.
TEST_F(InputOrderTest, AFieldOfHugeColumnWidthIsActivatedWithItsTabStopAtTheIntRangesEnd) {
    const int a = field(1, 10, 10, "A");
    Placement placement;
    ASSERT_TRUE(readPlacement(placementOfRegion(a), placement));
    // `Res` is set to half the int maximum. The tab stop derived from it must come out as exactly
    // the int maximum, so the computation has to stop at the range's end.
    recordStore().setInt(formTables().FonElement, placement.PicObj, "Res", std::numeric_limits<int>::max() / 2);
    EingabeReihenfolgeBilden();
    window.recording.clear();
    EingabeFeldAktivieren(window.recording, a, true);
    ASSERT_EQ(drawn({"TabbedTextOut"}).size(), 1u);
    for (const auto& call : window.recording.calls()) {
        if (const auto* text = std::get_if<platform::canvas::calls::TabbedTextOut>(&call)) {
            EXPECT_EQ(text->tabStops, std::vector<int>{std::numeric_limits<int>::max()});
        }
    }
}

} // namespace
} // namespace host::testing
