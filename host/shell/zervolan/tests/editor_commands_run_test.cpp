// The master's condition and formula-solving commands in the running program: the Variables menu opens the
// editors, a saved condition works in the calculation and the form keeps it.
#include "dialog_ids/VAR_BEDINGUNG.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QImage>

namespace host {
namespace {

namespace condition_ids = dialog_ids::var_bedingung;
using platform::ui::testing::scriptLine;

namespace fs = std::filesystem;

class EditorCommandsRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"host_editors.dlg"});
        // P holds 7.5, and M has the formula P*2, so without a condition M would come to 15.
        writeForm("COND.DLP", "Conditions", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            const ObjNr m = form.variable({.Name = "Torque", .Kurz = "M", .Einheit = "Nm", .Formel = "P*2"});
            form.place(p, {.x = 40, .y = 60});
            form.place(m, {.x = 40, .y = 90});
        });
    }
};

TEST_F(EditorCommandsRun, AConditionSavedInTheEditorSetsItsTargetAndIsSavedWithTheForm) {
    const fs::path menu = dir / "variables.png";
    const fs::path editor = dir / "VAR_BEDINGUNG.png";
    // The main-window lines capture menu 2, choose Conditions, then Save, then close. The lines
    // after "dialog VAR_BEDINGUNG" fill the editor when it opens: if P with 5, then M with 1 and
    // 0, and save. The first list entry is then edited so its first formula becomes 4, saved
    // again, and captured before the final click.
    const std::string script =
        "window main\nmenucapture 2 " + menu.string() + "\n" + scriptLine("menu", command::kConditions) +
        scriptLine("menu", command::kSave) +
        "close\n"
        "dialog VAR_BEDINGUNG\n" +
        scriptLine("selecttext", condition_ids::kIf, "P") + scriptLine("text", condition_ids::kFormula1, "5") +
        scriptLine("selecttext", condition_ids::kThen, "M") + scriptLine("text", condition_ids::kFormula3, "1") +
        scriptLine("text", condition_ids::kFormula4, "0") + scriptLine("click", condition_ids::kSave) +
        scriptLine("click", condition_ids::kEdit) + scriptLine("select", condition_ids::kList, "0") +
        scriptLine("text", condition_ids::kFormula1, "4") + scriptLine("click", condition_ids::kSave) + "capture " +
        editor.string() + "\nclick 2\n";
    // Exit code 0 is required. The form's values are read only after the process has ended and
    // saved the file.
    EXPECT_EQ(testing::runZervolan(dir.path(), {"COND.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    // An empty image means that capture never wrote its file.
    EXPECT_FALSE(QImage(QString::fromStdString(menu.string())).isNull());
    EXPECT_FALSE(QImage(QString::fromStdString(editor.string())).isNull());
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        for (const fs::path& png : {menu, editor})
            fs::copy_file(png, fs::path(keep) / ("run-" + png.filename().string()),
                          fs::copy_options::overwrite_existing);
    }
    const testing::SavedForm saved = testing::readSavedForm(dir / "FORMULAR" / "COND.DLP");
    ASSERT_TRUE(saved.values.count("M")) << log();
    // Worked: the condition's last saved bound is 4, and P = 7.5 exceeds it. So M holds 1 rather
    // than the 15 its formula P*2 would give.
    EXPECT_EQ(saved.values.at("M").Wert, 1) << "P = 7.5 > 4: the condition gives M its value";
}

} // namespace
} // namespace host
