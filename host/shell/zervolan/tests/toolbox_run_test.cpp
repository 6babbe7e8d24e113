// The toolbox in the running program: the master's login over a form shows it, a program called by itself at its
// event becomes an event command that the saved form keeps, and the Variables menu's DLL call and status switch
// place their buttons; a placed status switch reads its file when clicked.
#include "dialog_ids/DLG_V_STATUS_UMSCHALTER.h"
#include "dialog_ids/DLL_AUFRUF.h"
#include "dialog_ids/DLL_DATEI.h"
#include "host/draw/tests/current_elements.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

namespace call_ids = dialog_ids::dll_aufruf;
namespace library_ids = dialog_ids::dll_datei;
namespace switch_ids = dialog_ids::dlg_v_status_umschalter;
using platform::ui::testing::scriptLine;

namespace fs = std::filesystem;

class ToolboxRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"host_outside_calls.dlg", "variables.dlg"});
        writeForm("EVENTS.DLP", "Events", [](FormBuilder& form) {
            form.place(form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5}), {.x = 40, .y = 60});
        });
    }
};

TEST_F(ToolboxRun, AProgramCalledAtItsEventIsSavedAsAnEventCommand) {
    // Lines under "window main" act in the main window, and the dialog block answers the box that
    // the program button opens. So the call is configured before the save command runs, and close
    // then ends the program, which must exit with 0.
    const std::string script =
        "window main\n" + scriptLine("toolbutton", command::kProgramButton) + scriptLine("menu", command::kSave) +
        "close\n"
        "dialog DLL_AUFRUF\n" +
        scriptLine("text", call_ids::kName, "belt.exe -q") + scriptLine("check", call_ids::kIgnoreDirectory, "1") +
        scriptLine("text", call_ids::kLabel, "Run") + scriptLine("check", call_ids::kAutoCall, "1") +
        scriptLine("check", call_ids::kEvent3, "1") + scriptLine("check", call_ids::kLanguageChange, "1") +
        scriptLine("click", call_ids::kOk);
    // The test-master login is what shows the toolbox over the form.
    EXPECT_EQ(testing::runZervolan(dir.path(), {"EVENTS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);

    // The saved form is read back into a fresh document made current here, so FormularLaden,
    // recordStore and formTables below all work on that document.
    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    ASSERT_EQ(FormularLaden((dir / "FORMULAR" / "EVENTS.DLP").string()), 1);
    // The event command is looked up as the Text record whose RgnNr is -2. The program line lands
    // in Inhalt, the label "Run" in faceName, and the checked options show up as font height 3 and
    // width 1.
    const ObjNr nr = recordStore().FindObjekt(formTables().Text, 0, "RgnNr", FieldValue(-2));
    TextRecord text;
    ASSERT_TRUE(readText(nr, text)) << log();
    EXPECT_EQ(text.Inhalt, "belt.exe -q");
    EXPECT_EQ(text.font.height, 3);
    EXPECT_EQ(text.font.width, 1);
    EXPECT_EQ(text.font.faceName, "Run");
}

TEST_F(ToolboxRun, TheVariablesMenuPlacesALibraryButtonAndAStatusSwitch) {
    // The status switch dialog below names DRIVE.STA, so the file exists before the program
    // starts.
    dir.write("FORMULAR/DRIVE.STA", "P\r\n");
    const fs::path menu = dir / "variables-menu.png";
    // Each tool menu is followed by a click in the view that places its button and opens its
    // dialog. The switch is placed at 300,120 and the library call at 300,180. The DLL_DATEI box
    // is closed by clicking control 1.
    const std::string script =
        "window main\nmenucapture 2 " + menu.string() + "\n" + scriptLine("menu", command::kStatusSwitchTool) +
        "viewclick 59648 300 120\n" + scriptLine("menu", command::kDllCallBuilder) + "viewclick 59648 300 180\n" +
        scriptLine("menu", command::kSave) +
        "close\n"
        "dialog DLG_V_STATUS_UMSCHALTER\n" +
        scriptLine("text", switch_ids::kFileName, "DRIVE.STA") + scriptLine("text", switch_ids::kCaption, "Switch") +
        scriptLine("click", switch_ids::kOk) + "dialog DLL_DATEI\n" +
        scriptLine("text", library_ids::kFileName, "CALC.DLL") + scriptLine("text", library_ids::kFunction, "Rechne") +
        scriptLine("text", library_ids::kCaption, "Calc") + "click 1\n";
    EXPECT_EQ(testing::runZervolan(dir.path(), {"EVENTS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    // The menu capture is kept, overwriting any older copy, only when SUITE_CAPTURE_DIR is set.
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
        fs::copy_file(menu, fs::path(keep) / menu.filename(), fs::copy_options::overwrite_existing);

    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    ASSERT_EQ(FormularLaden((dir / "FORMULAR" / "EVENTS.DLP").string()), 1);
    std::string buttons;
    // Only 'U' and 's' elements are collected, in element order, so "Us" means exactly one status
    // switch followed by one library button.
    for (const Element& e : testing::currentElements())
        if (e.Typ == 'U' || e.Typ == 's')
            buttons += e.Typ;
    EXPECT_EQ(buttons, "Us") << log();
}

// A status switch placed by the tool and then clicked reads its file: P becomes an output, which the saved form
// keeps, and the button keeps the name the tool stored (the form directory and the file joined with a backslash).
TEST_F(ToolboxRun, APlacedStatusSwitchSwitchesWhenClicked) {
    // P has a formula that it computes as an output.
    writeForm("STATUS.DLP", "Status", [](FormBuilder& form) {
        // VarTyp 1 with a formula makes P start out as a computed value. The switch file should
        // move it to 2.
        form.place(form.variable({.Name = "Power", .Kurz = "P", .Formel = "7.5", .VarTyp = 1, .wert = 7.5}),
                   {.x = 40, .y = 60});
    });
    // The switch file lists P with 2, the VarTyp expected after the click.
    dir.write("FORMULAR/test.sta", "P 2\r\n");
    // The second view click, six pixels right of and below the placement point, lands on the new
    // switch and triggers it. Leaving IgnoreDirectory unchecked makes the stored name carry the
    // form directory.
    const std::string script =
        "window main\n" + scriptLine("menu", command::kStatusSwitchTool) + "viewclick 59648 300 120\n" +
        "viewclick 59648 306 126\n" + scriptLine("menu", command::kSave) +
        "close\n"
        "dialog DLG_V_STATUS_UMSCHALTER\n" +
        scriptLine("check", switch_ids::kIgnoreDirectory, "0") + scriptLine("text", switch_ids::kFileName, "test.sta") +
        scriptLine("click", switch_ids::kOk);
    EXPECT_EQ(testing::runZervolan(dir.path(), {"STATUS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);

    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    ASSERT_EQ(FormularLaden((dir / "FORMULAR" / "STATUS.DLP").string()), 1);
    std::string stored;
    for (const Element& e : testing::currentElements())
        if (e.Typ == 'U') {
            TextRecord text;
            ASSERT_TRUE(readText(textOfRegion(e.RgnNr), text)) << log();
            stored = text.Inhalt;
        }
    EXPECT_TRUE(stored.ends_with("FORMULAR\\test.sta")) << stored;
    // FindObjekt yields 0 when no variable has Kurz "P". getInt returns 1 when the field was read.
    const ObjNr p = recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string("P")));
    ASSERT_NE(p, 0) << log();
    std::int32_t varTyp = -1;
    ASSERT_EQ(recordStore().getInt(formTables().Variable, p, "VarTyp", varTyp), 1);
    EXPECT_EQ(varTyp, 2) << "P switched to an output\n" << log();
}

} // namespace
} // namespace host
