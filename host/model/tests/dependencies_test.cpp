// Tests of the formula view over the record store, the `Zuordnung` and the calculation list.
#include "calculation_fixture.h"
#include "test_document.h"

#include "host/model/formula_store_adapter.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <algorithm>
#include <filesystem>

#include <random>
#include <span>
#include <unordered_set>

namespace host::testing {
namespace {

using Names = std::vector<std::string>;

// The cleaning of a walk's list as the rules read: the last entry of each variable is kept (the index is not
// compared), the others and the empty slots go, the order stays.
void cleanAsTheRulesRead(Berechnungsliste& list) {
    // Walking backwards makes the first sighting of a variable its last entry. The reverse then
    // restores the original order. Example: {4,-1},{5,-1},{0,-1},{4,0},{6,2},{5,1} becomes
    // {4,0},{6,2},{5,1}.
    std::unordered_set<ObjNr> seen;
    Berechnungsliste kept;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        if (entry->variable != 0 && seen.insert(entry->variable).second)
            kept.push_back(*entry);
    }
    std::reverse(kept.begin(), kept.end());
    list = std::move(kept);
}

// The dependants of one variable at one index, as the recalculation after an entry collects them.
Berechnungsliste dependantsOf(CalculationContext& context, ObjNr variable, int index) {
    const WalkStart start{variable, false, index};
    return collectDependants(context, std::span(&start, 1));
}

class DependenciesTest : public CalculationTest {
protected:
    // The walk of dependants exactly as the rules read, each path walked anew (no cycles allowed).
    void literalWalk(ObjNr v, int i, Berechnungsliste& list) {
        // The users of `v` are found by scanning every Zuordnung record: those whose VarObj is `v`
        // name their user in Zeiger. One user appears once per record, so it can appear more than
        // once.
        const bool vList = context.intOf(tables.Variable, v, "List") != 0;
        std::vector<ObjNr> users;
        for (ObjNr z = store.NextObjekt(tables.Zuordnung, 0); z != 0; z = store.NextObjekt(tables.Zuordnung, z)) {
            if (context.intOf(tables.Zuordnung, z, "VarObj") == v)
                users.push_back(context.intOf(tables.Zuordnung, z, "Zeiger"));
        }
        for (ObjNr d : users) {
            const int typ = context.varTyp(d);
            const bool dList = context.intOf(tables.Variable, d, "List") != 0;
            // Type 0 and 1 variables are never walked. A non-list user of a list is reached only
            // from index 0.
            if (typ == 0 || typ == 1 || (vList && !dList && i != 0))
                continue;
            // A list reached from a non-list value is taken whole (-1); otherwise the index passes
            // on unchanged.
            const int index = !vList && dList ? -1 : i;
            list.push_back({d, index});
            literalWalk(d, index, list);
        }
    }

    // Variables are visited in store order. An output whose formula is "0" is neither listed nor
    // walked. Other outputs are listed whole, ahead of their dependants. Inputs are walked without
    // being listed themselves. Finally only the last entry of each variable is kept.
    Berechnungsliste literalCalculationList() {
        Berechnungsliste list;
        for (ObjNr v = store.NextObjekt(tables.Variable, 0); v != 0; v = store.NextObjekt(tables.Variable, v)) {
            const bool output = context.varTyp(v) == 2;
            if (output && context.textOf(tables.Variable, v, "Formel") == "0")
                continue;
            if (output)
                list.push_back({v, -1});
            literalWalk(v, -1, list);
        }
        cleanAsTheRulesRead(list);
        return list;
    }
};

TEST_F(DependenciesTest, OutputsFollowWhatTheyUseInEitherDefinitionOrder) {
    struct Case {
        const char* name;
        bool dFirst;
    };
    // Each round starts a new form, and C must come before D whichever of them was defined first.
    for (const Case& c : {Case{"C before D", false}, Case{"D before C", true}}) {
        SCOPED_TRACE(c.name);
        KaldorKlasseNeuErzeug(store, tables);
        input("A", 1);
        input("B", 2);
        if (c.dFirst)
            output("D", "C*2");
        output("C", "A+B");
        if (!c.dFirst)
            output("D", "C*2");
        ASSERT_EQ(BuildZuordnung(context), 1);
        EXPECT_EQ(names(context.berechnungsliste), (Names{"C", "D"}));

        FormularBerechnen(context);
        // D = (1 + 2) * 2 = 6; after A becomes 10, C = 12 and D = 24.
        EXPECT_EQ(value("D"), 6);
        setInput("A", 10);
        FormularBerechnen(context);
        EXPECT_EQ(value("C"), 12);
        EXPECT_EQ(value("D"), 24);
        EXPECT_EQ(status("D"), 2);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DependenciesTest, ListMatchesTheLiteralWalkOnRandomAcyclicForms) {
    // A fixed seed makes every run build the same forms.
    std::mt19937 random(7);
    for (int form = 0; form < 25; ++form) {
        SCOPED_TRACE(form);
        KaldorKlasseNeuErzeug(store, tables);
        // Variable k may use variables of lower rank only; definition order is shuffled.
        const int count = 10;
        std::vector<int> order(count);
        for (int k = 0; k < count; ++k)
            order[k] = k;
        std::shuffle(order.begin(), order.end(), random);
        for (int rank : order) {
            const std::string kurz = "V" + std::to_string(rank);
            // Ranks 0 and 1 are always inputs, since an output needs a lower rank to name; the
            // others are inputs about one time in five.
            if (rank < 2 || random() % 5 == 0) {
                input(kurz, rank);
                continue;
            }
            // One to three terms, each naming a lower rank, so no form has a cycle; the same name
            // may appear twice.
            std::string formula = "V" + std::to_string(random() % rank);
            for (int extra = random() % 3; extra > 0; --extra)
                formula += "+V" + std::to_string(random() % rank);
            output(kurz, formula);
        }
        ASSERT_EQ(BuildZuordnung(context), 1);
        // Only names are compared here; the list test below also compares indexes.
        EXPECT_EQ(names(context.berechnungsliste), names(literalCalculationList()));
    }
}

// With list variables the indexes matter too: whole lists, list indexes passed on, lists reached from a
// value that is no list.
TEST_F(DependenciesTest, EntriesWithListsMatchTheLiteralWalkOnRandomAcyclicForms) {
    std::mt19937 random(11);
    for (int form = 0; form < 40; ++form) {
        SCOPED_TRACE(form);
        KaldorKlasseNeuErzeug(store, tables);
        const int count = 12;
        for (int rank = 0; rank < count; ++rank) {
            const std::string kurz = "V" + std::to_string(rank);
            // About a third of the variables are lists, with three values each.
            const bool list = random() % 3 == 0;
            if (rank < 2 || random() % 6 == 0) {
                variable(kurz, 0, {}, rank, 2, list ? 3 : 1, list);
                continue;
            }
            std::string formula = "V" + std::to_string(random() % rank);
            for (int extra = random() % 3; extra > 0; --extra)
                formula += "+V" + std::to_string(random() % rank);
            variable(kurz, 2, formula, 0, 0, list ? 3 : 1, list);
        }
        ASSERT_EQ(BuildZuordnung(context), 1);
        // Whole entries are compared, so the indexes must match as well as the order.
        EXPECT_EQ(context.berechnungsliste, literalCalculationList());
        for (int index : {-1, 0, 1, 2}) {
            // Starts from one of the four lowest ranks at each of the indexes -1, 0, 1 and 2.
            const ObjNr start = byName("V" + std::to_string(random() % 4));
            Berechnungsliste expected;
            literalWalk(start, index, expected);
            cleanAsTheRulesRead(expected);
            EXPECT_EQ(dependantsOf(context, start, index), expected) << "index " << index;
        }
    }
}

TEST_F(DependenciesTest, DeepDiamondsAreCollectedOnceAndInOrder) {
    // 40 layers of diamonds: the paths double with each layer.
    input("X0", 1);
    for (int layer = 1; layer <= 40; ++layer) {
        const std::string below = "X" + std::to_string(layer - 1);
        output("L" + std::to_string(layer), below + "+1");
        output("R" + std::to_string(layer), below + "*2");
        output("X" + std::to_string(layer), "L" + std::to_string(layer) + "+R" + std::to_string(layer));
    }
    ASSERT_EQ(BuildZuordnung(context), 1);
    // Three outputs per layer times 40 layers gives 120 entries, each listed once although 2^40
    // paths reach the top.
    EXPECT_EQ(context.berechnungsliste.size(), 120u);
    const Berechnungsliste dependants = dependantsOf(context, byName("X0"), 0);
    ASSERT_EQ(dependants.size(), 120u);
    EXPECT_EQ(names(dependants).back(), "X40");

    FormularBerechnen(context);
    // X2 = (4 + 1) + 4 * 2 = 13.
    EXPECT_EQ(value("X1"), 4); // (1 + 1) + 1 * 2
    EXPECT_EQ(value("X2"), 13);
}

TEST_F(DependenciesTest, ACycleIsReportedOnceAndEndsTheWalk) {
    output("X", "Y+1");
    output("Y", "X+1");
    output("Z", "X*2");
    EXPECT_EQ(BuildZuordnung(context), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Either name in the cycle is accepted; the test requires exactly one message.
    EXPECT_TRUE(messages.shown[0].text == "Recursive with X" || messages.shown[0].text == "Recursive with Y")
        << messages.shown[0].text;
    Names list = names(context.berechnungsliste);
    std::sort(list.begin(), list.end());
    // The order is not checked, but X, Y and Z must each be listed once.
    EXPECT_EQ(list, (Names{"X", "Y", "Z"}));
}

TEST_F(DependenciesTest, FormulaZeroIsNotListedAndKeepsItsValue) {
    input("A", 1);
    // N is an output with formula "0", value 42 and status 2.
    const ObjNr zero = variable("N", 2, "0", 42, 2);
    output("C", "A+1");
    ASSERT_EQ(BuildZuordnung(context), 1);
    EXPECT_EQ(names(context.berechnungsliste), (Names{"C"}));
    FormularBerechnen(context);
    EXPECT_EQ(value("N"), 42);
    EXPECT_FALSE(InBerechnungsliste(context, zero));
}

TEST_F(DependenciesTest, AFailedCompileKeepsTheZuordnungAndEmptiesTheList) {
    input("A", 1);
    output("C", "A+1");
    ASSERT_EQ(BuildZuordnung(context), 1);
    // The record count is saved so the failed compile below can be shown to leave the Zuordnung
    // untouched.
    const size_t zuordnung = store.objectCount(tables.Zuordnung);
    // "A+*2" does not compile.
    output("BAD", "A+*2");
    EXPECT_EQ(BuildZuordnung(context), 0);
    EXPECT_TRUE(context.berechnungsliste.empty());
    EXPECT_EQ(store.objectCount(tables.Zuordnung), zuordnung);
    EXPECT_FALSE(messages.shown.empty());
}

TEST_F(DependenciesTest, FormulaNamingADeletedVariableDoesNotCompile) {
    input("A", 1);
    output("C", "GONE+1");
    EXPECT_EQ(BuildZuordnung(context), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(DependenciesTest, MoreThan500OutputsAreRefused) {
    input("A", 1);
    // 502 outputs are one more than enough to pass the limit of 500 named in the message.
    for (int k = 0; k < 502; ++k)
        output("O" + std::to_string(k), "A+" + std::to_string(k + 1));
    EXPECT_EQ(BuildZuordnung(context), 0);
    EXPECT_EQ(errors(), (Names{"Max. number of variable exceeded - Max.number: 500."}));
    EXPECT_TRUE(context.berechnungsliste.empty());
}

TEST_F(DependenciesTest, ZuordnungHoldsOneRecordPerToken) {
    input("A", 1);
    output("C", "A*A+1");
    ASSERT_EQ(BuildZuordnung(context), 1);
    // "A*A+1" names A twice, so there are two records, both with VarObj A and Zeiger C.
    EXPECT_EQ(store.objectCount(tables.Zuordnung), 2u);
    std::vector<ObjNr> users;
    store.forEachObjekt(tables.Zuordnung, [&](ObjNr nr, std::span<const std::byte>) {
        users.push_back(context.intOf(tables.Zuordnung, nr, "Zeiger"));
        EXPECT_EQ(context.intOf(tables.Zuordnung, nr, "VarObj"), byName("A"));
    });
    EXPECT_EQ(users, (std::vector<ObjNr>{byName("C"), byName("C")}));
}

TEST_F(DependenciesTest, TheReferenceCleaningKeepsTheLastOfEachVariable) {
    Berechnungsliste list{{4, -1}, {5, -1}, {0, -1}, {4, 0}, {6, 2}, {5, 1}};
    cleanAsTheRulesRead(list);
    EXPECT_EQ(list, (Berechnungsliste{{4, 0}, {6, 2}, {5, 1}}));
}

TEST_F(DependenciesTest, DebugLevel11DumpsTheZuordnung) {
    platform::testing::TempDir dir;
    context.settings.debugLevel = 11;
    context.settings.traceDirectory = dir.path();
    input("A", 1);
    output("C", "A+1");
    ASSERT_EQ(BuildZuordnung(context), 1);
    FormularBerechnen(context);
    // The dump holds a heading and one line per Zuordnung record, naming each variable and its
    // user together with their record numbers.
    const auto dump = platform::readLines(dir.path() / "vorx.$$4");
    ASSERT_TRUE(dump.ok());
    EXPECT_EQ(dump.value(), (Names{"Zuordnung-Klasse", "1. VarN:A. Obj:" + std::to_string(byName("A")) +
                                                           ". Abh. VarN:C. Obj:" + std::to_string(byName("C")) + "."}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "vorx.$$1"));
}

// --- The formula view over the record store ---

TEST_F(DependenciesTest, StoreViewReadsValuesListsAndAssignments) {
    const ObjNr a = input("A", 3);
    const ObjNr l = variable("L", 0, {}, 2, 2, 3, true);
    const ObjNr after = input("B", 100);
    const ObjNr owner = output("C", "A+L");
    store.InsertObjekt(tables.Zuordnung, {owner, a});
    store.InsertObjekt(tables.Zuordnung, {owner, l});
    StoreFormulaForm form(store, tables);

    // Only names assigned to the owner by a Zuordnung record are found. B exists but is not
    // assigned, and "A " with a trailing blank matches nothing.
    EXPECT_EQ(form.assignedVariable(owner, "L"), l);
    EXPECT_EQ(form.assignedVariable(owner, "B"), 0);
    EXPECT_EQ(form.assignedVariable(owner, "A "), 0);
    EXPECT_EQ(form.variableByShortName("B"), after);
    // L has three values of 2, so 6. A non-list gives its single value, 3.
    EXPECT_EQ(form.listSum(l), 6);
    EXPECT_EQ(form.listSum(a), 3);

    struct Case {
        ObjNr variable;
        int index;
        OperandValue::Found found;
    };
    const ObjNr noValue = variable("E", 0, {}, 0, 0, 0);
    const ObjNr shortList = variable("S", 0, {}, 1, 2, 1, true);
    // The cases are: a list index in range; a non-list at index 5, still Ok; a variable with no
    // value record; and a one-value list asked for index 7.
    for (const Case& c :
         {Case{l, 2, OperandValue::Found::Ok}, Case{a, 5, OperandValue::Found::Ok},
          Case{noValue, 0, OperandValue::Found::NoRecord}, Case{shortList, 7, OperandValue::Found::NoIndex}}) {
        EXPECT_EQ(form.operandValue(c.variable, c.index).found, c.found) << c.variable << " " << c.index;
    }
    // The record found for index 1 after S's only value is a later variable's.
    variable("T", 0, {}, 1, 2, 2, true);
    EXPECT_EQ(form.operandValue(shortList, 1).found, OperandValue::Found::OtherVariable);

    EXPECT_EQ(form.ownerTexts(owner).formel, "A+L");
    EXPECT_FALSE(form.hasConditions());
    const ObjNr formel = form.storeFormula("A+L", owner, 0, 2);
    ASSERT_NE(formel, 0);
    // The record number returned by storeFormula is written into the owner's FormelObj.
    EXPECT_EQ(context.intOf(tables.Variable, owner, "FormelObj"), formel);
}

TEST_F(DependenciesTest, StoreViewFollowsRenamesAndNewRecords) {
    const ObjNr a = input("A", 3);
    StoreFormulaForm form(store, tables);
    EXPECT_EQ(form.variableByShortName("A"), a);
    store.setText(tables.Variable, a, "Kurz", "Q");
    // The lookup sees the rename at once: the old name finds nothing and the new one finds the
    // record.
    EXPECT_EQ(form.variableByShortName("A"), 0);
    EXPECT_EQ(form.variableByShortName("Q"), a);
    const ObjNr b = input("B", 4);
    EXPECT_EQ(form.firstValueRecord(b), firstValue("B"));
}

TEST_F(DependenciesTest, ClearFormularFreesTheTokenTable) {
    // Uses the document-wide store, tables and tokens rather than the fixture's, and the
    // BuildZuordnung overload that takes no context.
    TestDocument document;
    FormelTokens& shared = formelTokens();
    RecordStore& documentStore = recordStore();
    FormTables& documentTables = formTables();
    ASSERT_EQ(KaldorKlasseNeuErzeug(documentStore, documentTables), 1);
    NewVariable a;
    a.Kurz = "A";
    InsertVariableObjekt(documentStore, documentTables.Variable, a);
    NewVariable c;
    c.Kurz = "C";
    c.Formel = "A+1";
    const ObjNr out = InsertVariableObjekt(documentStore, documentTables.Variable, c);
    documentStore.setInt(documentTables.Variable, out, "VarTyp", 2);
    ASSERT_EQ(BuildZuordnung(), 1);
    EXPECT_GT(shared.last(), -1);
    ClearFormular(documentStore, documentTables);
    // After ClearFormular the token table is empty again (last() is -1) and no Formel record is
    // left.
    EXPECT_EQ(shared.last(), -1);
    EXPECT_EQ(documentStore.objectCount(documentTables.Formel), 0u);
}

} // namespace
} // namespace host::testing
