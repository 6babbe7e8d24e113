// The checks of the condition and branch editors, and saved records evaluated by the calculation.
#include "host/model/editor_checks.h"
#include "host/model/editor_records.h"

#include "calculation_fixture.h"

#include "host/model/dependencies.h"
#include "host/model/recalculation.h"

namespace host::testing {
namespace {

// "10,5" is a short name here, so a comma value equal to it is accepted while "10,6" is refused.
// The 15-character name is accepted, and one more character is refused.
const std::vector<std::string> kNames = {"X", "Y", "OUT", "10,5", "FILE", "A_LONG_NAME_15C"};

// This input passes every check, so each case below, by changing one field, makes that field's
// refusal the first one.
ConditionInput validCondition() {
    ConditionInput in;
    in.var1 = "X";
    in.op1 = 0;
    in.formel1 = "10.5";
    in.var2 = "Y";
    in.formel3 = "1";
    return in;
}

TEST(ConditionChecks, RefusalsComeInOrderWithTheirField) {
    using F = ConditionField;
    struct Case {
        const char* what;
        void (*change)(ConditionInput&);
        int message;
        F field;
    };
    // As the cases show, 219 marks an empty field and 225 a field whose content is refused. The
    // field reported is the first one failing in the editor's order.
    const Case cases[] = {
        {"no Wenn", [](ConditionInput& c) { c.var1.clear(); }, 219, F::Var1},
        {"unknown Wenn", [](ConditionInput& c) { c.var1 = "x"; }, 225, F::Var1},
        {"Wenn too long", [](ConditionInput& c) { c.var1 = "A_LONG_NAME_15CX"; }, 225, F::Var1},
        {"no operator", [](ConditionInput& c) { c.op1 = -1; }, 219, F::Op1},
        {"no value", [](ConditionInput& c) { c.formel1.clear(); }, 219, F::Formel1},
        {"self-comparison", [](ConditionInput& c) { c.formel1 = "X"; }, 225, F::Formel1},
        {"decimal comma", [](ConditionInput& c) { c.formel1 = "10,6"; }, 225, F::Formel1},
        {"name in other case", [](ConditionInput& c) { c.formel1 = "y"; }, 225, F::Formel1},
        {"a formula", [](ConditionInput& c) { c.formel1 = "Y+1"; }, 225, F::Formel1},
        {"unset as first value", [](ConditionInput& c) { c.formel1 = "UNBESETZT"; }, 225, F::Formel1},
        {"trailing blank", [](ConditionInput& c) { c.formel1 = "5 "; }, 225, F::Formel1},
        {"und without operator",
         [](ConditionInput& c) {
             c.verknupfen = 1;
             c.formel2 = "3";
         },
         219, F::Op2},
        {"oder without value",
         [](ConditionInput& c) {
             c.verknupfen = 2;
             c.op2 = 1;
         },
         219, F::Formel2},
        {"second self-comparison",
         [](ConditionInput& c) {
             c.verknupfen = 2;
             c.op2 = 1;
             c.formel2 = "X";
         },
         225, F::Formel2},
        {"no Dann", [](ConditionInput& c) { c.var2.clear(); }, 219, F::Var2},
        {"no Dann value", [](ConditionInput& c) { c.formel3.clear(); }, 219, F::Formel3},
        {"Dann formula", [](ConditionInput& c) { c.formel3 = "A+B"; }, 225, F::Formel3},
        {"Dann unknown name", [](ConditionInput& c) { c.formel3 = "a1"; }, 225, F::Formel3},
        {"Sonst formula",
         [](ConditionInput& c) {
             c.elseShown = true;
             c.formel4 = "2*X";
         },
         225, F::Formel4},
        {"file name with blank",
         [](ConditionInput& c) {
             c.seriesResultTarget = true;
             c.formel3 = "a b.erg";
         },
         225, F::Formel3},
    };
    for (const Case& c : cases) {
        ConditionInput in = validCondition();
        c.change(in);
        BedingungRecord record;
        const auto refusal = checkCondition(in, kNames, record);
        EXPECT_EQ(refusal.message, c.message) << c.what;
        EXPECT_EQ(refusal.field, c.field) << c.what;
    }
}

TEST(ConditionChecks, AcceptedInputsBecomeTheRecord) {
    BedingungRecord record;
    ConditionInput in = validCondition();
    // With Verknupfen 0 the second value is dropped and Op_2 is set to -1. With Sonst hidden the
    // fourth formula is dropped.
    in.formel2 = "stale";
    in.formel4 = "ignored while Sonst is hidden";
    ASSERT_TRUE(checkCondition(in, kNames, record).accepted());
    EXPECT_EQ(record.Formel_1, "10.5");
    EXPECT_EQ(record.Verknupfen, 0);
    EXPECT_EQ(record.Op_2, -1);
    EXPECT_EQ(record.Formel_2, "");
    EXPECT_EQ(record.Formel_4, "");

    // Accepted because "10,5" is a name in kNames, not a number.
    in.formel1 = "10,5"; // a short name of the form
    in.verknupfen = 2;
    in.op2 = 4;
    in.formel2 = "UNBESETZT";
    in.elseShown = true;
    in.formel3 = "UNBESETZT";
    in.formel4 = "-2.5e3";
    ASSERT_TRUE(checkCondition(in, kNames, record).accepted());
    EXPECT_EQ(record.Formel_2, "UNBESETZT");
    EXPECT_EQ(record.Formel_4, "-2.5e3");

    in.seriesResultTarget = true;
    in.formel3 = "tmp.erg";
    in.fileFormat = 0;
    ASSERT_TRUE(checkCondition(in, kNames, record).accepted());
    // For a series result target, the file format is appended to the file name after a blank.
    EXPECT_EQ(record.Formel_3, "tmp.erg 0");
}

TEST(BranchChecks, PairsEndAtTheFirstEmptyValueAndBadValuesAreRefused) {
    using F = BranchField;
    BranchInput in;
    in.var1 = "X";
    in.var2 = "Y";
    // Pairs end at the first empty value (pair 3), so pair 4 ("4", "kept out") is not stored and
    // reads as 0 and "".
    in.wert1 = {"1", "2", "", "4"};
    in.wert2 = {"10", "OUT", "", "kept out"};
    VerzweigungRecord record;
    ASSERT_TRUE(checkBranch(in, kNames, record).accepted());
    EXPECT_EQ(record.Wert1[1], 2);
    EXPECT_EQ(record.Wert2[1], "OUT");
    EXPECT_EQ(record.Wert1[3], 0);
    EXPECT_EQ(record.Wert2[3], "");

    struct Case {
        const char* what;
        void (*change)(BranchInput&);
        int message;
        F field;
        int pair;
    };
    // A pair of 0 marks a field outside the pairs; pairs count from 1. A branch value refuses the
    // exponent form that a condition's Sonst value accepts.
    const Case cases[] = {
        {"no Falls", [](BranchInput& b) { b.var1.clear(); }, 219, F::Var1, 0},
        {"Falls too long", [](BranchInput& b) { b.var1 = "A_LONG_NAME_15CX"; }, 225, F::Var1, 0},
        {"no first value", [](BranchInput& b) { b.wert1[0].clear(); }, 219, F::Wert1, 1},
        {"exponent", [](BranchInput& b) { b.wert1[0] = "1e3"; }, 225, F::Wert1, 1},
        {"no Dann", [](BranchInput& b) { b.var2.clear(); }, 219, F::Var2, 0},
        {"no first target", [](BranchInput& b) { b.wert2[0].clear(); }, 219, F::Wert2, 1},
        {"7a as value", [](BranchInput& b) { b.wert1[1] = "7a"; }, 225, F::Wert1, 2},
        {"7a as target value", [](BranchInput& b) { b.wert2[1] = "7a"; }, 225, F::Wert2, 2},
        {"missing target value", [](BranchInput& b) { b.wert2[1].clear(); }, 219, F::Wert2, 2},
    };
    for (const Case& c : cases) {
        // Each case changes a copy, so it starts from the accepted input.
        BranchInput changed = in;
        c.change(changed);
        const auto refusal = checkBranch(changed, kNames, record);
        EXPECT_EQ(refusal.message, c.message) << c.what;
        EXPECT_EQ(refusal.field, c.field) << c.what;
        EXPECT_EQ(refusal.pair, c.pair) << c.what;
    }
}

class SavedEditorRecordsTest : public CalculationTest {};

// What the editors accept runs in the calculation without a message.
TEST_F(SavedEditorRecordsTest, AcceptedRecordsRoundTripAndEvaluateSilently) {
    // Y has formula "0", so only the condition sets it, and Z = Y * 2 follows it.
    input("X", 7);
    input("S", 2);
    variable("Y", 2, "0", 0, 2);
    output("Z", "Y*2");
    ASSERT_EQ(BuildZuordnung(context), 1);
    const std::vector<std::string> names = {"X", "S", "Y", "Z"};

    ConditionInput in;
    in.var1 = "X";
    in.op1 = 0;
    in.formel1 = "5";
    in.var2 = "Y";
    in.formel3 = "1";
    in.elseShown = true;
    in.formel4 = "0";
    BedingungRecord condition;
    ASSERT_TRUE(checkCondition(in, names, condition).accepted());
    const ObjNr nr = appendCondition(store, tables, condition);
    ASSERT_NE(nr, 0);
    const auto conditions = readConditions(store, tables);
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].second.Formel_4, "0");
    // Op_1 0 is shown as ">".
    EXPECT_EQ(conditionLine(conditions[0].second), "X     >  5");

    BranchInput b;
    b.var1 = "S";
    b.var2 = "X";
    b.wert1 = {"1", "2"};
    b.wert2 = {"3", "9"};
    VerzweigungRecord branch;
    ASSERT_TRUE(checkBranch(b, names, branch).accepted());
    ASSERT_NE(appendBranch(store, tables, branch), 0);
    EXPECT_EQ(readBranches(store, tables)[0].second.Wert2[1], "9");
    EXPECT_EQ(branchLine(branch), "S     und X");

    FormularBerechnen(context);
    // S is 2, so the branch's second pair sets X to 9. X > 5 then sets Y to 1, so Z = 2.
    EXPECT_EQ(value("X"), 9);
    EXPECT_EQ(value("Y"), 1);
    EXPECT_EQ(value("Z"), 2);
    EXPECT_TRUE(messages.shown.empty());

    // With the Dann value unset, recalculation leaves Y with status 0 and shows no message.
    condition.Formel_3 = "UNBESETZT";
    ASSERT_TRUE(writeCondition(store, tables, nr, condition));
    FormularBerechnen(context);
    EXPECT_EQ(status("Y"), 0);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace host::testing
