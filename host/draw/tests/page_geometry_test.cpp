// Page sizes, page ends, page counts, the current page, markers and page labels.
#include "host/draw/page_geometry.h"

#include "draw_fixture.h"

#include <optional>

namespace host::testing {
namespace {

// Tests seed a `Formular` record whose `Grosse` text chooses the page size. `SeitenFormatLesen`
// turns it into `SeitenBreite`, `StreifenHoehe` and `MehrSeiten` in `pages`. The page-end
// functions work from those values: `SeitenMarkenAnlegen` makes 'P' elements,
// `SeitenMarkenAnpassen` moves them after a size change, and
// `SeitenAnzahlBerechnen`/`SeitenAnzahlErmitteln` count pages. The label functions keep one row
// per page in `SeiteBeschriftung`. The format is read before marks are made, and labels are given
// after the marks exist, which is the call order every test follows.
class PageGeometryTest : public DrawTest {
protected:
    // `formular` appends a new form record, while `setGrosse` rewrites the first one, found by
    // `NextObjekt` from 0.
    void formular(std::string_view grosse) {
        const ObjNr nr = recordStore().AppendObjekt(formTables().Formular);
        recordStore().setText(formTables().Formular, nr, "Grosse", grosse);
    }
    void setGrosse(std::string_view grosse) {
        recordStore().setText(formTables().Formular, recordStore().NextObjekt(formTables().Formular, 0), "Grosse",
                              grosse);
    }
    // Elements are looked up by index only below the region count, so the page ends collected are
    // those whose index lies under that count.
    std::vector<Element> ends() {
        std::vector<Element> out;
        for (int n = 0; n < pages.regions.anzahl(); ++n) {
            const Element e = elementAt(n);
            if (e.Typ == 'P')
                out.push_back(e);
        }
        return out;
    }
};

// DIN codes give one page, whose strip is the page height. EL codes give a strip of ten pages
// (EL.-A4: 10 × 890 = 8900) and set `MehrSeiten` to 1. Unknown codes fall back to the EL.-A5 width
// and strip. `SeitenHoehe` maps each known width to its height and gives 890 for any other width.
TEST_F(PageGeometryTest, SizeCodesSetPageWidthStripAndPageMode) {
    struct Case {
        const char* grosse;
        int width, strip, multi;
    };
    const Case cases[] = {
        {"DIN-A3", 890, 1260, 0},  {"DIN-A4", 660, 890, 0},  {"DIN-A5", 445, 630, 0},
        {"EL.-A3", 890, 12600, 1}, {"EL.-A4", 660, 8900, 1}, {"EL.-A5", 445, 6300, 1},
    };
    formular("DIN-A4");
    for (const Case& c : cases) {
        setGrosse(c.grosse);
        SeitenFormatLesen();
        EXPECT_EQ(pages.SeitenBreite, c.width) << c.grosse;
        EXPECT_EQ(pages.StreifenHoehe, c.strip) << c.grosse;
        EXPECT_EQ(pages.MehrSeiten, c.multi) << c.grosse;
    }
    for (const char* unknown : {"DIN-A7", "DIN-A", "", "EL.-Ax"}) {
        setGrosse(unknown);
        SeitenFormatLesen();
        EXPECT_EQ(pages.SeitenBreite, 445) << unknown;
        EXPECT_EQ(pages.StreifenHoehe, 6300) << unknown;
    }
    EXPECT_EQ(SeitenHoehe(445), 630);
    EXPECT_EQ(SeitenHoehe(890), 1260);
    EXPECT_EQ(SeitenHoehe(660), 890);
    EXPECT_EQ(SeitenHoehe(123), 890);
}

// Ten ends are made at k × 890. Each is a 20-wide box centred on its end, with `Pen` k, `PenDich`
// at the end and `Rot` at the previous end. The region list holds window coordinates: with
// `ScrollY` 100, the first box spans 880–900 on the form but 780–800 in the window. The 'R'
// element's region came first, so the ends take regions 1 to 10.
TEST_F(PageGeometryTest, PageEndsAreMadeAndFollowASizeChangeKeepingTheirRegions) {
    formular("EL.-A4");
    element('R', 10, 10, 50, 50);
    pages.regions.append({9, 9, 51, 51});
    pages.ScrollY = 100;
    SeitenFormatLesen();
    ASSERT_EQ(SeitenMarkenAnlegen(), 1);
    std::vector<Element> made = ends();
    ASSERT_EQ(made.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        const Element& e = made[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(e.rect(), (Rect{0, k * 890 - 10, 20, k * 890 + 10}));
        EXPECT_EQ(e.RgnNr, k);
        EXPECT_EQ(e.Pen, k);
        EXPECT_EQ(e.PenDich, k * 890);
        EXPECT_EQ(e.Rot, (k - 1) * 890);
        EXPECT_EQ(pages.regions.at(k), (Rect{0, k * 890 - 110, 20, k * 890 - 90}));
    }

    // Switching to EL.-A3 moves each end to k × 1260 and its region with it, keeping region
    // numbers.
    setGrosse("EL.-A3");
    SeitenFormatLesen();
    ASSERT_EQ(SeitenMarkenAnpassen(), 1);
    made = ends();
    for (int k = 1; k <= 10; ++k) {
        const Element& e = made[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(e.y1 + 10, k * 1260);
        EXPECT_EQ(e.RgnNr, k);
        EXPECT_EQ(pages.regions.at(k).top, k * 1260 - 110);
    }
    EXPECT_EQ(made.back().PenDich, 12600);
}

TEST_F(PageGeometryTest, AdjustingWithoutPageEndsReportsIt) {
    formular("EL.-A4");
    // With no page ends present, adjusting returns 0 and shows the message checked below.
    EXPECT_EQ(SeitenMarkenAnpassen(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Insufficient memory available!");
}

// The page count follows the lowest element's `y2`. A `y2` of 899 gives 1 page, and 900, the first
// end box's bottom, gives 2. A `y2` of 20000, below every end, gives all 10. After `Grosse`
// becomes DIN-A4, the count is 1 without `SeitenFormatLesen` being called again.
TEST_F(PageGeometryTest, PrintedPageCountFollowsTheLowestElement) {
    formular("EL.-A4");
    SeitenFormatLesen();
    // The first page end has y2 = 900: an element must end above it to stay on page 1.
    const ObjNr lowest = element('L', 10, 10, 100, 899);
    SeitenMarkenAnlegen();
    EXPECT_EQ(SeitenAnzahlBerechnen(), 1);
    recordStore().setInt(formTables().FonElement, lowest, "y2", 900);
    EXPECT_EQ(SeitenAnzahlBerechnen(), 2);
    recordStore().setInt(formTables().FonElement, lowest, "y2", 20000);
    EXPECT_EQ(SeitenAnzahlBerechnen(), 10);
    setGrosse("DIN-A4");
    EXPECT_EQ(SeitenAnzahlBerechnen(), 1);
}

TEST_F(PageGeometryTest, LabelledPagesSetTheScrollEnd) {
    formular("EL.-A4");
    // Before any labels exist, the count is 0.
    EXPECT_EQ(SeitenAnzahlErmitteln(), 0);
    SeitenFormatLesen();
    SeitenMarkenAnlegen();
    ASSERT_EQ(SeitenBeschriftungVorgeben(), 1);
    PageLabels rows;
    ASSERT_TRUE(readPageLabels(rows));
    EXPECT_EQ(rows.labels[0], "1.Seite");
    EXPECT_EQ(rows.labels[9], "10.Seite");
    std::int32_t width = 0;
    recordStore().getInt(formTables().SeiteBeschriftung, recordStore().NextObjekt(formTables().SeiteBeschriftung, 0),
                         "S2Laenge", width);
    EXPECT_EQ(width, 64);

    // With no row used, the count is 1 and `ScrollEnde` is 900, the first end plus 10. Using row 6
    // moves it to the end of page 7 plus 10: 7 × 890 + 10.
    rows.used.fill(false);
    writePageLabels(rows);
    ASSERT_EQ(SeitenAnzahlErmitteln(), 1);
    EXPECT_EQ(pages.ScrollEnde, 900);
    rows.used[6] = true;
    writePageLabels(rows);
    SeitenAnzahlErmitteln();
    EXPECT_EQ(pages.ScrollEnde, 7 * 890 + 10);
}

// A one-page form marks only the first row as used and stores 42 as `S1Laenge`, where the strip
// form stored 64 as `S2Laenge`.
TEST_F(PageGeometryTest, OnePageFormLabelsOnlyTheFirstPage) {
    formular("DIN-A5");
    SeitenBeschriftungVorgeben();
    PageLabels rows;
    readPageLabels(rows);
    EXPECT_TRUE(rows.used[0]);
    EXPECT_FALSE(rows.used[1]);
    std::int32_t width = 0;
    recordStore().getInt(formTables().SeiteBeschriftung, recordStore().NextObjekt(formTables().SeiteBeschriftung, 0),
                         "S1Laenge", width);
    EXPECT_EQ(width, 42);
}

// Scripted dialog: it records the one-page flag it was given, marks rows 0, 1 and 4 as used, puts
// a 50-character label in row 4, and returns `answer`.
class ScriptedLabels final : public PageLabelDialog {
public:
    int run(PageLabels& rows, bool onePageForm) override {
        onePage = onePageForm;
        rows.used.fill(false);
        rows.used[0] = rows.used[1] = rows.used[4] = true;
        rows.labels[4] = std::string(50, 'x');
        return answer;
    }
    bool onePage = false;
    int answer = 1;
};

// Answer 0 leaves `formGeaendert` unset. Answer 1 stores the rows and cuts the long label to 38
// characters. It sets `ScrollEnde` from the last used row, 4, to the end of page 5 plus 10. Once
// the `SeiteBeschriftung` records are cleared, the dialog returns 0 with a message.
// `installPageLabelDialog` returns the dialog it replaced, so that one is put back at the end.
TEST_F(PageGeometryTest, LabelDialogStoresTheRowsAndCountsTheLabelledPages) {
    ScriptedLabels dialog;
    PageLabelDialog* previous = installPageLabelDialog(&dialog);
    formular("EL.-A4");
    SeitenFormatLesen();
    SeitenMarkenAnlegen();
    SeitenBeschriftungVorgeben();

    dialog.answer = 0;
    EXPECT_EQ(SeitenBeschriftungDialog(), 0);
    EXPECT_FALSE(pages.formGeaendert);

    dialog.answer = 1;
    ASSERT_EQ(SeitenBeschriftungDialog(), 1);
    EXPECT_FALSE(dialog.onePage);
    EXPECT_TRUE(pages.formGeaendert);
    EXPECT_EQ(pages.ScrollEnde, 5 * 890 + 10);
    PageLabels rows;
    readPageLabels(rows);
    EXPECT_EQ(rows.labels[4].size(), 38u);
    EXPECT_FALSE(rows.used[2]);

    recordStore().ClearKlasse(formTables().SeiteBeschriftung);
    EXPECT_EQ(SeitenBeschriftungDialog(), 0);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "ERR No page Obj");
    installPageLabelDialog(previous);
}

// The returned 880 is the top of the first end's box (890 − 10). The page changes once y plus the
// scroll step reaches it: 871 + 8 = 879 stays on page 0, while 872 + 8 = 880 gives page 1. A y
// below every end returns 0 and page 0.
TEST_F(PageGeometryTest, CurrentPageChangesOneScrollStepBeforeThePageEnd) {
    formular("EL.-A4");
    SeitenFormatLesen();
    SeitenMarkenAnlegen();
    pages.ScrollSchritt = 8;
    EXPECT_EQ(AktuelleSeiteBestimmen(0), 880);
    EXPECT_EQ(pages.AktuelleSeite, 0);
    AktuelleSeiteBestimmen(871);
    EXPECT_EQ(pages.AktuelleSeite, 0);
    AktuelleSeiteBestimmen(872);
    EXPECT_EQ(pages.AktuelleSeite, 1);
    EXPECT_EQ(AktuelleSeiteBestimmen(9000), 0);
    EXPECT_EQ(pages.AktuelleSeite, 0);
}

// A marker at y is a 20-wide circle at x 0–20 and a line from x 20 to the page width. The number's
// text sits 8 above y, at x 6 for one digit and x 1 for two. The selected font is checked by its
// face name.
TEST_F(PageGeometryTest, PageEndMarkerIsACircleALineAndThePageNumber) {
    pages.SeitenBreite = 660;
    SeitenMarkeZeichnen(window.recording, 300, 3);
    SeitenMarkeZeichnen(window.recording, 600, 10);
    EXPECT_EQ(drawn({"Ellipse", "MoveTo", "LineTo", "TextOut"}),
              (std::vector<std::string>{"Ellipse(0,290,20,310)", "MoveTo(20,300)", "LineTo(660,300)",
                                        "TextOut(6,292,\"3\")", "Ellipse(0,590,20,610)", "MoveTo(20,600)",
                                        "LineTo(660,600)", "TextOut(1,592,\"10\")"}));
    const auto fonts = drawn({"SelectFont"});
    ASSERT_FALSE(fonts.empty());
    EXPECT_NE(fonts.front().find("Ruruver"), std::string::npos);
}

} // namespace
} // namespace host::testing
