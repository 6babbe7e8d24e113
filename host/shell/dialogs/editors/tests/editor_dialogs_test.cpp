// The condition and branch editors and the formula solver's choice through the scripted driver.
#include "host/shell/dialogs/editors/editor_dialogs.h"

#include "common/testing/recording_messages.h"
#include "host/model/calculation_context.h"
#include "host/model/dependencies.h"
#include "host/model/editor_records.h"
#include "host/model/formula_tokens.h"
#include "host/shell/dialogs/editors/solve_formula_dialog.h"
#include "platform/base/string_table.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include "dialog_ids/SOLVE_FORMULA.h"
#include "dialog_ids/VAR_BEDINGUNG.h"
#include "dialog_ids/VAR_VERZWEIGUNG.h"
#include "host/shell/testing/editor_dialog_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

namespace branch_ids = dialog_ids::var_verzweigung;
namespace condition_ids = dialog_ids::var_bedingung;
namespace solve_ids = dialog_ids::solve_formula;
using namespace platform::ui;

// The fixture variables are X, ab and AB (VarTyp 1), the output Y with formula "0" and the series
// result S; "ab" and "AB" differ only in case to test byte-exact combo searches.
class EditorDialogsTest : public host::testing::EditorDialogFixture {
protected:
    void SetUp() override {
        EditorDialogFixture::SetUp();
        variable("X", 1);
        variable("ab", 1);
        variable("AB", 1);
        variable("Y", 2, "0");
        variable("S", 4, "#serie.dat -6");
    }

    // Adds a Variable record named "Name <kurz>" with the given VarTyp and formula, plus a VarWert
    // record that points at it; returns the variable's record number.
    ObjNr variable(const std::string& kurz, int varTyp, const std::string& formel = {}) {
        const ObjNr nr = InsertVariableObjekt(store, tables.Variable, {"Name " + kurz, kurz, "", formel});
        store.setInt(tables.Variable, nr, "VarTyp", varTyp);
        store.InsertObjekt(tables.VarWert, {0.0, 0, nr, 0});
        return nr;
    }

    RecordStore& store = document.store;
    FormTables& tables = document.tables;
    std::vector<DruckArt> printed;
    // Print only records the listing kind, so the tests can check whether a listing was asked for
    // and which one.
    EditorRun run{store, tables, [this](const Window*, DruckArt art) { printed.push_back(art); }};
};

TEST_F(EditorDialogsTest, AConditionIsAddedEditedAndDeleted) {
    ScriptedDriver driver;
    driver.onDialog("VAR_BEDINGUNG", [this](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_FALSE(*dialog.isShown(condition_ids::kFormatProgram))
            << "the file-format group shows for series results only";
        // With no records in the list, Print does not call run.print at all.
        EXPECT_TRUE(d.click(condition_ids::kPrint));
        EXPECT_TRUE(printed.empty()) << "no listing without conditions";
        // The If combo holds X, ab and AB in record order, so index 2 is AB.
        EXPECT_TRUE(d.select(condition_ids::kIf, 2)); // "AB"; a text search would find "ab" first
        EXPECT_EQ(ComboEintragSuchen(dialog, condition_ids::kIf, "AB"), 2);
        // "Ab" matches no entry, because the search compares byte for byte and does not ignore
        // case.
        EXPECT_EQ(ComboEintragSuchen(dialog, condition_ids::kIf, "Ab"), -1);
        EXPECT_TRUE(d.select(condition_ids::kOp1, 1));
        EXPECT_TRUE(d.setText(condition_ids::kFormula1, "10.5"));
        EXPECT_TRUE(d.select(condition_ids::kLink, 2));
        EXPECT_TRUE(d.select(condition_ids::kOp2, 4));
        EXPECT_TRUE(d.select(condition_ids::kFormula2, 0));
        EXPECT_TRUE(d.selectText(condition_ids::kThen, "Y"));
        // Choosing the output Y as the Then target shows the Sonst field, offers Y's formula "0"
        // in kFormula3 and puts Y into kElseName.
        EXPECT_TRUE(*dialog.isShown(condition_ids::kFormula4)) << "an output target has a Sonst part";
        EXPECT_EQ(*dialog.text(condition_ids::kFormula3), "0") << "its formula is offered";
        EXPECT_EQ(*dialog.text(condition_ids::kElseName), "Y");
        EXPECT_TRUE(d.setText(condition_ids::kFormula3, "1"));
        EXPECT_TRUE(d.setText(condition_ids::kFormula4, "X"));
        keepCapture(d, "VAR_BEDINGUNG.png");
        // The editor starts in mode new, so Save appends a record and marks the form as changed.
        EXPECT_TRUE(d.click(condition_ids::kSave));
        EXPECT_TRUE(run.DialogGeaendert) << "a new condition marks the form";
        run.DialogGeaendert = false;
        EXPECT_EQ(*dialog.count(condition_ids::kList), 1);
        // The If variable is padded to six characters before the operator: "AB" plus four spaces,
        // then ">= 10.5" for operator index 1.
        EXPECT_EQ(*dialog.itemText(condition_ids::kList, 0), "AB    >= 10.5");

        EXPECT_TRUE(d.click(condition_ids::kEdit));
        EXPECT_TRUE(d.select(condition_ids::kList, 0));
        EXPECT_EQ(*dialog.text(condition_ids::kIf), "AB");
        EXPECT_EQ(*dialog.currentSelection(condition_ids::kOp2), 4);
        // Index 0 of kFormula2 was saved as the text "UNBESETZT" and is shown again as that text.
        EXPECT_EQ(*dialog.text(condition_ids::kFormula2), "UNBESETZT");
        EXPECT_EQ(*dialog.text(condition_ids::kFormula3), "1");
        EXPECT_EQ(*dialog.text(condition_ids::kFormula4), "X");
        EXPECT_TRUE(d.setText(condition_ids::kFormula1, "ab"));
        EXPECT_TRUE(d.click(condition_ids::kSave));
        EXPECT_TRUE(run.DialogGeaendert);
        // A successful edit writes the record back, empties the fields and clears the list
        // selection.
        EXPECT_EQ(*dialog.text(condition_ids::kFormula1), "") << "an edit empties the fields";
        // The list now holds a record, so Print asks for exactly one Conditions listing.
        EXPECT_TRUE(d.click(condition_ids::kPrint));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    // The editor ends with 0 when it is cancelled.
    EXPECT_EQ(runConditionEditor(run, nullptr), 0);
    EXPECT_EQ(printed, std::vector<DruckArt>{DruckArt::Conditions});
    const auto stored = readConditions(store, tables);
    ASSERT_EQ(stored.size(), 1u);
    const BedingungRecord& r = stored[0].second;
    EXPECT_EQ(r.Var_1, "AB");
    EXPECT_EQ(r.Op_1, 1);
    EXPECT_EQ(r.Formel_1, "ab");
    EXPECT_EQ(r.Verknupfen, 2);
    EXPECT_EQ(r.Op_2, 4);
    EXPECT_EQ(r.Formel_2, "UNBESETZT");
    EXPECT_EQ(r.Var_2, "Y");
    EXPECT_EQ(r.Formel_3, "1");
    EXPECT_EQ(r.Formel_4, "X");
    EXPECT_TRUE(messages.shown.empty());

    // Reset so that the check below proves the deletion itself marks the form.
    run.DialogGeaendert = false;
    ScriptedDriver deleting;
    deleting.onDialog("VAR_BEDINGUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(condition_ids::kDelete));
        // In delete mode, choosing a line asks "Are you sure!"; after that confirmation the record
        // is erased and its line removed.
        EXPECT_TRUE(d.select(condition_ids::kList, 0));
        EXPECT_EQ(*d.dialog().count(condition_ids::kList), 0);
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runConditionEditor(run, nullptr);
    EXPECT_TRUE(readConditions(store, tables).empty());
    EXPECT_TRUE(run.DialogGeaendert);
    ASSERT_EQ(messages.boxes(), std::vector<std::string>{"Are you sure!"});
}

TEST_F(EditorDialogsTest, ASeriesResultTargetStoresItsFileAndFormat) {
    ScriptedDriver driver;
    driver.onDialog("VAR_BEDINGUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(condition_ids::kIf, "X"));
        EXPECT_TRUE(d.setText(condition_ids::kFormula1, "3"));
        // Choosing the series result S shows the file-format group, hides the Sonst field and
        // offers "tmp.erg" as the result file.
        EXPECT_TRUE(d.selectText(condition_ids::kThen, "S"));
        EXPECT_TRUE(*d.dialog().isShown(condition_ids::kFormatProgram));
        EXPECT_FALSE(*d.dialog().isShown(condition_ids::kFormula4));
        EXPECT_EQ(*d.dialog().text(condition_ids::kFormula3), "tmp.erg");
        EXPECT_TRUE(d.check(condition_ids::kFormatVellum, true));
        EXPECT_TRUE(d.click(condition_ids::kSave));
        EXPECT_TRUE(d.click(condition_ids::kEdit));
        EXPECT_TRUE(d.select(condition_ids::kList, 0));
        EXPECT_EQ(*d.dialog().text(condition_ids::kFormula3), "tmp.erg");
        EXPECT_TRUE(*d.dialog().isChecked(condition_ids::kFormatVellum));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runConditionEditor(run, nullptr);
    ASSERT_EQ(readConditions(store, tables).size(), 1u);
    // The file name is stored followed by a format number, here "tmp.erg 0" with the Vellum box
    // checked; editing shows the name alone and the box checked again.
    EXPECT_EQ(readConditions(store, tables)[0].second.Formel_3, "tmp.erg 0");
}

// Bad input: the message, the focus on the field, nothing stored.
TEST_F(EditorDialogsTest, BadConditionInputIsRefusedAtItsField) {
    // Each case starts from valid input, spoils one field, and expects one error message, the
    // focus on that field and no stored record.
    struct Case {
        int field;
        const char* text;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {condition_ids::kFormula1, "10,5", "Invalid border value", condition_ids::kFormula1},
        {condition_ids::kFormula1, "X", "Invalid border value", condition_ids::kFormula1},
        {condition_ids::kFormula1, "", "Input is not complete!", condition_ids::kFormula1},
        {condition_ids::kFormula3, "A+B", "Invalid border value", condition_ids::kFormula3},
        {condition_ids::kIf, "UNKNOWN", "Invalid border value", condition_ids::kIf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        ScriptedDriver driver;
        driver.onDialog("VAR_BEDINGUNG", [&c](DialogDriver& d) {
            // setText on the combos types into their edit part, which also covers a name that is
            // not in the list, such as "UNKNOWN".
            EXPECT_TRUE(d.setText(condition_ids::kIf, "X"));
            EXPECT_TRUE(d.setText(condition_ids::kFormula1, "5"));
            EXPECT_TRUE(d.setText(condition_ids::kThen, "X"));
            EXPECT_TRUE(d.setText(condition_ids::kFormula3, "2"));
            EXPECT_TRUE(d.setText(c.field, c.text));
            EXPECT_TRUE(d.click(condition_ids::kSave));
            EXPECT_EQ(d.dialog().focusedControl(), c.focus);
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        runConditionEditor(run, nullptr);
        EXPECT_EQ(messages.errors(), std::vector<std::string>{c.message});
        EXPECT_TRUE(readConditions(store, tables).empty());
    }
    // Save in edit mode without a selected line, and Save in delete mode, are both refused with
    // "Invalid option!" and change nothing.
    messages.clear();
    ScriptedDriver editing;
    editing.onDialog("VAR_BEDINGUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(condition_ids::kEdit));
        EXPECT_TRUE(d.setText(condition_ids::kIf, "X"));
        EXPECT_TRUE(d.setText(condition_ids::kFormula1, "5"));
        EXPECT_TRUE(d.setText(condition_ids::kThen, "X"));
        EXPECT_TRUE(d.setText(condition_ids::kFormula3, "2"));
        EXPECT_TRUE(d.click(condition_ids::kSave));
        EXPECT_TRUE(d.click(condition_ids::kDelete));
        EXPECT_TRUE(d.click(condition_ids::kSave));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runConditionEditor(run, nullptr);
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"Invalid option!", "Invalid option!"}));
    EXPECT_FALSE(run.DialogGeaendert);
}

TEST_F(EditorDialogsTest, ABranchIsAddedEditedAndRefusesBadValues) {
    ScriptedDriver driver;
    driver.onDialog("VAR_VERZWEIGUNG", [this](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        // The output Y is not offered as a branch selector.
        EXPECT_EQ(ComboEintragSuchen(dialog, branch_ids::kBranchIf, "Y"), -1) << "outputs are no selectors";
        EXPECT_TRUE(d.selectText(branch_ids::kBranchIf, "X"));
        EXPECT_TRUE(d.selectText(branch_ids::kBranchThen, "ab"));
        EXPECT_TRUE(d.setText(branch_ids::kBranchValue1, "1"));
        EXPECT_TRUE(d.setText(branch_ids::kBranchTarget1, "2.5"));
        // "7a" is no number, so Save refuses it at kBranchValue2 and stores nothing; the second
        // Save stores the branch.
        EXPECT_TRUE(d.setText(branch_ids::kBranchValue2, "7a"));
        EXPECT_TRUE(d.setText(branch_ids::kBranchTarget2, "AB"));
        EXPECT_TRUE(d.click(branch_ids::kSave));
        EXPECT_EQ(dialog.focusedControl(), branch_ids::kBranchValue2);
        EXPECT_TRUE(d.setText(branch_ids::kBranchValue2, "2"));
        // Pair 3 stays empty, so pair 4 after that gap is not stored: Wert1[3] reads back 0 and
        // Wert2[3] reads back "".
        EXPECT_TRUE(d.setText(branch_ids::kBranchValue4, "4")); // after the gap of pair 3: not stored
        EXPECT_TRUE(d.setText(branch_ids::kBranchTarget4, "X"));
        keepCapture(d, "VAR_VERZWEIGUNG.png");
        EXPECT_TRUE(d.click(branch_ids::kSave));
        EXPECT_TRUE(run.DialogGeaendert) << "a new branch marks the form";
        run.DialogGeaendert = false;
        // The selector is padded to six characters, followed by "und" and the Then variable: "X"
        // plus five spaces, then "und ab".
        EXPECT_EQ(*dialog.itemText(branch_ids::kBranchList, 0), "X     und ab");
        EXPECT_TRUE(d.click(branch_ids::kBranchEdit));
        EXPECT_TRUE(d.select(branch_ids::kBranchList, 0));
        EXPECT_EQ(*dialog.text(branch_ids::kBranchValue2), "2");
        EXPECT_EQ(*dialog.text(branch_ids::kBranchValue3), "") << "an unused pair shows no value";
        EXPECT_TRUE(d.setText(branch_ids::kBranchTarget1, "Y"));
        EXPECT_TRUE(d.click(branch_ids::kSave));
        EXPECT_TRUE(run.DialogGeaendert);
        EXPECT_TRUE(d.click(branch_ids::kPrint));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runBranchEditor(run, nullptr);
    // Only the refusal of "7a" produced an error over the whole run.
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Invalid border value"});
    EXPECT_EQ(printed, std::vector<DruckArt>{DruckArt::Branches});
    const auto stored = readBranches(store, tables);
    ASSERT_EQ(stored.size(), 1u);
    const VerzweigungRecord& r = stored[0].second;
    EXPECT_EQ(r.Var_1, "X");
    EXPECT_EQ(r.Var_2, "ab");
    // Wert1 holds the numeric values of the pairs and Wert2 their targets; the edit replaced
    // target 1 "2.5" with "Y".
    EXPECT_EQ(r.Wert1[0], 1);
    EXPECT_EQ(r.Wert2[0], "Y");
    EXPECT_EQ(r.Wert1[1], 2);
    EXPECT_EQ(r.Wert2[1], "AB");
    EXPECT_EQ(r.Wert1[3], 0);
    EXPECT_EQ(r.Wert2[3], "");
}

TEST_F(EditorDialogsTest, TheSolverShowsWhatEachInputBecomes) {
    FormelTokens tokens;
    CalculationContext context(store, tables, tokens);
    // OUT is an output whose formula uses all three inputs; BuildZuordnung must return 1 before
    // the solver can list it.
    variable("OUT", 2, "X*AB+SINH(ab)");
    ASSERT_EQ(BuildZuordnung(context), 1);
    ScriptedDriver driver;
    driver.onDialog("SOLVE_FORMULA", [](DialogDriver& d) {
        // OK with no output chosen keeps the dialog open.
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen()) << "OK needs a chosen output";
        EXPECT_TRUE(d.selectText(solve_ids::kOutputs, "OUT = X*AB+SINH(ab)"));
        // There is one preview line per input: X is solved for OUT, while ab occurs only inside
        // SINH and gets the error text.
        EXPECT_EQ(*d.dialog().count(solve_ids::kPreview), 3);
        EXPECT_EQ(*d.dialog().itemText(solve_ids::kPreview, 0), "X = (OUT-SINH(ab))/AB");
        EXPECT_EQ(*d.dialog().itemText(solve_ids::kPreview, 1), "ab: Function cannot b reversed");
        keepCapture(d, "SOLVE_FORMULA.png");
        EXPECT_TRUE(d.click(IDOK));
    });
    const ObjNr chosen = chooseOutputToSolve(context, nullptr);
    // OK returns the record number of the chosen output OUT.
    EXPECT_EQ(chosen, store.FindObjekt(tables.Variable, 0, "Kurz", std::string("OUT")));
}

} // namespace
} // namespace host
