// What names a variable: formulas by their names, limits with or without "-", conditions, branches and table
// link dependencies; a path or a longer name that only contains the short name does not.
#include "host/model/variable_references.h"

#include "host/model/form_builder.h"
#include "host/model/tests/test_document.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// P must be found in exactly four places, in this order: Torque's formula, Table's link
// dependency, Limited's minimum and the condition row.
TEST(VariableReferencesTest, EveryPlaceThatNamesTheShortName) {
    testing::TestDocument document;
    ASSERT_TRUE(document.createFormKlassen());
    FormBuilder form;
    const ObjNr p = form.variable({.Name = "Power", .Kurz = "P"});
    const ObjNr alone = form.variable({.Name = "Alone", .Kurz = "A"});
    form.variable({.Name = "Torque", .Kurz = "M", .Formel = "P*9550/n"});
    // PP and AP are whole names of their own, so this formula does not name P.
    form.variable({.Name = "Prefixed", .Kurz = "X", .Formel = "PP+AP"});
    form.variable({.Name = "Table", .Kurz = "TB", .Formel = "#C:\\\\P\\\\P.DTA 1 P 0"});
    // The path holds P as a folder and a file name, but the dependency word is Keine, so this link
    // does not name P.
    form.variable({.Name = "Path only", .Kurz = "TC", .Formel = "#C:\\\\P\\\\P.DTA 0 Keine 0"});
    // The minimum "-P" names P through its sign; the maximum 5 names nothing.
    form.variable({.Name = "Limited", .Kurz = "L", .Typ = 0x01 | 0x10, .Minimal = "-P", .Maximal = "5"});
    form.variable({.Name = "Text", .Kurz = "TX", .Formel = "?"});
    RecordStore& store = document.store;
    // The third field of this row is "P", and the row is listed as Condition 1.
    store.InsertObjekt(document.tables.Bedingung, {FieldValue(std::string("n")), FieldValue(1),
                                                   FieldValue(std::string("P")), FieldValue(0), FieldValue(0),
                                                   FieldValue(std::string()), FieldValue(std::string()),
                                                   FieldValue(std::string()), FieldValue(std::string())});

    EXPECT_EQ(findVariableReferences(store, document.tables, p),
              (std::vector<std::string>{"Formula of Torque (M)", "Table link of Table (TB)", "Minimum of Limited (L)",
                                        "Condition 1"}));
    EXPECT_TRUE(findVariableReferences(store, document.tables, alone).empty());
    // FormulaNames cuts a formula at operators and brackets: digits and '_' join a name, the
    // number 3 comes back as a name of its own, and a byte above 0x7F stays inside a name.
    EXPECT_EQ(FormulaNames("a1+_b*\xE1x(3)"), (std::vector<std::string_view>{"a1", "_b", "\xE1x", "3"}));
}

} // namespace
} // namespace host
