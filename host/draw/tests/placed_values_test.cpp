// Display texts, colours and boxes of placed values, their drawing, duplicates and series fills.
#include "host/draw/placed_values.h"

#include "host/draw/form_elements.h"
#include "host/draw/text_objects.h"
#include "host/draw/variable_placement.h"
#include "host/model/element_bounds.h"
#include "host/model/parameter_file.h"

#include "draw_fixture.h"

#include <limits>

namespace host::testing {
namespace {

using platform::canvas::Rect;
using platform::canvas::Rgb;

// Sets only the fields the formatting reads; everything else keeps its default.
VariableView var(int varTyp, int feldweite, int nachkomma, std::string einheit = {}, std::string formel = {}) {
    VariableView v;
    v.VarTyp = varTyp;
    v.Feldweite = feldweite;
    v.Nachkomma = nachkomma;
    v.Einheit = std::move(einheit);
    v.Formel = std::move(formel);
    return v;
}

TEST(PlacedValueText, OutputFormatsAgainstTextsWrittenOut) {
    struct Case {
        const char* what;
        VariableView v;
        int t;
        const char* inhalt;
        double wert;
        int status;
        const char* display;
        const char* m;
        const char* r;
    };
    // t is the alignment mode and status 2 means a value is present. Traced: a missing value shows
    // eight asterisks (the field width), a table kind pads numbers to the width, a text input is
    // cut to it ("Zahnriemen" to "Zahnr" at width 5), and 99.96 with one decimal rounds to
    // "100.0".
    const Case cases[] = {
        {"computed", var(2, 8, 2), 0, "", 3.14159, 2, "3.14", "3.14", ""},
        {"table value", var(4, 8, 2, "", "#TAB.DTA 0 X"), 0, "", 3.14159, 2, "    3.14", "    3.14", ""},
        {"input with unit", var(1, 8, 3, "mm"), 0, "", 12.5, 2, "12.500 mm", "12.500 mm", ""},
        {"no value", var(1, 8, 2, "kW"), 0, "", 7.0, 0, "******** kW", "********", ""},
        {"no value no unit", var(2, 8, 2), 3, "", 7.0, 0, "********", "********", ""},
        {"unit before point", var(2, 8, 2, "kW"), 2, "", 7.5, 2, "7.50 kW", "7.50", ""},
        {"decimal point", var(2, 8, 2, "kW"), 3, "", 123.25, 2, "123.25 kW", "123", ""},
        {"decimals and unit", var(2, 8, 2, "kW"), 4, "", 7.5, 2, "7.50 \tkW", "7", "00 \tkW"},
        // The point stands after the digits shown, also where rounding adds one.
        {"rounded down before point", var(2, 8, 1), 3, "", 9.5, 2, "9.5", "9", ""},
        {"rounded up past the point", var(2, 8, 1), 3, "", 99.96, 2, "100.0", "100", ""},
        {"no decimals", var(2, 8, 0), 3, "", 9.5, 2, "10", "10", ""},
        {"wide table value", var(4, 8, 1, "", "#TAB.DTA 0 X"), 4, "", 9.5, 2, "     9.5", "     9", "0 \t"},
        {"decimals no value", var(2, 8, 3, "kW"), 4, "", 7.5, 0, "******** \tkW", "********", ""},
        {"text input cut", var(5, 5, 0), 0, "Zahnriemen", 0, 0, "Zahnr", "Zahnr", ""},
        {"text output", var(7, 40, 0), 1, "Riemen HTD", 0, 2, "Riemen HTD", "Riemen HTD", ""},
        {"table text", var(4, 4, 0, "", "#KEIL.DTA -1 TYP 0"), 0, "SPZ-1", 0, 2, "SPZ-", "SPZ-", ""},
        {"numeric table kind -7", var(4, 6, 1, "", "#KEIL.DTA -7 B 0"), 0, "x", 2.25, 2, "   2.2", "   2.2", ""},
        {"list", var(6, 3, 2), 0, "", -0.5, 2, "-0.50", "-0.50", ""},
        {"Greek unit", var(2, 8, 1, "\x8f/s"), 0, "", 2.0, 2, "2.0 \x8f/s", "2.0 \x8f/s", ""},
    };
    for (const Case& c : cases) {
        const FormattedValue f = formatPlacedValue(c.v, c.t, c.inhalt, c.wert, c.status);
        EXPECT_EQ(f.display, c.display) << c.what;
        EXPECT_EQ(f.m, c.m) << c.what;
        EXPECT_EQ(f.r, c.r) << c.what;
    }
    EXPECT_EQ(formatWert(var(2, 8, 2), 7.5), "7.50");
    EXPECT_EQ(formatWert(var(4, 8, 2), 7.5), "    7.50");
    // With no decimals, 7.5 rounds to 8 and is padded to the width of 12.
    EXPECT_EQ(formatWert(var(7, 12, 0), 7.5), "           8");
}

TEST(PlacedValueText, TableKindsAreReadFromTheFormula) {
    // The kind is the signed number after the file name; a space after '#' is allowed. A missing
    // number or an empty formula gives 0, and a 5000-character name is still read through.
    EXPECT_EQ(tableKind("#KEIL.DTA -1 TYP 0"), -1);
    EXPECT_EQ(tableKind("# KEIL.DTA -6 E 1"), -6);
    EXPECT_EQ(tableKind("#KEIL.DTA 2 X"), 2);
    EXPECT_EQ(tableKind("#KEIL.DTA"), 0);
    EXPECT_EQ(tableKind("#" + std::string(5000, 'A') + " -7 X"), -7);
    EXPECT_EQ(tableKind(""), 0);
}

TEST(PlacedValueText, ColoursByKindWithOneRuleForTableKinds) {
    struct Case {
        int varTyp;
        const char* formel;
        int slot;
        bool marker;
    };
    // Among table kinds, -1 takes the input colour with the marker, -2 to -6 take slot 2, and -7
    // or lower and any kind 0 or above take slot 4. An unknown VarTyp such as 9 also gets slot 4.
    const Case cases[] = {
        {0, "", 1, true},         {1, "", 1, true},         {2, "a+b", 2, false},     {3, "5", 3, false},
        {5, "?", 1, true},        {6, "&3", 1, true},       {7, "@", 0, false},       {4, "#T -1 X", 1, true},
        {4, "#T -2 X", 2, false}, {4, "#T -6 X", 2, false}, {4, "#T -7 X", 4, false}, {4, "#T -9 X", 4, false},
        {4, "#T 0 X", 4, false},  {4, "#T 3 X", 4, false},  {9, "", 4, false},
    };
    for (const Case& c : cases) {
        const ValueColour colour = valueColour(var(c.varTyp, 8, 2, "", c.formel));
        EXPECT_EQ(colour.slot, c.slot) << c.varTyp << " " << c.formel;
        EXPECT_EQ(colour.inputMarker, c.marker) << c.varTyp << " " << c.formel;
    }
}

class PlacedValuesTest : public DrawTest {
protected:
    // A label and value field placed at (100, 200) in window units.
    ObjNr placed(const VariableFields& fields, std::optional<double> wert) {
        const ObjNr v = variable(fields);
        const ObjNr placement = VarPlazierung(v, 100, 200);
        Placement p;
        readPlacement(placement, p);
        if (wert)
            writeValue({p.WertObj, *wert, 0, v, 2});
        return placement;
    }
};

TEST_F(PlacedValuesTest, DecimalPointsLineUpAtTheReference) {
    const ObjNr first = placed({.Name = "a", .Kurz = "a", .VarTyp = 1}, std::nullopt);
    const ObjNr second = placed({.Name = "b", .Kurz = "b", .VarTyp = 1}, std::nullopt);
    // Alignment 3 with reference 200 is written straight into the store for each field.
    // PlazierObjAktuell then recomputes the box from it.
    for (const auto& [placement, wert] : {std::pair{first, 7.5}, std::pair{second, 123.25}}) {
        Placement p;
        readPlacement(placement, p);
        recordStore().setDouble(formTables().VarWert, p.WertObj, "Wert", wert);
        recordStore().setInt(formTables().VarWert, p.WertObj, "Status", 2);
        recordStore().setInt(formTables().FonElement, p.PicObj, "Buendig", 3);
        recordStore().setInt(formTables().FonElement, p.PicObj, "XRef", 200);
        PlazierObjAktuell(placement);
    }
    for (const auto& [placement, integerPart] : {std::pair{first, "7"}, std::pair{second, "123"}}) {
        Placement p;
        readPlacement(placement, p);
        Element field;
        readElement(p.PicObj, field);
        window.recording.selectFont(symbolFont());
        // Under alignment 3 the integer part ends at the reference, so the field starts at 200
        // minus the width of "7" or "123" and both decimal points meet at 200. The region's left
        // edge follows the field.
        const int before = window.recording.textExtent(integerPart).cx;
        EXPECT_EQ(field.x1 + before, 200) << p.Inhalt;
        EXPECT_EQ(pages.regions.at(p.RgnNr).left, field.x1);
    }
}

TEST_F(PlacedValuesTest, AlignmentModesSetTheBoxAboutTheReference) {
    const ObjNr placement = placed({.Name = "P", .Kurz = "P", .Einheit = "kW", .VarTyp = 2}, 12.5);
    Placement p;
    readPlacement(placement, p);
    recordStore().setInt(formTables().FonElement, p.PicObj, "XRef", 300);
    window.recording.selectFont(symbolFont());
    // The width of the displayed text with tab stops for 8. Alignment 0 starts the box at the
    // reference; alignment 1 ends it there.
    const int w = window.recording.tabbedTextExtent("12.50 kW", tabStops(8)).cx;
    struct Case {
        int t;
        int x1, x2;
    };
    const Case cases[] = {{0, 300, 300 + w}, {1, 300 - w, 300}};
    for (const Case& c : cases) {
        recordStore().setInt(formTables().FonElement, p.PicObj, "Buendig", c.t);
        PlazierObjAktuell(placement);
        Element field;
        readElement(p.PicObj, field);
        EXPECT_EQ(field.x1, c.x1) << c.t;
        EXPECT_EQ(field.x2, c.x2) << c.t;
        EXPECT_EQ(field.y2 - field.y1, window.recording.textMetrics().height);
    }
    readPlacement(placement, p);
    EXPECT_EQ(p.Inhalt, "12.50 kW");
}

TEST_F(PlacedValuesTest, RepaintDrawsOpaqueInTheKindsColourAndStoresTheText) {
    // Red 0, green 0, blue 200 is recorded as #0000c8.
    parameter().FarbeAusgabe = {0, 0, 200};
    const ObjNr placement = placed({.Name = "n", .Kurz = "n", .Einheit = "1/min", .VarTyp = 2}, 1450.0);
    window.recording.clear();
    window.invalidated.clear();
    // The second argument asks for an immediate repaint, which draws with an opaque background and
    // invalidates twice.
    PlazierObjAktuell(placement, true);
    const auto lines = drawn({"SetBkMode", "SetTextColor", "TabbedTextOut"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SetBkMode(OPAQUE)");
    EXPECT_NE(lines[1].find("#0000c8"), std::string::npos);
    EXPECT_NE(lines[2].find("\"1450.00 1/min\""), std::string::npos);
    EXPECT_EQ(window.invalidated.size(), 2u);
}

TEST_F(PlacedValuesTest, MissingRecordsStopTheRepaintSilently) {
    const ObjNr placement = placed({.VarTyp = 2}, 1.0);
    Placement p;
    readPlacement(placement, p);
    // The variable behind the placement is deleted, and the second call names a placement that
    // does not exist. Neither draws or reports anything.
    recordStore().DeleteObjekt(formTables().Variable, p.VarObj);
    window.recording.clear();
    PlazierObjAktuell(placement);
    PlazierObjAktuell(placement + 1000);
    EXPECT_TRUE(window.recording.calls().empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlacedValuesTest, VarWriteDrawsTheInputMarkerAndTheGreekFace) {
    // A setting of 1 draws the input marker bitmap. The short name and unit select the "Ruruver"
    // face, and the text is drawn at the given point.
    parameter().EingabeKnopf = 1;
    const ObjNr placement = placed({.Name = "Winkel", .Kurz = "\x82", .Einheit = "\x8f", .VarTyp = 1}, std::nullopt);
    Placement p;
    readPlacement(placement, p);
    window.recording.clear();
    VarWrite(window.recording, 150, 200, p.RgnNr, false);
    auto bitmaps = drawn({"StretchBitmap"});
    ASSERT_EQ(bitmaps.size(), 1u);
    const auto fonts = drawn({"SelectFont"});
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_NE(fonts[0].find("Ruruver"), std::string::npos);
    const auto text = drawn({"TabbedTextOut"});
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].rfind("TabbedTextOut(150,200,", 0), 0u) << text[0];

    // Being edited, the field takes the active marker whatever the setting.
    parameter().EingabeKnopf = 0;
    pages.editedRegion = p.RgnNr;
    window.recording.clear();
    VarWrite(window.recording, 150, 200, p.RgnNr, false);
    bitmaps = drawn({"StretchBitmap"});
    ASSERT_EQ(bitmaps.size(), 1u);

    window.recording.clear();
    // Region 99 does not exist, and the memory message is shown once.
    VarWrite(window.recording, 150, 200, 99, false);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Insufficient memory available!");
}

// The screen shows a field without a value as asterisks; paper leaves it blank and prints the values given.
TEST_F(PlacedValuesTest, OnPaperAFieldWithoutAValueStaysBlank) {
    const ObjNr none = placed({.Name = "n2min", .Kurz = "n2min", .Einheit = "1/min", .VarTyp = 1}, std::nullopt);
    const ObjNr given = placed({.Name = "n2max", .Kurz = "n2max", .Einheit = "1/min", .VarTyp = 1}, 747.0);
    const ObjNr noMachine = placed({.Name = "antri", .Kurz = "antri", .VarTyp = 5}, std::nullopt);
    const ObjNr machine = placed({.Name = "arbei", .Kurz = "arbei", .VarTyp = 5}, std::nullopt);
    for (const auto& [placement, inhalt] : {std::pair{noMachine, "********"}, std::pair{machine, "Pump"}}) {
        Placement p;
        readPlacement(placement, p);
        // For the VarTyp 5 fields, the stored text alone decides the output: asterisks count as no
        // value, and "Pump" is printed.
        p.Inhalt = inhalt;
        writePlacement(p);
    }
    for (ObjNr placement : {none, given})
        PlazierObjAktuell(placement);
    const struct {
        ObjNr placement;
        const char* screen;
        const char* paper; // nullptr: nothing printed
    } cases[] = {{none, "******** 1/min", nullptr},
                 {given, "747.00 1/min", "747.00 1/min"},
                 {noMachine, "********", nullptr},
                 {machine, "Pump", "Pump"}};
    for (const auto& c : cases) {
        Placement p;
        readPlacement(c.placement, p);
        SCOPED_TRACE(p.Inhalt);
        for (const bool paper : {false, true}) {
            // Paper means both the page and the print mode are on; both are switched off after the
            // loop.
            pages.SeitenModus = paper;
            pages.DruckModus = paper;
            window.recording.clear();
            VarWrite(window.recording, 150, 200, p.RgnNr, false);
            const auto text = drawn({"TabbedTextOut"});
            const char* expected = paper ? c.paper : c.screen;
            if (expected == nullptr) {
                EXPECT_TRUE(text.empty()) << text.front();
                continue;
            }
            ASSERT_EQ(text.size(), 1u);
            EXPECT_NE(text[0].find(std::string("\"") + expected + "\""), std::string::npos) << text[0];
        }
    }
    pages.SeitenModus = pages.DruckModus = false;
}

TEST_F(PlacedValuesTest, ADuplicatePlacementShowsTheFirstFieldsValue) {
    const ObjNr v = variable({.Name = "Power", .Kurz = "P", .VarTyp = 1});
    const ObjNr first = VarPlazierung(v, 10, 10);
    const ObjNr second = VarPlazierung(v, 10, 100);
    Placement p1, p2;
    readPlacement(first, p1);
    readPlacement(second, p2);
    // Each placement of the same variable gets its own value record.
    ASSERT_NE(p1.WertObj, p2.WertObj);
    writeValue({p1.WertObj, 7.5, 0, v, 2});
    PlazierObjAktuell(first);

    // Copies the first field's value and status into the second record, updates its text and sets
    // DoppelWerte. Once placements and values are cleared, DoppelWerte is false again.
    ListenWerteAktualisieren();
    EXPECT_TRUE(pages.DoppelWerte);
    ValueRecord copied;
    readValue(p2.WertObj, copied);
    EXPECT_EQ(copied.Wert, 7.5);
    EXPECT_EQ(copied.Status, 2);
    readPlacement(second, p2);
    EXPECT_EQ(p2.Inhalt, "7.50");

    const ObjNr alone = variable({.Name = "Alone", .Kurz = "A", .VarTyp = 1});
    (void)alone;
    recordStore().ClearKlasse(formTables().Plazierung);
    recordStore().ClearKlasse(formTables().VarWert);
    ListenWerteAktualisieren();
    EXPECT_FALSE(pages.DoppelWerte);
}

TEST_F(PlacedValuesTest, SeriesFillStaysWithinTheVariablesValues) {
    const ObjNr list = variable({.Name = "L", .Kurz = "L", .VarTyp = 1, .List = 1, .Anzahl = 3});
    const ObjNr next = variable({.Name = "N", .Kurz = "N", .VarTyp = 1});
    for (int i = 0; i < 3; ++i)
        value(list, 0.0, i, 0);
    const ObjNr neighbour = value(next, 42.0, 0, 2);

    // The fill starts at 10 with a step of 2.5. It marks each value as given (status 2) and
    // touches only the list's three records, not the next variable's 42.
    ASSERT_EQ(ListWerteFuellen(list, 10.0, 2.5, 1, 9), 1);
    std::vector<double> got;
    for (ObjNr nr = recordStore().NextObjekt(formTables().VarWert, 0); nr != 0;
         nr = recordStore().NextObjekt(formTables().VarWert, nr)) {
        ValueRecord r;
        readValue(nr, r);
        if (r.VarObj == list) {
            got.push_back(r.Wert);
            EXPECT_EQ(r.Status, 2);
        }
    }
    EXPECT_EQ(got, (std::vector<double>{10.0, 12.5, 15.0}));
    ValueRecord untouched;
    readValue(neighbour, untouched);
    EXPECT_EQ(untouched.Wert, 42.0);

    // Called with 7 and 8 as the last two arguments, the fill returns 0.
    EXPECT_EQ(ListWerteFuellen(list, 0, 1, 7, 8), 0);
}

TEST_F(PlacedValuesTest, ReferencesAtTheEndsOfTheIntRangeHoldTheBoxAtThePagesRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const ObjNr placement = placed({.Name = "P", .Kurz = "P", .Einheit = "kW", .VarTyp = 2}, 12.5);
    Placement p;
    readPlacement(placement, p);
    struct Case {
        int buendig;
        int xRef;
        int res;
        bool rightAtMax; // else the left edge at the minimum
    };
    // For alignments 0, 1, 3 and 4, with the reference at INT_MAX or INT_MIN, the box's outer edge
    // stops at ±kFormCoordinateLimit and its left edge never passes its right.
    const Case cases[] = {{0, kMax, 0, true}, {1, kMin, 0, false}, {3, kMin, 0, false}, {4, kMax, kMax, true}};
    for (const Case& c : cases) {
        recordStore().setInt(formTables().FonElement, p.PicObj, "Buendig", c.buendig);
        recordStore().setInt(formTables().FonElement, p.PicObj, "XRef", c.xRef);
        recordStore().setInt(formTables().FonElement, p.PicObj, "Res", c.res);
        PlazierObjAktuell(placement, true);
        Element field;
        readElement(p.PicObj, field);
        if (c.rightAtMax)
            EXPECT_EQ(field.x2, kFormCoordinateLimit) << c.buendig;
        else
            EXPECT_EQ(field.x1, -kFormCoordinateLimit) << c.buendig;
        EXPECT_LE(field.x1, field.x2) << c.buendig;
    }
}

} // namespace
} // namespace host::testing
