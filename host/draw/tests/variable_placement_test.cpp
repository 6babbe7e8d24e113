// Formula kinds, value records of new variables, placing variables and removing placements.
#include "host/draw/variable_placement.h"

#include "host/draw/form_elements.h"
#include "host/draw/text_objects.h"
#include "host/model/element_bounds.h"
#include "platform/base/string_table.h"

#include "draw_fixture.h"

#include <limits>

namespace host::testing {
namespace {

using platform::canvas::Rect;

// The first character decides the kind: empty 1, '?' 5, '@' 7, '&' 6, '#' 4, '$' 3. For '$' the
// number comes from the last token, and it is 0 when there is none, even when the path contains a
// blank. A plain number is 3 with its value, but "0" and "0.0" are 2. A leading blank is accepted
// (" 5" is 3), while a trailing blank makes "5 " a formula (2).
TEST(FormulaKinds, TheFirstCharacterOrANumberDecides) {
    struct Case {
        const char* formel;
        int kind;
        double number;
    };
    const Case cases[] = {
        {"0", 2, 0},           {"0.0", 2, 0},     {"5", 3, 5},
        {" 5", 3, 5},          {"5 ", 2, 0},      {"", 1, 0},
        {"?", 5, 0},           {"@", 7, 0},       {"&3", 6, 0},
        {"#T.DTA -1 X", 4, 0}, {"a+b", 2, 0},     {"$F.DLP P 0 7.5", 3, 7.5},
        {"$F.DLP", 3, 0},      {"-2.5", 3, -2.5}, {"$/my forms/F.DLP P 0 7.5", 3, 7.5},
    };
    for (const Case& c : cases) {
        const FormulaKindResult r = FormulaKind(c.formel);
        EXPECT_EQ(r.kind, c.kind) << '"' << c.formel << '"';
        EXPECT_EQ(r.number, c.number) << '"' << c.formel << '"';
    }
}

class PlacementTest : public DrawTest {
protected:
    // Same helpers as in the kind-change tests: value records of one variable in table order, and
    // the variable's stored view.
    std::vector<ValueRecord> valuesOf(ObjNr v) {
        std::vector<ValueRecord> out;
        for (ObjNr nr = recordStore().NextObjekt(formTables().VarWert, 0); nr != 0;
             nr = recordStore().NextObjekt(formTables().VarWert, nr)) {
            ValueRecord r;
            readValue(nr, r);
            if (r.VarObj == v)
                out.push_back(r);
        }
        return out;
    }
    VariableView view(ObjNr v) {
        VariableView out;
        readVariable(v, out);
        return out;
    }
};

// VarWerteAnlegen sets the variable's type, field width and display form from the formula and
// creates its value records. It returns more than 1 when records are made, 1 for a text input,
// which has none, and 0 when it refuses.
TEST_F(PlacementTest, NewVariablesGetTheirKindFormatAndValueRecords) {
    const ObjNr constant = variable({.Kurz = "C"});
    EXPECT_GT(VarWerteAnlegen(constant, "2.5"), 1);
    ASSERT_EQ(valuesOf(constant).size(), 1u);
    // A constant gets a single record holding its number, with Status 2. Its field width is 3.
    EXPECT_EQ(valuesOf(constant)[0].Wert, 2.5);
    EXPECT_EQ(valuesOf(constant)[0].Status, 2);
    EXPECT_EQ(view(constant).VarTyp, 3);
    EXPECT_EQ(view(constant).Feldweite, 3);
    EXPECT_EQ(view(constant).Anzeig, 0);

    const ObjNr list = variable({.Kurz = "L"});
    EXPECT_GT(VarWerteAnlegen(list, "&3"), 1);
    // A list of 3 gets records at indexes 0 to 2, all with Status 0.
    const auto values = valuesOf(list);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2].Index, 2);
    EXPECT_EQ(values[2].Status, 0);
    EXPECT_EQ(view(list).List, 1);
    EXPECT_EQ(view(list).Anzahl, 3);

    // A table variable's picked text ("Vertical") is not cut to three characters.
    const ObjNr fromTable = variable({.Kurz = "TB"});
    // A table variable is given a field width of 10, wide enough for the picked text.
    VarWerteAnlegen(fromTable, "#TYPES.DTA -2 Keine 0");
    EXPECT_EQ(view(fromTable).VarTyp, 4);
    EXPECT_EQ(view(fromTable).Feldweite, 10);

    const ObjNr text = variable({.Kurz = "T"});
    EXPECT_EQ(VarWerteAnlegen(text, "?"), 1);
    EXPECT_EQ(view(text).Feldweite, 40);
    EXPECT_EQ(view(text).Anzeig, 5);
    EXPECT_TRUE(valuesOf(text).empty());

    const ObjNr tooLong = variable({.Kurz = "X"});
    // A list of 150 is over the limit of 100: nothing is created and one message shows the limit.
    EXPECT_EQ(VarWerteAnlegen(tooLong, "&150"), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Maximum number of list variables is 100");

    // The text is the program's own in the current language.
    auto& strings = platform::programStrings();
    // When string 164 of the current language is present, it replaces the default message, and its
    // %d receives the limit 100.
    strings.add(strings.currentLanguage(), 164, "Nur %d Listenwerte");
    EXPECT_EQ(VarWerteAnlegen(tooLong, "&150"), 0);
    strings.add(strings.currentLanguage(), 164, "");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Nur 100 Listenwerte");
    EXPECT_TRUE(valuesOf(tooLong).empty());

    VariableView listed;
    ASSERT_TRUE(readVariable(list, listed));
    EXPECT_EQ(listed.Anzahl, 3);
}

// Placing an input makes label 'T' at the position and value field 'V' one unit to its right on
// the same top edge. Each gets a region after the existing 'R' region, and the placement record
// links them.
TEST_F(PlacementTest, PlacingAnInputMakesALabelAndAValueFieldWithTheirRecords) {
    const ObjNr v = variable({.Name = "Leistung", .Kurz = "P", .Einheit = "kW", .VarTyp = 1, .Anzeig = 0});
    element('R', 0, 0, 10, 10);
    buildRegionTable();
    const ObjNr placement = VarPlazierung(v, 100, 200);
    ASSERT_NE(placement, 0);
    const Element label = elementAt(1);
    const Element field = elementAt(2);
    EXPECT_EQ(label.Typ, 'T');
    EXPECT_EQ(field.Typ, 'V');
    EXPECT_EQ(label.x1, 100);
    EXPECT_EQ(field.x1, label.x2 + 1);
    EXPECT_EQ(field.y1, 200);
    EXPECT_EQ(pages.regions.anzahl(), 3);
    EXPECT_EQ(pages.regions.at(2), field.rect());
    EXPECT_EQ(field.PenDich, 1);

    TextRecord labelText;
    readText(textOfRegion(1), labelText);
    // Display form 0 gives "Name (Kurz):", and the label uses the symbol font.
    EXPECT_EQ(labelText.Inhalt, "Leistung (P):");
    EXPECT_EQ(labelText.font, symbolFont());

    Placement p;
    readPlacement(placement, p);
    EXPECT_EQ(p.RgnNr, 2);
    EXPECT_EQ(p.TextNr, 1);
    EXPECT_EQ(p.TextObj, labelText.nr);
    EXPECT_EQ(p.PicObj, field.nr);
    // The field text of an input that has no value yet is 0 with two decimals, followed by the
    // unit.
    EXPECT_EQ(p.Inhalt, "0.00 kW");
    const auto values = valuesOf(v);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].nr, p.WertObj);
    EXPECT_EQ(values[0].Status, 0);
    EXPECT_TRUE(pages.ReihenfolgeNeu);

    // The label is drawn first, then the field; that makes two TextOut calls.
    const auto texts = drawn({"TextOut"});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "TextOut(100,200,\"Leistung (P):\")");
}

// For List 1, the fields sit below the label, each one h + 1 lower than the one before: field i is
// at y = 100 + i + h*(i+1). With h = 16 that gives 116, 133 and 150.
TEST_F(PlacementTest, ListsStackDownwardsOrAcross) {
    const ObjNr down = variable({.Kurz = "D", .VarTyp = 1, .List = 1, .Anzahl = 3});
    ASSERT_NE(VarPlazierung(down, 50, 100), 0);
    window.recording.selectFont(symbolFont());
    const int h = window.recording.textMetrics().height;
    for (int i = 0; i < 3; ++i) {
        const Element field = elementAt(1 + i);
        EXPECT_EQ(field.x1, 50);
        EXPECT_EQ(field.y1, 100 + i + h * (i + 1));
    }
    EXPECT_EQ(elementAt(2).y1 - elementAt(1).y1, h + 1);

    const ObjNr across = variable({.Kurz = "A", .VarTyp = 1, .List = 2, .Anzahl = 2});
    ASSERT_NE(VarPlazierung(across, 50, 400), 0);
    // For List 2, the fields sit on one row, h below the label, each to the right of the previous
    // one.
    EXPECT_EQ(elementAt(5).y1, 400 + h);
    EXPECT_GT(elementAt(6).x1, elementAt(5).x2);

    const ObjNr oneField = variable({.Kurz = "O", .VarTyp = 6, .List = 1, .Anzahl = 4});
    for (int i = 0; i < 4; ++i)
        value(oneField, i, i, 0);
    // A type-6 list of 4 gets only one field, so the regions add up to 4 + 3 + 2 = 9, while its
    // four value records stay.
    ASSERT_NE(VarPlazierung(oneField, 300, 100), 0);
    EXPECT_EQ(pages.regions.anzahl(), 9);
    EXPECT_EQ(valuesOf(oneField).size(), 4u);
}

// Regions 0, 2 and 4 are the labels and 1, 3 and 5 the fields. Here the field pens are 0, whereas
// the fixture's default flags gave PenDich 1 in the test above.
TEST_F(PlacementTest, PlacingAgainAndAgainNeverChangesTheEditorsSettings) {
    pages.placementFlags.keepValues = true;
    const ObjNr v = variable({.Kurz = "P", .VarTyp = 1});
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(VarPlazierung(v, 10, 10 + 40 * i), 0);
    EXPECT_TRUE(pages.placementFlags.keepValues);
    for (int region : {1, 3, 5})
        EXPECT_EQ(elementAt(region).PenDich, 0) << region;
}

// Removing the label region 0 with SaveValues::Yes removes all four regions and moves the three
// value records into Tmp. Placing again takes them back in index order.
TEST_F(PlacementTest, SavedValuesComeBackInOrderAndASavedZeroHasNoValue) {
    const ObjNr v = variable({.Kurz = "L", .VarTyp = 1, .List = 1, .Anzahl = 3});
    ASSERT_NE(VarPlazierung(v, 10, 10), 0);
    const double wanted[] = {4.0, 0.0, 6.5};
    for (int i = 0; i < 3; ++i) {
        Placement p;
        readPlacement(placementOfRegion(1 + i), p);
        writeValue({p.WertObj, wanted[i], i, v, 2});
    }
    ASSERT_EQ(VarPlazierungLoeschen(0, SaveValues::Yes, DeleteValues::No), 1);
    EXPECT_EQ(pages.regions.anzahl(), 0);
    EXPECT_TRUE(valuesOf(v).empty());
    EXPECT_EQ(recordStore().objectCount(formTables().Tmp), 3u);

    ASSERT_NE(VarPlazierung(v, 10, 10), 0);
    const auto values = valuesOf(v);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].Wert, 4.0);
    // The saved 4.0 returns with Status 2. The saved 0.0 returns with Status 0, which means no
    // value.
    EXPECT_EQ(values[0].Status, 2);
    EXPECT_EQ(values[1].Status, 0);
    EXPECT_EQ(values[2].Wert, 6.5);
    EXPECT_EQ(recordStore().objectCount(formTables().Tmp), 0u);
}

// Removing a placed constant keeps its value record unless DeleteValues::Yes is given.
TEST_F(PlacementTest, RemovingAConstantKeepsItsValueUnlessAskedToDeleteIt) {
    const ObjNr c = variable({.Kurz = "C", .VarTyp = 3});
    value(c, 9.81);
    ASSERT_NE(VarPlazierung(c, 10, 10), 0);
    Placement p;
    readPlacement(placementOfRegion(1), p);
    EXPECT_EQ(p.Inhalt, "9.81");
    ASSERT_EQ(VarPlazierungLoeschen(0, SaveValues::No, DeleteValues::No), 1);
    EXPECT_EQ(valuesOf(c).size(), 1u);

    ASSERT_NE(VarPlazierung(c, 10, 10), 0);
    ASSERT_EQ(VarPlazierungLoeschen(0, SaveValues::No, DeleteValues::Yes), 1);
    EXPECT_TRUE(valuesOf(c).empty());
}

// The four 'R' elements take regions 0 to 3. Removing the list's label region 4 also removes its
// two fields, so every later region moves down by 3: the note goes from 7 to 4, and the last field
// from 9 to 6 with its label at 5.
TEST_F(PlacementTest, RemovingRenumbersTheLaterRegions) {
    for (int i = 0; i < 4; ++i)
        element('R', 10, 10 * i, 20, 10 * i + 5);
    buildRegionTable();
    const ObjNr v = variable({.Kurz = "L", .VarTyp = 1, .List = 1, .Anzahl = 2});
    ASSERT_NE(VarPlazierung(v, 100, 100), 0); // regions 4..6
    std::string text = "note";
    TextElementAnlegen(text, 10, 300); // 7
    const ObjNr w = variable({.Kurz = "W", .VarTyp = 2});
    const ObjNr last = VarPlazierung(w, 10, 400); // 8, 9
    ASSERT_EQ(pages.regions.anzahl(), 10);
    const Rect noteHit = pages.regions.at(7);

    ASSERT_EQ(VarPlazierungLoeschen(4, SaveValues::No, DeleteValues::No), 1);
    EXPECT_EQ(pages.regions.anzahl(), 7);
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 7u);
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(elementAt(n).RgnNr, n);
    EXPECT_EQ(elementAt(4).Typ, 'T');
    EXPECT_EQ(pages.regions.at(4), noteHit);
    TextRecord note;
    readText(textOfRegion(4), note);
    EXPECT_EQ(note.Inhalt, "note");
    Placement p;
    readPlacement(last, p);
    EXPECT_EQ(p.RgnNr, 6);
    EXPECT_EQ(p.TextNr, 5);
    EXPECT_TRUE(messages.shown.empty());
}

// Removing a placement still works after its variable record is gone. A second removal at region
// 0, with nothing left, returns 0 and shows a message.
TEST_F(PlacementTest, APlacementOfADeletedVariableCanStillBeRemoved) {
    const ObjNr v = variable({.Kurz = "G", .VarTyp = 1});
    ASSERT_NE(VarPlazierung(v, 10, 10), 0);
    recordStore().DeleteObjekt(formTables().Variable, v);
    ASSERT_EQ(VarPlazierungLoeschen(0, SaveValues::No, DeleteValues::No), 1);
    EXPECT_EQ(pages.regions.anzahl(), 0);
    EXPECT_EQ(recordStore().objectCount(formTables().Plazierung), 0u);
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 0u);

    EXPECT_EQ(VarPlazierungLoeschen(0, SaveValues::No, DeleteValues::No), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
}

// A list of 2 needs three regions (one label and two fields), but only two slots remain, so
// placing is refused before any element is made.
TEST_F(PlacementTest, PlacingRefusesToOverfillTheRegionTable) {
    for (int n = 0; n < RegionTabelle::kMaxRegionen - 2; ++n)
        pages.regions.append({0, 0, 1, 1});
    const ObjNr v = variable({.Kurz = "L", .VarTyp = 1, .List = 1, .Anzahl = 2});
    EXPECT_EQ(VarPlazierung(v, 10, 10), 0);
    EXPECT_EQ(recordStore().objectCount(formTables().FonElement), 0u);
    ASSERT_EQ(messages.shown.size(), 1u);
}

// Adding the scroll offset to 100 or 200 would overflow an int. Instead every edge of the label is
// held at L, and the field's hit region keeps left <= right.
TEST_F(PlacementTest, AScrollOffsetAtTheEndOfTheIntRangeHoldsTheNewFieldsAtThePagesRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const ObjNr v = variable({.Name = "Leistung", .Kurz = "P", .Einheit = "kW", .VarTyp = 1});
    pages.ScrollX = kMax - 10;
    pages.ScrollY = kMax - 10;
    ASSERT_NE(VarPlazierung(v, 100, 200), 0);
    constexpr int L = kFormCoordinateLimit;
    EXPECT_EQ(elementAt(0).rect(), (Rect{L, L, L, L}));
    const Rect hit = pages.regions.at(1);
    EXPECT_LE(hit.left, hit.right);
}

} // namespace
} // namespace host::testing
