// The main window's placing tools: registered with the editing session while the window lives, and the Insert
// key that switches insert and overwrite mode with the text tool's caret.
#include "common/testing/recording_messages.h"
#include "dialog_ids/150.h"
#include "dialog_ids/D_VARPLATZ.h"
#include "host/draw/form_records.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/elements/text_dialog.h"
#include "host/shell/dialogs/variables/placement_dialogs.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/testing/placing_fixture.h"
#include "host/shell/zervolan/host_main_window.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Inside the inner block, the window registers the four tools and the insert mode command. After
// the window is destroyed, handlerFor(kText) returns null again.
TEST(PlacingToolsWindow, TheWindowBringsTheToolsAndTheInsertKeyAndTakesThemAlong) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    ASSERT_TRUE(program.start({}, dir.path()));
    // The text font measures are shared state, so they are saved and set to {20, 10}. The caret
    // feedback then carries the 20, and the old values are put back at the end.
    const TextFontMeasures kept = textFontMeasures();
    textFontMeasures() = {20, 10};
    testing::PlacingFeedbackLog feedback;
    {
        HostMainWindow window(program);
        for (int tool : {command::kText, command::kPlaceVariable, command::kGraphicWindow, command::kEditText})
            EXPECT_NE(program.editing.handlerFor(tool), nullptr) << tool;
        EXPECT_TRUE(window.hasCommand(command::kInsertMode));
        program.editing.feedback = &feedback;
        program.editing.tools.Werkzeug = command::kText;
        program.editing.EinfuegeModus = true;
        constexpr int kInsertKey = 45;
        // With the text tool active and insert mode on, the key switches insert mode off and sends
        // exactly one "caret " call.
        EXPECT_TRUE(window.frame().translateAccelerator(kInsertKey, 0));
        EXPECT_FALSE(program.editing.EinfuegeModus);
        ASSERT_EQ(feedback.calls.size(), 1u);
        EXPECT_EQ(feedback.calls[0].substr(0, 6), "caret ");
        EXPECT_NE(feedback.calls[0].find(",20"), std::string::npos) << feedback.calls[0];
        // The feedback log is destroyed before `program`, so the pointer is cleared while the log
        // still exists.
        program.editing.feedback = nullptr;
    }
    EXPECT_EQ(program.editing.handlerFor(command::kText), nullptr);
    textFontMeasures() = kept;
}

// The window's own dialogs serve the tools: the text dialog places a text, D_VARPLATZ ends the placing.
TEST(PlacingToolsWindow, TheToolsAskThroughTheWindowsDialogs) {
    platform::ui::testing::testApplication();
    // Text dialog 150 and D_VARPLATZ come from these templates.
    ASSERT_TRUE(loadTemplatesOnce(textDialogs(), SUITE_BUILD_DIR));
    ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    ASSERT_TRUE(program.start({}, dir.path()));
    HostMainWindow window(program);
    NewFormValues values;
    values.directory = dir.path().string();
    values.fileName = "NEU.dlp";
    ASSERT_EQ(program.document.NeuesFormularAnlegen(values), 1);
    // The variable is written straight into the record store with VarTyp and Anzahl set to 1.
    // formChanged then lets the window see it.
    const ObjNr p = InsertVariableObjekt(recordStore(), formTables().Variable, {"Power", "P", "kW"});
    ASSERT_NE(p, 0);
    recordStore().setInt(formTables().Variable, p, "VarTyp", 1);
    recordStore().setInt(formTables().Variable, p, "Anzahl", 1);
    window.formChanged();
    testing::PlacingFeedbackLog feedback;
    program.editing.feedback = &feedback;

    platform::ui::ScriptedDriver driver;
    driver.onDialog("150", [](platform::ui::DialogDriver& d) {
        EXPECT_TRUE(d.type(dialog_ids::dialog_150::kText, "Riemen"));
        EXPECT_TRUE(d.click(platform::ui::IDOK));
    });
    driver.onDialog("D_VARPLATZ",
                    [](platform::ui::DialogDriver& d) { EXPECT_TRUE(d.click(dialog_ids::d_varplatz::kPlaceEnd)); });

    // The new text takes region index `before`, and this is the index read back below.
    const int before = program.pages.regions.anzahl();
    program.editing.tools.Werkzeug = command::kText;
    const ToolPointer textAt{{100, 120}, {100, 120}, 0, false};
    program.editing.handlerFor(command::kText)->press(command::kText, textAt);
    ASSERT_EQ(program.pages.regions.anzahl(), before + 1);
    TextRecord text;
    ASSERT_TRUE(readText(textOfRegion(before), text));
    EXPECT_EQ(text.Inhalt, "Riemen");
    EXPECT_EQ(feedback.calls.back(), "clear");
    // The lambda lets `placed` be const while it is filled from the region's element.
    const Element placed = [&] {
        Element e;
        readElement(elementOfRegion(before), e);
        return e;
    }();
    // A preview line of the form "text 100,<y1> Riemen" must appear among the feedback calls, and
    // y1 must lie above the pointer's 120.
    const std::string preview = "text 100," + std::to_string(placed.y1) + " Riemen";
    EXPECT_NE(std::find(feedback.calls.begin(), feedback.calls.end(), preview), feedback.calls.end())
        << "the element stands where its preview stood";
    EXPECT_LT(placed.y1, 120) << "half a line above the pointer";

    // With PlazierenWeiter set and the current variable index at 0, the press adds two more
    // regions. D_VARPLATZ's place-end then ends the placing, the previous tool comes back, and the
    // values are marked changed.
    program.editing.tools.Werkzeug = command::kPlaceVariable;
    program.editing.vorgaben.PlazierenWeiter = true;
    CurrentVariableIndex = 0;
    const ToolPointer variableAt{{100, 200}, {100, 200}, 0, false};
    program.editing.handlerFor(command::kPlaceVariable)->press(command::kPlaceVariable, variableAt);
    EXPECT_EQ(program.pages.regions.anzahl(), before + 3);
    EXPECT_EQ(program.editing.tools.Werkzeug, program.editing.tools.VorigesWerkzeug);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    // The log is destroyed before `program`, so the pointer is cleared here too.
    program.editing.feedback = nullptr;
}

} // namespace
} // namespace host
