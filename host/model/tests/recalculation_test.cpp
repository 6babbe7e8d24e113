// Tests of the calculation: values, missing operands, list values, events, conditions and branches.
#include "calculation_fixture.h"

#include "host/model/branches.h"
#include "host/model/conditions.h"

namespace host::testing {
namespace {

using Names = std::vector<std::string>;

// Fixture over the calculation fixture that adds helpers for writing condition and branch records
// directly into the store, plus a build step that compiles the form before any calculation runs.
class RecalculationTest : public CalculationTest {
protected:
    // Inserts one Bedingung record from the nine arguments in the given order. InsertObjekt takes
    // values by position, so the order and kinds here must match the table's attributes. Otherwise
    // the insert is refused and returns 0.
    ObjNr condition(const std::string& var1, int op1, const std::string& formel1, int verknupfen, int op2,
                    const std::string& formel2, const std::string& var2, const std::string& formel3,
                    const std::string& formel4) {
        return store.InsertObjekt(tables.Bedingung,
                                  {var1, op1, formel1, verknupfen, op2, formel2, var2, formel3, formel4});
    }

    // A branch with rows (selector value, value text).
    ObjNr branch(const std::string& selector, const std::string& target,
                 std::vector<std::pair<int, std::string>> rows) {
        // The record is first inserted with the selector, the target, ten integer zeros and ten
        // empty texts, so that the value count and kinds fit the Verzweigung schema. The loop
        // below then overwrites only the leading rows. Slots that are not given keep selector 0
        // and empty text.
        const ObjNr nr = store.InsertObjekt(tables.Verzweigung, {selector,
                                                                 target,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 0,
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string(),
                                                                 std::string()});
        // Row k of the vector goes to the 1-based attributes Wert1_(k+1) and Wert2_(k+1). For
        // example, the third pair {2, "20"} becomes Wert1_3 = 2 and Wert2_3 = "20".
        for (size_t k = 0; k < rows.size(); ++k) {
            store.setInt(tables.Verzweigung, nr, "Wert1_" + std::to_string(k + 1), rows[k].first);
            store.setText(tables.Verzweigung, nr, "Wert2_" + std::to_string(k + 1), rows[k].second);
        }
        return nr;
    }

    // ASSERT_EQ inside a helper only returns from the helper. A failed build is recorded, but the
    // calling test keeps running.
    void build() { ASSERT_EQ(BuildZuordnung(context), 1); }
};

// The third argument of input gives A status 0, so A has no value. C and D both depend on it,
// directly or through C. The calculation must leave both without value and show no message.
TEST_F(RecalculationTest, AnOperandWithoutValueLeavesItsDependantsWithoutValueAndSilent) {
    input("A", 1, 0);
    output("C", "A+1");
    output("D", "C*2");
    build();
    FormularBerechnen(context);
    EXPECT_EQ(status("C"), 0);
    EXPECT_EQ(status("D"), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The calculation prepares its formulas once per structure of the form: what changes in between must
// still be seen.
TEST_F(RecalculationTest, TheCalculationFollowsChangesOfTheForm) {
    // A = 2 gives C = 6, and then A = 5 gives C = 15 without a rebuild. Setting VarTyp to 0 makes
    // C an input, so A = 7 leaves C at 15. After the type is restored, D is added and the form is
    // rebuilt: C = 7*3 = 21 and D = 22. Deleting A's value record then leaves both without value
    // and silent.
    input("A", 2);
    output("C", "A*3");
    build();
    FormularBerechnen(context);
    EXPECT_EQ(value("C"), 6);
    setInput("A", 5);
    FormularBerechnen(context);
    EXPECT_EQ(value("C"), 15);
    // An output turned into an input is no longer computed.
    store.setInt(tables.Variable, byName("C"), "VarTyp", 0);
    setInput("A", 7);
    FormularBerechnen(context);
    EXPECT_EQ(value("C"), 15);
    store.setInt(tables.Variable, byName("C"), "VarTyp", 2);
    // A new variable and a new compile.
    output("D", "C+1");
    build();
    FormularBerechnen(context);
    EXPECT_EQ(value("C"), 21);
    EXPECT_EQ(value("D"), 22);
    // A value record deleted: its operand has no value any more.
    store.DeleteObjekt(tables.VarWert, firstValue("A"));
    FormularBerechnen(context);
    EXPECT_EQ(status("C"), 0);
    EXPECT_EQ(status("D"), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The formula 1/A with A = 0 fails. C starts with value 5 and status 2, and ends with status 0 but
// still holds 5. Exactly one message is shown.
TEST_F(RecalculationTest, AnEvaluationErrorIsShownAndLeavesTheOldValue) {
    input("A", 0);
    variable("C", 2, "1/A", 5, 2);
    build();
    FormularBerechnen(context);
    EXPECT_EQ(status("C"), 0);
    EXPECT_EQ(value("C"), 5);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(RecalculationTest, ListValuesAreComputedPerIndexAndNeverIntoAnotherVariable) {
    // L is a list with three value records. FindObjekt from 0 finds the first VarWert record with
    // each Index. L's records are made first, so these are L's, and they are set to 1, 2 and 3.
    variable("L", 0, {}, 0, 2, 3, true);
    for (int k = 0; k < 3; ++k) {
        const ObjNr r = store.FindObjekt(tables.VarWert, 0, "Index", k);
        store.setDouble(tables.VarWert, r, "Wert", k + 1);
    }
    // M claims four values but has only two records; the record after them belongs to N.
    const ObjNr m = variable("M", 2, "L*10", 0, 0, 2, true);
    // Raising Anzahl to 4 makes the count larger than M's two records. The calculation must still
    // write only the records whose VarObj is M.
    store.setInt(tables.Variable, m, "Anzahl", 4);
    variable("N", 0, {}, 99, 2);
    build();
    FormularBerechnen(context);
    std::vector<double> values;
    // The walk starts at M's first value record and stops at the first record owned by another
    // variable, here N's. So only M's own results are collected: 1*10 and 2*10.
    for (ObjNr r = firstValue("M"); r != 0 && context.intOf(tables.VarWert, r, "VarObj") == m;
         r = store.NextObjekt(tables.VarWert, r))
        values.push_back(context.doubleOf(tables.VarWert, r, "Wert"));
    EXPECT_EQ(values, (std::vector<double>{10, 20}));
    EXPECT_EQ(value("N"), 99);
    EXPECT_EQ(context.intOf(tables.VarWert, firstValue("N"), "VarObj"), byName("N"));
}

// C has one placement and T is a table variable (type 4 with a #TAB formula). After one
// calculation, only C's placement is repainted and only T is dispatched.
TEST_F(RecalculationTest, StoredValuesAreRepaintedAndTableVariablesDispatched) {
    input("A", 1);
    const ObjNr c = output("C", "A+1");
    const ObjNr placement = place(c);
    const ObjNr table = variable("T", 4, "#TAB.TXT 0 A 0", 0, 0);
    build();
    FormularBerechnen(context);
    EXPECT_EQ(display.repainted, (std::vector<ObjNr>{placement}));
    EXPECT_EQ(services.dispatched, (std::vector<ObjNr>{table}));
}

// One calculation raises events 1, 2 and 5 in that order. With one second-pass request pending, a
// second pass follows that raises 1 and 2 but not 5 again.
TEST_F(RecalculationTest, EventCommandsFramePassesAndFiveAsksForASecondPass) {
    input("A", 1);
    output("C", "A+1");
    build();
    FormularBerechnen(context);
    EXPECT_EQ(services.events, (std::vector<int>{1, 2, 5}));
    services.events.clear();
    services.secondPassRequests = 1;
    FormularBerechnen(context);
    EXPECT_EQ(services.events, (std::vector<int>{1, 2, 5, 1, 2}));
}

// --- Conditions ---

TEST_F(RecalculationTest, ConditionsAssignTheirTargets) {
    // One row per condition case. X is tested against "5" with operator 0, and optionally joined
    // by verknupfen to X < formel2. Formel3 is the then value and formel4 the else value, and both
    // target Y.
    struct Case {
        const char* name;
        double x;
        int xStatus;
        int verknupfen;
        const char* formel2;
        const char* formel3;
        const char* formel4;
        double y;      // expected value of Y (starts 50, status 2)
        int yStatus;   // expected status of Y
        bool reported; // Y in the changed list
    };
    // Worked cases: X = 7 holds, so Y = 1. X = 3 fails, so Y gets the else value 0. An empty else
    // leaves Y at 50, unreported. An empty then writes 0. UNBESETZT as the then value leaves Y's
    // value at 50 but sets its status to 0. With verknupfen 2 and formel2 UNBESETZT, an X without
    // value makes the condition hold.
    const Case cases[] = {
        {"holds", 7, 2, 0, "", "1", "0", 1, 2, true},
        {"does not hold", 3, 2, 0, "", "1", "0", 0, 2, true},
        {"tested without value", 7, 0, 0, "", "1", "0", 50, 2, false},
        {"or unset, X without value", 3, 0, 2, "UNBESETZT", "1", "0", 1, 2, true},
        {"or unset, X = 3", 3, 2, 2, "UNBESETZT", "1", "0", 0, 2, true},
        {"unset assigned", 7, 2, 0, "", "UNBESETZT", "0", 50, 0, true},
        {"else empty", 3, 2, 0, "", "1", "", 50, 2, false},
        {"then empty reads 0", 7, 2, 0, "", "", "", 0, 2, true},
        {"and: second fails", 7, 2, 1, "6", "1", "0", 0, 2, true},
        {"source variable", 7, 2, 0, "", "S", "0", 12, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called at the start of each case, before that case's variables are created.
        KaldorKlasseNeuErzeug(store, tables);
        input("X", c.x, c.xStatus);
        variable("Y", 2, "0", 50, 2);
        input("S", 12);
        // Op_2 2: X < F2
        condition("X", 0, "5", c.verknupfen, 2, c.formel2, "Y", c.formel3, c.formel4);
        build();
        std::vector<ObjNr> changed;
        // The return is 1 exactly when the target was put into changed, and 0 when the pass
        // changed nothing.
        EXPECT_EQ(FormelnAuswerten(context, changed), c.reported ? 1 : 0);
        EXPECT_EQ(value("Y"), c.y);
        EXPECT_EQ(status("Y"), c.yStatus);
        EXPECT_EQ(changed, c.reported ? std::vector<ObjNr>{byName("Y")} : std::vector<ObjNr>{});
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RecalculationTest, AConditionThatSetsAnInputRecomputesOnlyItsDependants) {
    input("X", 7);
    input("I", 1);
    input("J", 1);
    output("P", "I*10");
    output("Q", "J*10");
    condition("X", 0, "5", 0, 0, "", "I", "3", "");
    build();
    FormularBerechnen(context);
    EXPECT_EQ(value("I"), 3);
    EXPECT_EQ(value("P"), 30);
    // Q is computed once; changing J behind the calculation's back shows whether it ran again.
    setInput("J", 2);
    display.repainted.clear();
    const ObjNr q = place(byName("Q"));
    const ObjNr p = place(byName("P"));
    FormularBerechnen(context);
    EXPECT_EQ(std::count(display.repainted.begin(), display.repainted.end(), q), 1);
    // Q is repainted once in the pass. P is repainted twice, matching one extra recomputation
    // after the condition rewrote I.
    EXPECT_EQ(std::count(display.repainted.begin(), display.repainted.end(), p), 2);
}

// Both conditions hold for X = 7, so the later one's value 2 is what remains in Y. Y still appears
// only once in changed.
TEST_F(RecalculationTest, TwoConditionsOnOneTargetReportItOnce) {
    input("X", 7);
    variable("Y", 3, "0", 0, 2);
    condition("X", 0, "5", 0, 0, "", "Y", "1", "");
    condition("X", 0, "6", 0, 0, "", "Y", "2", "");
    build();
    std::vector<ObjNr> changed;
    EXPECT_EQ(FormelnAuswerten(context, changed), 1);
    EXPECT_EQ(value("Y"), 2);
    EXPECT_EQ(changed.size(), 1u);
}

// S = 4*2 = 8 after the build. Its stored value is then overwritten with 0. Y still receives 8, so
// S must be recomputed before the condition reads it as its then value.
TEST_F(RecalculationTest, AConditionSourceInTheListIsComputedFirst) {
    input("A", 4);
    output("S", "A*2");
    variable("Y", 3, "0", 0, 2);
    input("X", 7);
    condition("X", 0, "5", 0, 0, "", "Y", "S", "");
    build();
    setInput("S", 0);
    std::vector<ObjNr> changed;
    FormelnAuswerten(context, changed);
    EXPECT_EQ(value("Y"), 8);
}

// Each case has one faulty condition followed by a valid one that would set Z to 9. E is created
// with zero value records, which is what triggers the "Values for variable" message.
TEST_F(RecalculationTest, AConditionNamingNoVariableEndsThePass) {
    struct Case {
        const char* name;
        const char* var1;
        const char* formel1;
        const char* var2;
        const char* formel3;
        const char* message;
    };
    const Case cases[] = {
        {"target", "X", "5", "NOPE", "1", "Operating error.\nVariable NOPE not available!"},
        {"tested", "NOPE", "5", "Y", "1", "Operating error.\nVariable NOPE not available!"},
        {"value text neither number nor name", "X", "5", "Y", "1+2", "Operating error.\nVariable 1+2 not available!"},
        {"tested without value record", "E", "5", "Y", "1", "Operating error.\nValues for variable E not available!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaldorKlasseNeuErzeug(store, tables);
        messages.shown.clear();
        input("X", 7);
        variable("E", 0, {}, 0, 0, 0);
        variable("Y", 3, "0", 0, 2);
        variable("Z", 3, "0", 0, 2);
        condition(c.var1, 0, c.formel1, 0, 0, "", c.var2, c.formel3, "");
        condition("X", 0, "5", 0, 0, "", "Z", "9", "");
        build();
        std::vector<ObjNr> changed;
        // The faulty condition makes the pass return 0 with exactly that one message.
        EXPECT_EQ(FormelnAuswerten(context, changed), 0);
        EXPECT_EQ(errors(), (Names{c.message}));
        EXPECT_EQ(value("Z"), 0); // conditions after it are not evaluated
    }
}

// R is a series result (#RES) and T a table variable (#TAB), and all three conditions hold for X =
// 7. While a series runs, R is left at 0. T takes 4 and is recorded once as a list input (T, 0,
// 1).
TEST_F(RecalculationTest, ConditionsOnSeriesResultsAndTableTargets) {
    input("X", 7);
    variable("R", 4, "#RES.TXT -6 X 0", 0, 0);
    variable("T", 4, "#TAB.TXT -2 X 0", 0, 0);
    condition("X", 0, "5", 0, 0, "", "R", "3", "");
    condition("X", 0, "5", 0, 0, "", "R", "ZZ", "");
    condition("X", 0, "5", 0, 0, "", "T", "4", "");
    build();
    services.seriesRunning = true;
    std::vector<ObjNr> changed;
    EXPECT_EQ(FormelnAuswerten(context, changed), 1);
    EXPECT_EQ(value("R"), 0);
    EXPECT_EQ(value("T"), 4);
    EXPECT_EQ(services.listInputs, (std::vector<FakeCalculationServices::ListInput>{{byName("T"), 0, 1}}));
    services.seriesRunning = false;
    // With the series stopped, R ends at 3. The "ZZ" condition on R shows no message in either
    // run.
    FormelnAuswerten(context, changed);
    EXPECT_EQ(value("R"), 3);
    EXPECT_TRUE(messages.shown.empty());
}

// --- Branches ---

TEST_F(RecalculationTest, BranchesPickTheRowOfTheTruncatedSelector) {
    // The selector J is truncated to pick the row. 2.9 gives row 2, so Y = 20. -1.5 gives row -1,
    // so Y = -10. 0 hits the empty row 0 and Y keeps 50. 5 has no row: Before computes Y's own
    // formula A+1 = 7, while After keeps 50. 3 names S, so Y = 12.
    struct Case {
        const char* name;
        double selector;
        BranchRun run;
        double expected; // Y starts at 50; its own formula gives 7
    };
    const Case cases[] = {
        {"2.9 is row 2", 2.9, BranchRun::After, 20},
        {"-1.5 is row -1", -1.5, BranchRun::After, -10},
        {"empty row 0 skips", 0, BranchRun::After, 50},
        {"no row before computes the target", 5, BranchRun::Before, 7},
        {"no row after keeps it", 5, BranchRun::After, 50},
        {"a source value", 3, BranchRun::After, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaldorKlasseNeuErzeug(store, tables);
        input("J", c.selector);
        input("S", 12);
        input("A", 6);
        variable("Y", 2, "A+1", 50, 2);
        branch("J", "Y", {{1, "10"}, {0, ""}, {2, "20"}, {-1, "-10"}, {3, "S"}});
        build();
        // The return is 1 only when Y was assigned, which is whenever the expected value is not
        // the starting 50.
        EXPECT_EQ(VerzweigungenAuswerten(context, c.run), c.expected != 50 ? 1 : 0);
        EXPECT_EQ(value("Y"), c.expected);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// J = 9 matches no row, so K falls back to its own constant 2.5 and C = 2.5*2 = 5. With J = 1, row
// 1 gives K = 10 before the formulas run, so C = 20.
TEST_F(RecalculationTest, BranchesBeforeFeedTheCalculationAndAConstantFallsBack) {
    input("J", 9);
    variable("K", 3, "2.5", 0, 2);
    output("C", "K*2");
    branch("J", "K", {{1, "10"}});
    build();
    FormularBerechnen(context);
    EXPECT_EQ(value("K"), 2.5);
    EXPECT_EQ(value("C"), 5);
    setInput("J", 1);
    FormularBerechnen(context);
    EXPECT_EQ(value("C"), 20);
}

// The second branch names an unknown selector. The run returns 0 with one message, and the third
// branch never writes 6 into Y. T also stays 0.
TEST_F(RecalculationTest, BranchErrorsEndTheRun) {
    input("J", 1);
    variable("Y", 3, "0", 0, 2);
    variable("E", 0, {}, 0, 0, 0);
    variable("T", 4, "#TAB.TXT -1 J 0", 0, 2);
    branch("J", "T", {{1, "5"}});
    branch("NOPE", "Y", {{1, "5"}});
    branch("J", "Y", {{1, "6"}});
    build();
    EXPECT_EQ(VerzweigungenAuswerten(context, BranchRun::After), 0);
    EXPECT_EQ(errors(), (Names{"Error during branch.\nVariable NOPE not available!"}));
    EXPECT_EQ(value("Y"), 0);
    EXPECT_EQ(value("T"), 0);

    // Second scenario: the row's value text names E, which has zero value records. This gives the
    // "Value of variable" message instead.
    KaldorKlasseNeuErzeug(store, tables);
    messages.shown.clear();
    input("J", 1);
    variable("Y", 3, "0", 0, 2);
    variable("E", 0, {}, 0, 0, 0);
    branch("J", "Y", {{1, "E"}});
    build();
    EXPECT_EQ(VerzweigungenAuswerten(context, BranchRun::After), 0);
    EXPECT_EQ(errors(), (Names{"Error during branch.\nValue of variable E not available!"}));
}

} // namespace
} // namespace host::testing
