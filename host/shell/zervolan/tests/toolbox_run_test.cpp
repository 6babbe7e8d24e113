// The toolbox in the running program: the master's login over a form shows it, and a program called by itself
// at its event becomes an event command that the saved form keeps.
#include "dialog_ids/DLL_AUFRUF.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

namespace host {
namespace {

namespace call_ids = dialog_ids::dll_aufruf;
using platform::ui::testing::scriptLine;

namespace fs = std::filesystem;

class ToolboxRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"host_outside_calls.dlg"});
        writeForm("EVENTS.DLP", "Events", [](FormBuilder& form) {
            form.place(form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5}), {.x = 40, .y = 60});
        });
    }
};

TEST_F(ToolboxRun, AProgramCalledAtItsEventIsSavedAsAnEventCommand) {
    const std::string script =
        "window main\ntoolbutton 32783\nmenu 57603\nclose\n"
        "dialog DLL_AUFRUF\n" +
        scriptLine("text", call_ids::kName, "belt.exe -q") + scriptLine("check", call_ids::kIgnoreDirectory, "1") +
        scriptLine("text", call_ids::kLabel, "Run") + scriptLine("check", call_ids::kAutoCall, "1") +
        scriptLine("check", call_ids::kEvent3, "1") + scriptLine("check", call_ids::kLanguageChange, "1") +
        scriptLine("click", call_ids::kOk);
    EXPECT_EQ(testing::runZervolan(dir.path(), {"EVENTS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    EXPECT_EQ(log().find("failure"), std::string::npos) << log();

    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    ASSERT_EQ(FormularLaden((dir / "FORMULAR" / "EVENTS.DLP").string()), 1);
    const ObjNr nr = recordStore().FindObjekt(formTables().Text, 0, "RgnNr", FieldValue(-2));
    TextRecord text;
    ASSERT_TRUE(readText(nr, text)) << log();
    EXPECT_EQ(text.Inhalt, "belt.exe -q");
    EXPECT_EQ(text.font.height, 3);
    EXPECT_EQ(text.font.width, 1);
    EXPECT_EQ(text.font.faceName, "Run");
}

} // namespace
} // namespace host
