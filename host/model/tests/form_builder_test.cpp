// Tests of the form builder: variable kinds, value records, placements and regions.
#include "host/model/tests/form_file_fixture.h"

namespace host {
namespace {

using testing::FormFileTest;

TEST(FormBuilderKinds, VarTypFollowsTheFormula) {
    const struct {
        const char* formel;
        int varTyp;
    } cases[] = {{"", 1},  {"P*2", 2}, {"0", 2}, {"7.5", 3}, {"7.5x", 2}, {"#t.tab -1 K 0", 4}, {"$F.DLP P 0 1", 3},
                 {"&", 6}, {"?", 5},   {"@", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(varTypFuerFormel(c.formel), c.varTyp) << c.formel;
}

TEST_F(FormFileTest, BuilderMakesVariablesValuesAndPlacements) {
    FormBuilder form;
    const ObjNr list = form.variable({.Name = "Widths", .Kurz = "B", .liste = {10, 20, 30}, .hilfe = "Help"});
    const ObjNr out = form.variable({.Name = "Area", .Kurz = "A", .Formel = "B*2"});
    form.element({.Typ = 'L', .x1 = 0, .y1 = 0, .x2 = 100, .y2 = 0});
    const Placed placed = form.place(list, {.x = 20, .y = 40}, 2);

    std::int32_t v = 0;
    store.getInt(tables.Variable, list, "List", v);
    EXPECT_EQ(v, 1);
    store.getInt(tables.Variable, list, "Anzahl", v);
    EXPECT_EQ(v, 3);
    store.getInt(tables.Variable, out, "VarTyp", v);
    EXPECT_EQ(v, 2);
    std::int32_t hilf = 0;
    store.getInt(tables.Variable, list, "Hilf_1", hilf);
    EXPECT_EQ(store.GetTextBlock(tables.HilfText, hilf), "Help");

    // The first value record has no value; the list values follow with their indices.
    std::int32_t status = -1, index = -1;
    const ObjNr first = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(list));
    store.getInt(tables.VarWert, first, "Status", status);
    EXPECT_EQ(status, 0);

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
    EXPECT_EQ(wert, 20.0);
    std::string label;
    store.getText(tables.Text, placed.labelText, "Inhalt", label);
    EXPECT_EQ(label, "Widths:");
    char typ = 0;
    std::int32_t typValue = 0;
    store.getInt(tables.FonElement, placed.valueField, "Typ", typValue);
    typ = static_cast<char>(typValue);
    EXPECT_EQ(typ, 'V');
    EXPECT_EQ(form.regionCount(), 3);
}

} // namespace
} // namespace host
