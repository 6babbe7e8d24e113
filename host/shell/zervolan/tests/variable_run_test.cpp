// ZERVOLAN in master mode: a variable defined through the Variables menu, edited into a list of three, saved,
// and found as it was left when the form is read again.
#include "common/testing/recording_messages.h"
#include "dialog_ids/D_DEFINI.h"
#include "dialog_ids/D_VEDIT.h"
#include "dialog_ids/V_IZUR.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace define_ids = dialog_ids::d_defini;
namespace edit_ids = dialog_ids::d_vedit;
namespace list_ids = dialog_ids::v_izur;
using platform::ui::testing::scriptLine;

// Fixture for the variable run. It registers the variable dialogs and writes VARS.DLP with one
// placed variable, P = 7.5 kW, which the new variable's formula refers to.
class VariableRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"variables.dlg"});
        writeForm("VARS.DLP", "Variables", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            form.place(p, {.x = 40, .y = 60});
        });
    }
};

// The main-window menu steps come first, then the answers for each dialog in the order the dialogs
// open. D_DEFINI defines Speed, V_IZUR selects entry 1 and opens it for editing, D_VEDIT sets the
// formula "&3", and the overview is closed.
TEST_F(VariableRun, DefineEditIntoAListSaveAndReopen) {
    const fs::path after = dir / "after.png";
    const std::string script =
        "window main\n" + scriptLine("menu", command::kDefineVariables) + scriptLine("menu", command::kEditVariables) +
        scriptLine("menu", command::kVariablesOverview) + scriptLine("menu", command::kSave) + "capture " +
        after.string() +
        "\n"
        "close\n"
        "dialog D_DEFINI\n" +
        scriptLine("text", define_ids::kDefName, "Speed") + scriptLine("text", define_ids::kDefKurz, "n") +
        scriptLine("text", define_ids::kDefEinheit, "1/min") + scriptLine("text", define_ids::kDefFormel, "P*2") +
        scriptLine("click", define_ids::kEnd) + "dialog V_IZUR\n" + scriptLine("select", list_ids::kList, "1") +
        scriptLine("click", list_ids::kListEdit) + scriptLine("click", list_ids::kListEnd) + "dialog D_VEDIT\n" +
        scriptLine("text", edit_ids::kEditFormel, "&3") +
        "click 1\n"
        "dialog D_V_UBERSICHT\n"
        "click 1\n";
    // The run must log in as the test master and end with exit code 0.
    EXPECT_EQ(testing::runZervolan(dir.path(), {"VARS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    const std::string log = read("ui.log");
    // The capture is taken after Save in the script, so its file shows that the script got past
    // saving.
    ASSERT_TRUE(fs::exists(after));
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
        fs::copy_file(after, fs::path(keep) / "variables-after-edit.png", fs::copy_options::overwrite_existing);

    // Reading the saved file in this process needs a document of its own made current, as the form
    // writers need one.
    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    // FormularLaden returns 1 when the file was read.
    ASSERT_EQ(FormularLaden((dir / "FORMULAR" / "VARS.DLP").string()), 1);
    // The new variable is found by its short name "n", searching from object 0.
    const ObjNr n = recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string("n")));
    VariableView speed;
    ASSERT_TRUE(readVariable(n, speed));
    EXPECT_EQ(speed.Name, "Speed");
    EXPECT_EQ(speed.Einheit, "1/min");
    // The edited formula "&3" must be kept as typed. The test then expects a list variable with
    // Anzahl 3.
    EXPECT_EQ(speed.Formel, "&3");
    EXPECT_EQ(speed.VarTyp, 6);
    EXPECT_EQ(speed.Anzahl, 3);
    EXPECT_EQ(speed.List, 1);
    int values = 0;
    // Each call passes the last hit to continue the search, and 0 ends the loop. The loop counts
    // the value records tied to n.
    for (ObjNr w = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(std::int32_t(n))); w != 0;
         w = recordStore().FindObjekt(formTables().VarWert, w, "VarObj", FieldValue(std::int32_t(n))))
        ++values;
    // Three value records are expected, the same number as Anzahl.
    EXPECT_EQ(values, 3);
}

} // namespace
} // namespace host
