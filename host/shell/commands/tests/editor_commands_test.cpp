// The Variables menu's editor commands on a running program: what the editors add marks the form and is
// calculated with, and the save question then asks for it.
#include "host/shell/commands/editor_commands.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/SOLVE_FORMULA.h"
#include "dialog_ids/VAR_BEDINGUNG.h"
#include "dialog_ids/VAR_VERZWEIGUNG.h"
#include "host/model/dependencies.h"
#include "host/model/form_builder.h"
#include "host/shell/commands/form_commands.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <functional>

namespace host {
namespace {

namespace branch_ids = dialog_ids::var_verzweigung;
namespace condition_ids = dialog_ids::var_bedingung;
namespace solve_ids = dialog_ids::solve_formula;
using common::MessageAnswer;
using common::testing::RecordingMessages;
using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::ScriptedDriver;

// Fixture: a started program in master mode whose new form Cond.dlp holds P = 7.5, N = 1 and M
// computed from the formula P*2. The formulas are compiled, and the change flag and the recorded
// messages are cleared, so each test sees only what its own command changes.
class EditorCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The editor dialogs are registered from the build directory before the program starts.
        // The ASSERT ends SetUp early if registration fails.
        ASSERT_TRUE(registerEditorDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(program.start({}, dir.path()));
        program.session.BenutzerModus = 0; // the editors are the master's
        // Creating the form must return 1. Without a form, the builder below would have no
        // document to write into.
        ASSERT_EQ(program.document.NeuesFormularAnlegen(
                      {.directory = dir.path().string(), .fileName = "Cond.dlp", .title = "Cond", .size = "EL.-A4"}),
                  1);
        FormDocument& form = program.document.document();
        // The builder works on the open document's own store and tables, so the variables it makes
        // are those the commands and the calculation later see.
        FormBuilder build{form.store, form.tables};
        const ObjNr p = build.variable({.Name = "Power", .Kurz = "P", .wert = 7.5});
        const ObjNr n = build.variable({.Name = "Number", .Kurz = "N", .wert = 1});
        const ObjNr m = build.variable({.Name = "Torque", .Kurz = "M", .Formel = "P*2"});
        // Each variable is placed at x 40, with a y taken from its object number, so distinct
        // numbers land on rows 30 apart (number 1 would sit at y 90).
        for (ObjNr v : {p, n, m})
            build.place(v, {.x = 40, .y = 60 + 30 * static_cast<int>(v)});
        // The formulas are compiled into the calculation's assignments. The result must be 1, or M
        // would not follow P and the expected values below would not hold.
        program.document.FormelnUebersetzt = BuildZuordnung(form.calculation);
        ASSERT_EQ(program.document.FormelnUebersetzt, 1);
        // Building the form is setup, not an edit. Clearing the flag and the messages lets the
        // tests require that only the editors mark the form.
        program.document.WerteGeaendert = 0;
        messages.clear();
    }
    void TearDown() override { program.shutDown(); }

    // Finds the variable by its short name, then the VarWert record whose VarObj points at it, and
    // returns that record's Wert.
    double wertOf(const char* kurz) {
        FormDocument& form = program.document.document();
        const ObjNr variable = form.store.FindObjekt(form.tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
        const ObjNr record = form.store.FindObjekt(form.tables.VarWert, 0, "VarObj", FieldValue(variable));
        double wert = 0;
        form.store.getDouble(form.tables.VarWert, record, "Wert", wert);
        return wert;
    }

    // Members are destroyed in reverse order, so the program shuts down before the recorder and
    // the temporary directory go away.
    platform::testing::TempDir dir;
    RecordingMessages messages;
    HostProgram program;
};

// A condition or a branch only added (mode "Neu") changes the form: the next calculation takes it and closing
// the form asks before it is lost.
TEST_F(EditorCommandsTest, AnAddedRecordMarksTheFormAndIsCalculated) {
    // One row per editor: the dialog resource it opens, a script that fills and saves one record,
    // the command that shows the dialog, and the variable and value the next calculation must
    // produce.
    struct Case {
        const char* name;
        const char* dialog;
        std::function<void(DialogDriver&)> add;
        int (*command)(HostProgram&, const platform::ui::Window*);
        const char* changed; // the variable the record sets in the calculation
        double wert;
    };
    const Case cases[] = {
        {"condition", "VAR_BEDINGUNG",
         [](DialogDriver& d) {
             // Condition: if P > 5 then M = 1, else M = 0.
             EXPECT_TRUE(d.selectText(condition_ids::kIf, "P"));
             EXPECT_TRUE(d.select(condition_ids::kOp1, 0)); // ">"
             EXPECT_TRUE(d.setText(condition_ids::kFormula1, "5"));
             EXPECT_TRUE(d.selectText(condition_ids::kThen, "M"));
             EXPECT_TRUE(d.setText(condition_ids::kFormula3, "1"));
             EXPECT_TRUE(d.setText(condition_ids::kFormula4, "0"));
             EXPECT_TRUE(d.click(condition_ids::kSave));
         },
         conditionEditorCommand, "M", 1}, // P = 7.5 > 5
        {"branch", "VAR_VERZWEIGUNG",
         [](DialogDriver& d) {
             // Branch on N: where N has the value 1, P is set to 6.
             EXPECT_TRUE(d.selectText(branch_ids::kBranchIf, "N"));
             EXPECT_TRUE(d.selectText(branch_ids::kBranchThen, "P"));
             EXPECT_TRUE(d.setText(branch_ids::kBranchValue1, "1"));
             EXPECT_TRUE(d.setText(branch_ids::kBranchTarget1, "6"));
             EXPECT_TRUE(d.click(branch_ids::kSave));
         },
         branchEditorCommand, "P", 6}, // N = 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag and the messages are reset per case, so one case's record cannot satisfy the
        // next case's checks.
        program.document.WerteGeaendert = 0;
        messages.clear();
        ScriptedDriver driver;
        // The script saves, then dismisses with IDCANCEL. The checks require the saved record to
        // stay even though the dialog was closed by cancel.
        driver.onDialog(c.dialog, [&](DialogDriver& d) {
            c.add(d);
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        EXPECT_EQ(c.command(program, nullptr), 1);
        EXPECT_EQ(program.document.WerteGeaendert, 1);
        EXPECT_EQ(wertOf(c.changed), c.wert) << "the form was calculated with it";

        // Answering Cancel makes the question return false, so the form stays open for the next
        // case.
        messages.answer = MessageAnswer::Cancel;
        EXPECT_FALSE(askToSaveChanges(program, nullptr, SaveQuestion::YesNoCancel));
        EXPECT_EQ(messages.boxes(), std::vector<std::string>{"The form Cond.dlp has been changed.\nDo you want to "
                                                             "save the changes to the form?"})
            << "the master's edit is asked for by the form's name";
    }
}

// Solving keeps every kind, so the form computes as before: the command says where the formulas went.
TEST_F(EditorCommandsTest, SolvingAFormulaSaysWhatItStored) {
    ScriptedDriver driver;
    // Picks the output line "M = P*2" to solve for P and confirms with OK.
    driver.onDialog("SOLVE_FORMULA", [](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(solve_ids::kOutputs, "M = P*2"));
        EXPECT_TRUE(d.click(platform::ui::IDOK));
    });
    EXPECT_EQ(solveFormulaCommand(program, nullptr), 1);
    FormDocument& form = program.document.document();
    // After solving, P carries the inverse formula M/2.
    EXPECT_EQ(form.calculation.textOf(form.tables.Variable,
                                      form.store.FindObjekt(form.tables.Variable, 0, "Kurz", FieldValue(std::string("P"))),
                                      "Formel"),
              "M/2");
    // M keeps 15 (7.5 × 2), so the form still computes the same values.
    EXPECT_EQ(wertOf("M"), 15);
    // Exactly one message box reports where the formula went.
    ASSERT_EQ(messages.boxes().size(), 1u);
    const std::string told = messages.boxes()[0];
    EXPECT_NE(told.find("P = M/2"), std::string::npos) << told;
    EXPECT_NE(told.find("switches it to an output and M to an input"), std::string::npos) << told;
}

} // namespace
} // namespace host
