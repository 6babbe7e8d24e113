// Kind changes of a variable: value records, `Anzahl`, `List`, `VarTyp` and re-placement at the old labels.
#include "host/draw/variable_kind_change.h"

#include "host/draw/form_elements.h"
#include "host/draw/variable_placement.h"

#include "draw_fixture.h"

namespace host::testing {
namespace {

// Every test starts with one 'R' element and a built region table, so fields placed later are
// added after an existing region.
class KindChangeTest : public DrawTest {
protected:
    KindChangeTest() {
        element('R', 0, 0, 10, 10);
        buildRegionTable();
    }

    // valuesOf walks the whole VarWert table in record order (NextObjekt from 0 until it returns
    // 0) and keeps the records whose VarObj is v.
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
    std::vector<double> wertsOf(ObjNr v) {
        std::vector<double> out;
        for (const ValueRecord& r : valuesOf(v))
            out.push_back(r.Wert);
        return out;
    }
    std::vector<int> statusesOf(ObjNr v) {
        std::vector<int> out;
        for (const ValueRecord& r : valuesOf(v))
            out.push_back(r.Status);
        return out;
    }
    VariableView view(ObjNr v) {
        VariableView out;
        readVariable(v, out);
        return out;
    }
    // The label positions of the variable's placements, in record order.
    std::vector<std::pair<int, int>> labelsOf(ObjNr v) {
        std::vector<std::pair<int, int>> out;
        for (ObjNr nr = recordStore().NextObjekt(formTables().Plazierung, 0); nr != 0;
             nr = recordStore().NextObjekt(formTables().Plazierung, nr)) {
            Placement p;
            readPlacement(nr, p);
            // Placements of other variables are skipped, and so are placements with a negative
            // TextNr, which have no label to read.
            if (p.VarObj != v || p.TextNr < 0)
                continue;
            const Element label = elementAt(p.TextNr);
            out.emplace_back(label.x1, label.y1);
        }
        return out;
    }
    // list builds a list variable with formula "&n", type 6 and n value records 10, 20, 30, ... at
    // indexes 0 to n-1. statuses needs at least n entries, because at() throws otherwise.
    ObjNr list(int n, std::vector<int> statuses) {
        const ObjNr v = variable({.Formel = "&" + std::to_string(n), .VarTyp = 6, .List = 1, .Anzahl = n});
        for (int i = 0; i < n; ++i)
            value(v, 10.0 * (i + 1), i, statuses.at(i));
        return v;
    }
};

// Each row is a variable that has not been placed, with value records of Status 2, whose formula
// is changed. The first character or a plain number decides the new type: "&4" makes a list of 4,
// "?" a text input (5), a number a constant (3), and anything else a computed value (2).
TEST_F(KindChangeTest, UnplacedChangesFollowTheTable) {
    struct Case {
        const char* name;
        int VarTyp;
        int Anzahl;
        std::vector<double> werte; // value records before (Status 2)
        const char* formel;
        int result;
        int newTyp;
        int newAnzahl;
        int newList;
        std::vector<double> newWerte;
    };
    // Worked example: constant to list keeps 7 as the first value and pads with zeros up to the
    // new count, giving {7, 0, 0, 0}. A computed value ends with no value records at all.
    const Case cases[] = {
        {"constant to constant", 3, 1, {7}, "8", 0, 3, 1, 0, {8}},
        {"constant to list", 3, 1, {7}, "&4", 0, 6, 4, 1, {7, 0, 0, 0}},
        {"constant to computed", 3, 1, {7}, "a+b", 0, 2, 1, 0, {}},
        {"list to constant", 6, 3, {1, 2, 3}, "9", 1, 3, 1, 0, {9}},
        {"list to computed", 6, 3, {1, 2, 3}, "a+b", 1, 2, 1, 0, {}},
        {"computed to list", 2, 1, {}, "&3", 0, 6, 3, 1, {0, 0, 0}},
        {"computed to constant", 2, 1, {}, "5", 1, 3, 1, 0, {5}},
        {"computed to text input", 2, 1, {}, "?", 0, 5, 1, 0, {}},
        {"computed to computed", 2, 1, {}, "a*b", 0, 2, 1, 0, {}},
        {"input to computed", 1, 1, {}, "0", 0, 2, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The List flag is set only for type 6.
        const ObjNr v = variable({.Kurz = c.name, .VarTyp = c.VarTyp, .List = c.VarTyp == 6, .Anzahl = c.Anzahl});
        for (size_t i = 0; i < c.werte.size(); ++i)
            value(v, c.werte[i], static_cast<int>(i));
        EXPECT_EQ(ApplyVariableType(v, c.formel), c.result);
        EXPECT_EQ(view(v).VarTyp, c.newTyp);
        EXPECT_EQ(view(v).Anzahl, c.newAnzahl);
        EXPECT_EQ(view(v).List, c.newList);
        EXPECT_EQ(wertsOf(v), c.newWerte);
    }
}

// Shrinking from 5 to 3 keeps the first three values. Growing from 5 to 8 keeps only the values
// with Status 2 (20, 40 and 50), moves them to the front, and pads with zeros of Status 0; the Tmp
// table is left empty. A count of 101 is above the limit of 100, so the list stays as it was and
// an error is recorded.
TEST_F(KindChangeTest, ListToListKeepsTheFirstOrTheValidValues) {
    const ObjNr shorter = list(5, {2, 2, 2, 2, 2});
    ApplyVariableType(shorter, "&3");
    EXPECT_EQ(wertsOf(shorter), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(view(shorter).Anzahl, 3);

    const ObjNr longer = list(5, {0, 2, 0, 2, 2});
    ApplyVariableType(longer, "&8");
    EXPECT_EQ(wertsOf(longer), (std::vector<double>{20, 40, 50, 0, 0, 0, 0, 0}));
    EXPECT_EQ(statusesOf(longer), (std::vector<int>{2, 2, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(view(longer).Anzahl, 8);
    EXPECT_EQ(recordStore().objectCount(formTables().Tmp), 0u);

    const ObjNr tooLong = list(5, {2, 2, 2, 2, 2});
    ApplyVariableType(tooLong, "&101");
    EXPECT_EQ(view(tooLong).Anzahl, 5);
    EXPECT_EQ(wertsOf(tooLong).size(), 5u);
    ASSERT_FALSE(messages.errors().empty());
    EXPECT_EQ(messages.errors().back(), "Maximum number of list variables is 100");
}

// A constant whose number changes keeps its old Status 0, even though the new value records in the
// table above have Status 2.
TEST_F(KindChangeTest, AConstantKeepsItsStatusWhenItsValueChanges) {
    const ObjNr v = variable({.Formel = "7", .VarTyp = 3});
    value(v, 7, 0, 0);
    ApplyVariableType(v, "8");
    EXPECT_EQ(wertsOf(v), std::vector<double>{8});
    EXPECT_EQ(statusesOf(v), std::vector<int>{0});
}

// The computed variable is placed twice; its first placement's value record is then changed to
// 4.5.
TEST_F(KindChangeTest, APlacedComputedValueBecomesAListAtItsOldLabels) {
    const ObjNr v = variable({.Formel = "a+b", .VarTyp = 2});
    ASSERT_NE(VarPlazierung(v, 100, 200), 0);
    ASSERT_NE(VarPlazierung(v, 300, 400), 0);
    // The value of the first field goes into the list.
    Placement first;
    readPlacement(recordStore().NextObjekt(formTables().Plazierung, 0), first);
    ValueRecord shown;
    readValue(first.WertObj, shown);
    shown.Wert = 4.5;
    writeValue(shown);
    // The flag is cleared here, so the check after the change shows that the change itself sets it
    // again.
    pages.ReihenfolgeNeu = false;

    ApplyVariableType(v, "&3");
    EXPECT_EQ(view(v).VarTyp, 6);
    EXPECT_EQ(view(v).Anzahl, 3);
    EXPECT_EQ(view(v).List, 1);
    // The first field's value moves into the list with Status 2. The two new entries are zeros
    // with Status 0, and both labels stay where they were.
    EXPECT_EQ(wertsOf(v), (std::vector<double>{4.5, 0, 0}));
    EXPECT_EQ(statusesOf(v), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(labelsOf(v), (std::vector<std::pair<int, int>>{{100, 200}, {300, 400}}));
    EXPECT_TRUE(pages.ReihenfolgeNeu);
    EXPECT_EQ(recordStore().objectCount(formTables().Tmp), 0u);

    // Back to a computed value: the placed list keeps only its first value record.
    EXPECT_EQ(ApplyVariableType(v, "a+b"), 1);
    EXPECT_EQ(wertsOf(v), std::vector<double>{4.5});
    EXPECT_EQ(view(v).Anzahl, 1);
}

// All thirteen placements come back at their own label positions. A scroll offset set in between
// does not move them, because the label positions are compared in form coordinates.
TEST_F(KindChangeTest, EveryOneOfThirteenPlacementsComesBack) {
    const ObjNr v = variable({.Formel = "a+b", .VarTyp = 2});
    std::vector<std::pair<int, int>> positions;
    for (int i = 0; i < 13; ++i) {
        positions.emplace_back(20 + 10 * i, 30 * i);
        ASSERT_NE(VarPlazierung(v, positions.back().first, positions.back().second), 0);
    }
    // Scrolled meanwhile: the labels stay where they are on the form.
    pages.ScrollX = 5;
    pages.ScrollY = 7;
    ApplyVariableType(v, "&2");
    EXPECT_EQ(labelsOf(v), positions);
    EXPECT_EQ(view(v).Anzahl, 2);
}

// A horizontal list (List 2) of 3 placed once has three value records. After the change to the
// constant 12.5 there is one record with Status 2, one label, and the field text is "12.50", with
// two decimals.
TEST_F(KindChangeTest, APlacedHorizontalListBecomesAConstantInOneField) {
    const ObjNr v = variable({.Formel = "a+b", .VarTyp = 2, .List = 2, .Anzahl = 3});
    ASSERT_NE(VarPlazierung(v, 100, 200), 0);
    EXPECT_EQ(valuesOf(v).size(), 3u);
    EXPECT_EQ(ApplyVariableType(v, "12.5"), 1);
    EXPECT_EQ(view(v).VarTyp, 3);
    EXPECT_EQ(view(v).Anzahl, 1);
    EXPECT_EQ(view(v).List, 0);
    EXPECT_EQ(wertsOf(v), std::vector<double>{12.5});
    EXPECT_EQ(statusesOf(v), std::vector<int>{2});
    EXPECT_EQ(labelsOf(v), (std::vector<std::pair<int, int>>{{100, 200}}));
    Placement p;
    readPlacement(recordStore().NextObjekt(formTables().Plazierung, 0), p);
    EXPECT_EQ(p.Inhalt, "12.50");
}

} // namespace
} // namespace host::testing
