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
#include "platform/ui/testing/template_check.h"

#include "host/shell/testing/editor_dialog_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using namespace platform::ui;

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

    ObjNr variable(const std::string& kurz, int varTyp, const std::string& formel = {}) {
        const ObjNr nr = InsertVariableObjekt(store, tables.Variable, {"Name " + kurz, kurz, "", formel});
        store.setInt(tables.Variable, nr, "VarTyp", varTyp);
        store.InsertObjekt(tables.VarWert, {0.0, 0, nr, 0});
        return nr;
    }

    RecordStore& store = document.store;
    FormTables& tables = document.tables;
    std::vector<DruckArt> printed;
    EditorRun run{store, tables, [this](const Window*, DruckArt art) { printed.push_back(art); }};
};

TEST_F(EditorDialogsTest, AConditionIsAddedEditedAndDeleted) {
    ScriptedDriver driver;
    driver.onDialog("VAR_BEDINGUNG", [this](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_FALSE(*dialog.isShown(885)) << "the file-format group shows for series results only";
        EXPECT_TRUE(d.click(880));
        EXPECT_TRUE(printed.empty()) << "no listing without conditions";
        EXPECT_TRUE(d.select(800, 2)); // "AB"; a text search would find "ab" first
        EXPECT_EQ(ComboEintragSuchen(dialog, 800, "AB"), 2);
        EXPECT_EQ(ComboEintragSuchen(dialog, 800, "Ab"), -1);
        EXPECT_TRUE(d.select(805, 1));
        EXPECT_TRUE(d.setText(810, "10.5"));
        EXPECT_TRUE(d.select(815, 2));
        EXPECT_TRUE(d.select(820, 4));
        EXPECT_TRUE(d.select(825, 0));
        EXPECT_TRUE(d.selectText(830, "Y"));
        EXPECT_TRUE(*dialog.isShown(845)) << "an output target has a Sonst part";
        EXPECT_EQ(*dialog.text(835), "0") << "its formula is offered";
        EXPECT_EQ(*dialog.text(840), "Y");
        EXPECT_TRUE(d.setText(835, "1"));
        EXPECT_TRUE(d.setText(845, "X"));
        keepCapture(d, "VAR_BEDINGUNG.png");
        EXPECT_TRUE(d.click(604));
        EXPECT_FALSE(run.DialogGeaendert) << "a new condition does not mark the form";
        EXPECT_EQ(*dialog.count(865), 1);
        EXPECT_EQ(*dialog.itemText(865, 0), "AB    >= 10.5");

        EXPECT_TRUE(d.click(855));
        EXPECT_TRUE(d.select(865, 0));
        EXPECT_EQ(*dialog.text(800), "AB");
        EXPECT_EQ(*dialog.currentSelection(820), 4);
        EXPECT_EQ(*dialog.text(825), "UNBESETZT");
        EXPECT_EQ(*dialog.text(835), "1");
        EXPECT_EQ(*dialog.text(845), "X");
        EXPECT_TRUE(d.setText(810, "ab"));
        EXPECT_TRUE(d.click(604));
        EXPECT_TRUE(run.DialogGeaendert);
        EXPECT_EQ(*dialog.text(810), "") << "an edit empties the fields";
        EXPECT_TRUE(d.click(880));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(runConditionEditor(run, nullptr), 0);
    EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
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

    run.DialogGeaendert = false;
    ScriptedDriver deleting;
    deleting.onDialog("VAR_BEDINGUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(860));
        EXPECT_TRUE(d.select(865, 0));
        EXPECT_EQ(*d.dialog().count(865), 0);
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runConditionEditor(run, nullptr);
    EXPECT_TRUE(deleting.failures().empty());
    EXPECT_TRUE(readConditions(store, tables).empty());
    EXPECT_TRUE(run.DialogGeaendert);
    ASSERT_EQ(messages.boxes(), std::vector<std::string>{"Are you sure!"});
}

TEST_F(EditorDialogsTest, ASeriesResultTargetStoresItsFileAndFormat) {
    ScriptedDriver driver;
    driver.onDialog("VAR_BEDINGUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(800, "X"));
        EXPECT_TRUE(d.setText(810, "3"));
        EXPECT_TRUE(d.selectText(830, "S"));
        EXPECT_TRUE(*d.dialog().isShown(885));
        EXPECT_FALSE(*d.dialog().isShown(845));
        EXPECT_EQ(*d.dialog().text(835), "tmp.erg");
        EXPECT_TRUE(d.check(890, true));
        EXPECT_TRUE(d.click(604));
        EXPECT_TRUE(d.click(855));
        EXPECT_TRUE(d.select(865, 0));
        EXPECT_EQ(*d.dialog().text(835), "tmp.erg");
        EXPECT_TRUE(*d.dialog().isChecked(890));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runConditionEditor(run, nullptr);
    EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
    ASSERT_EQ(readConditions(store, tables).size(), 1u);
    EXPECT_EQ(readConditions(store, tables)[0].second.Formel_3, "tmp.erg 0");
}

// Bad input: the message, the focus on the field, nothing stored.
TEST_F(EditorDialogsTest, BadConditionInputIsRefusedAtItsField) {
    struct Case {
        int field;
        const char* text;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {810, "10,5", "Invalid border value", 810},    {810, "X", "Invalid border value", 810},
        {810, "", "Input is not complete!", 810},      {835, "A+B", "Invalid border value", 835},
        {800, "UNKNOWN", "Invalid border value", 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        ScriptedDriver driver;
        driver.onDialog("VAR_BEDINGUNG", [&c](DialogDriver& d) {
            EXPECT_TRUE(d.setText(800, "X"));
            EXPECT_TRUE(d.setText(810, "5"));
            EXPECT_TRUE(d.setText(830, "X"));
            EXPECT_TRUE(d.setText(835, "2"));
            EXPECT_TRUE(d.setText(c.field, c.text));
            EXPECT_TRUE(d.click(604));
            EXPECT_EQ(d.dialog().focusedControl(), c.focus);
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        runConditionEditor(run, nullptr);
        EXPECT_TRUE(driver.failures().empty());
        EXPECT_EQ(messages.errors(), std::vector<std::string>{c.message});
        EXPECT_TRUE(readConditions(store, tables).empty());
    }
    messages.clear();
    ScriptedDriver editing;
    editing.onDialog("VAR_BEDINGUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(855));
        EXPECT_TRUE(d.setText(800, "X"));
        EXPECT_TRUE(d.setText(810, "5"));
        EXPECT_TRUE(d.setText(830, "X"));
        EXPECT_TRUE(d.setText(835, "2"));
        EXPECT_TRUE(d.click(604));
        EXPECT_TRUE(d.click(860));
        EXPECT_TRUE(d.click(604));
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
        EXPECT_EQ(ComboEintragSuchen(dialog, 900, "Y"), -1) << "outputs are no selectors";
        EXPECT_TRUE(d.selectText(900, "X"));
        EXPECT_TRUE(d.selectText(905, "ab"));
        EXPECT_TRUE(d.setText(910, "1"));
        EXPECT_TRUE(d.setText(911, "2.5"));
        EXPECT_TRUE(d.setText(912, "7a"));
        EXPECT_TRUE(d.setText(913, "AB"));
        EXPECT_TRUE(d.click(604));
        EXPECT_EQ(dialog.focusedControl(), 912);
        EXPECT_TRUE(d.setText(912, "2"));
        EXPECT_TRUE(d.setText(916, "4")); // after the gap of pair 3: not stored
        EXPECT_TRUE(d.setText(917, "X"));
        keepCapture(d, "VAR_VERZWEIGUNG.png");
        EXPECT_TRUE(d.click(604));
        EXPECT_FALSE(run.DialogGeaendert);
        EXPECT_EQ(*dialog.itemText(945, 0), "X     und ab");
        EXPECT_TRUE(d.click(935));
        EXPECT_TRUE(d.select(945, 0));
        EXPECT_EQ(*dialog.text(912), "2");
        EXPECT_EQ(*dialog.text(914), "") << "an unused pair shows no value";
        EXPECT_TRUE(d.setText(911, "Y"));
        EXPECT_TRUE(d.click(604));
        EXPECT_TRUE(run.DialogGeaendert);
        EXPECT_TRUE(d.click(880));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    runBranchEditor(run, nullptr);
    EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Invalid border value"});
    EXPECT_EQ(printed, std::vector<DruckArt>{DruckArt::Branches});
    const auto stored = readBranches(store, tables);
    ASSERT_EQ(stored.size(), 1u);
    const VerzweigungRecord& r = stored[0].second;
    EXPECT_EQ(r.Var_1, "X");
    EXPECT_EQ(r.Var_2, "ab");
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
    variable("OUT", 2, "X*AB+SINH(ab)");
    ASSERT_EQ(BuildZuordnung(context), 1);
    ScriptedDriver driver;
    driver.onDialog("SOLVE_FORMULA", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen()) << "OK needs a chosen output";
        EXPECT_TRUE(d.selectText(950, "OUT = X*AB+SINH(ab)"));
        EXPECT_EQ(*d.dialog().count(951), 3);
        EXPECT_EQ(*d.dialog().itemText(951, 0), "X = (OUT-SINH(ab))/AB");
        EXPECT_EQ(*d.dialog().itemText(951, 1), "ab: Function cannot b reversed");
        keepCapture(d, "SOLVE_FORMULA.png");
        EXPECT_TRUE(d.click(IDOK));
    });
    const ObjNr chosen = chooseOutputToSolve(context, nullptr);
    EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
    EXPECT_EQ(chosen, store.FindObjekt(tables.Variable, 0, "Kurz", std::string("OUT")));
}

TEST(EditorTemplates, TheEditorTemplatesHoldTheIdsTheirCodeUses) {
    platform::ui::testing::testApplication();
    platform::ui::testing::expectTemplatesServeProgram(editorDialogs());
}

} // namespace
} // namespace host
