// Tests of the form builder: variable kinds, value records, placements and regions.
#include "host/model/form_file.h"
#include "host/model/tests/form_file_fixture.h"

namespace host {
namespace {

using testing::FormFileTest;

// An empty formula gives 1, and an expression or "0" gives 2. A plain decimal such as "7.5" gives
// 3, but "7.5x" falls back to 2. The leading characters '#', '$', '&', '?' and '@' give 4, 3, 6, 5
// and 7.
TEST(FormBuilderKinds, VarTypFollowsTheFormula) {
    const struct {
        const char* formel;
        int varTyp;
    } cases[] = {{"", 1},  {"P*2", 2}, {"0", 2}, {"7.5", 3}, {"7.5x", 2}, {"#t.tab -1 K 0", 4}, {"$F.DLP P 0 1", 3},
                 {"&", 6}, {"?", 5},   {"@", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(varTypOfFormel(c.formel), c.varTyp) << c.formel;
}

TEST_F(FormFileTest, BuilderMakesVariablesValuesAndPlacements) {
    FormBuilder form;
    const ObjNr list = form.variable({.Name = "Widths", .Kurz = "B", .list = {10, 20, 30}, .hilfe = "Help"});
    const ObjNr out = form.variable({.Name = "Area", .Kurz = "A", .Formel = "B*2"});
    form.element({.Typ = 'L', .x1 = 0, .y1 = 0, .x2 = 100, .y2 = 0});
    // The third argument picks the list value shown. Index 2 of {10, 20, 30} yields the 30.0
    // checked below.
    const Placed placed = form.place(list, {.x = 20, .y = 40}, 2);

    std::int32_t v = 0;
    store.getInt(tables.Variable, list, "List", v);
    EXPECT_EQ(v, 1);
    store.getInt(tables.Variable, list, "Anzahl", v);
    EXPECT_EQ(v, 3);
    store.getInt(tables.Variable, out, "VarTyp", v);
    EXPECT_EQ(v, 2);
    std::int32_t hilf = 0;
    // The help text is stored as a block that ends in a zero byte, hence the five-byte view.
    store.getInt(tables.Variable, list, "Hilf_1", hilf);
    EXPECT_EQ(store.textBlock(tables.HilfText, hilf), std::string_view("Help\0", 5));

    // The list values are the variable's value records, with the indices 0..n-1.
    std::int32_t status = -1, index = -1;
    // FindObjekt from 0 returns the first VarWert whose VarObj is the list variable. List values
    // are stored with Status 2.
    const ObjNr first = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(list));
    store.getInt(tables.VarWert, first, "Status", status);
    EXPECT_EQ(status, 2);

    // Label and value field get the next regions; the placement shows list value 2.
    std::int32_t rgn = -1, textNr = -1;
    store.getInt(tables.Plazierung, placed.plazierung, "RgnNr", rgn);
    store.getInt(tables.Plazierung, placed.plazierung, "TextNr", textNr);
    EXPECT_EQ(textNr, 1);
    EXPECT_EQ(rgn, 2);
    std::int32_t wertObj = 0;
    double wert = 0;
    store.getInt(tables.Plazierung, placed.plazierung, "WertObj", wertObj);
    store.getInt(tables.VarWert, wertObj, "Index", index);
    store.getDouble(tables.VarWert, wertObj, "Wert", wert);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(wert, 30.0);
    std::string label;
    store.getText(tables.Text, placed.labelText, "Inhalt", label);
    // The label the host makes of the name and short name (Anzeig 0), as it rebuilds it after a language change.
    EXPECT_EQ(label, "Widths (B):");
    // Typ is stored as an int32 and cast back to a char to compare it with 'V'.
    char typ = 0;
    std::int32_t typValue = 0;
    store.getInt(tables.FonElement, placed.valueField, "Typ", typValue);
    typ = static_cast<char>(typValue);
    EXPECT_EQ(typ, 'V');
    EXPECT_EQ(form.regionCount(), 3);
}

// A form saved by the builder and loaded again holds what the record store's rules and the file format expect.
TEST_F(FormFileTest, SavedBuilderFormReadsBackFieldByField) {
    {
        // The builder lives only in this block, and the form is cleared before loading. Every
        // check below therefore sees only what the file held.
        FormBuilder form;
        form.formular({.Titel = "Read back"});
        form.variable(
            {.Name = "Power", .Kurz = "P", .Typ = 1, .Minimal = "5", .wert = 7.5, .hilfeUnter = "At least 5 kW"});
        form.variable({.Name = "Empty", .Kurz = "E"});
        form.variable({.Name = "Widths", .Kurz = "B", .list = {10, 20, 30}});
        ASSERT_EQ(form.save((dir / "READ.DLP").string()), 1);
    }
    ClearFormular(store, tables);
    ASSERT_EQ(FormularLaden((dir / "READ.DLP").string()), 1);

    // The defaulted == lets whole vectors of value records be compared in one EXPECT.
    struct Value {
        std::int32_t index;
        std::int32_t status;
        double wert;
        bool operator==(const Value&) const = default;
    };
    // valuesOf finds the variable by Kurz and walks every VarWert whose VarObj points to it. Each
    // FindObjekt search starts after the previous hit, so records come back in store order.
    const auto valuesOf = [&](std::string_view kurz) {
        std::vector<Value> values;
        const ObjNr variable = store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
        for (ObjNr nr = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(variable)); nr != 0;
             nr = store.FindObjekt(tables.VarWert, nr, "VarObj", FieldValue(variable))) {
            Value v{};
            store.getInt(tables.VarWert, nr, "Index", v.index);
            store.getInt(tables.VarWert, nr, "Status", v.status);
            store.getDouble(tables.VarWert, nr, "Wert", v.wert);
            values.push_back(v);
        }
        return values;
    };
    const auto anzahlOf = [&](std::string_view kurz) {
        // Starting at -1 makes a missing variable or field show as -1 rather than as a valid
        // count.
        std::int32_t anzahl = -1;
        store.getInt(tables.Variable, store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz))),
                     "Anzahl", anzahl);
        return anzahl;
    };
    EXPECT_EQ(anzahlOf("P"), 1);
    EXPECT_EQ(valuesOf("P"), (std::vector<Value>{{0, 2, 7.5}}));
    // A variable given no value still reads back with Anzahl 1 and one value record of Status 0
    // and Wert 0.0. A given value or list entry has Status 2.
    EXPECT_EQ(anzahlOf("E"), 1);
    EXPECT_EQ(valuesOf("E"), (std::vector<Value>{{0, 0, 0.0}}));
    EXPECT_EQ(anzahlOf("B"), 3);
    EXPECT_EQ(valuesOf("B"), (std::vector<Value>{{0, 2, 10.0}, {1, 2, 20.0}, {2, 2, 30.0}}));

    // The help block keeps its zero byte and its Size counts it.
    const ObjNr power = store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string("P")));
    std::int32_t hilf = 0, size = 0;
    store.getInt(tables.Variable, power, "Hilf_2", hilf);
    store.getInt(tables.HilfText, hilf, "Size", size);
    EXPECT_EQ(store.textBlock(tables.HilfText, hilf), std::string_view("At least 5 kW\0", 14));
    // "At least 5 kW" has 13 characters, so Size 14 includes the zero byte.
    EXPECT_EQ(size, 14);
}

} // namespace
} // namespace host
