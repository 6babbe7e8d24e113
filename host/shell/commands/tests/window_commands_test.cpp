// The main window's settings commands without the window: the debug level over 21 presses, the material
// database program found by name and started without waiting, and the status toggle tool's chooser.
#include "host/shell/commands/window_commands.h"

#include "host/model/calculation_context.h"
#include "host/shell/dialogs/variables/help_link_dialogs.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "platform/mail/mail.h"
#include "platform/ui/scripted_driver.h"

#include "dialog_ids/DLG_V_STATUS_UMSCHALTER.h"
#include "dialog_ids/D_V_DEBUG.h"
#include "host/shell/testing/view_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;
using namespace std::chrono_literals;

// Each test gets the view fixture, the variable dialogs registered from the build directory and
// the form VIEW.DLP loaded. The ASSERT in SetUp ends the test when the dialogs cannot be
// registered.
class WindowCommandsTest : public host::testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
        load(makeForm("VIEW.DLP"));
    }
};

// debugListCommand raises the level, shows the listing and only then resets a level above 20.
// Presses 1 to 20 show and return 1 to 20. Press 21 shows 21 and then returns 0. Press 22 shows 1
// and returns 1.
TEST_F(WindowCommandsTest, TheDebugKeyShowsLevelsOneToTwentyOneAndThenStartsAgain) {
    ASSERT_EQ(calculationContext().settings.debugLevel, 0);
    std::vector<int> shown;
    ScriptedDriver driver;
    // One handler is queued per press, and each records the level as the dialog sees it: after the
    // increment and before any reset.
    for (int press = 1; press <= 22; ++press)
        driver.onDialog("D_V_DEBUG", [&](DialogDriver& d) {
            shown.push_back(calculationContext().settings.debugLevel);
            // The listing for each level holds at least one object.
            EXPECT_GT(*d.dialog().count(dialog_ids::d_v_debug::kObjectList), 0);
            EXPECT_TRUE(d.click(IDOK));
        });
    std::vector<int> after;
    for (int press = 1; press <= 22; ++press)
        after.push_back(debugListCommand(nullptr));
    // The expected levels shown are 1 to 21, then 1 again after the reset.
    std::vector<int> levels(21);
    std::iota(levels.begin(), levels.end(), 1);
    levels.push_back(1);
    EXPECT_EQ(shown, levels);
    EXPECT_EQ(after[19], 20);
    EXPECT_EQ(after[20], 0) << "the 21st press leaves the level at 0";
    EXPECT_EQ(after[21], 1);
    // The level lives in the shared calculation context, so it is put back to 0. This test's first
    // assertion expects to start from 0.
    calculationContext().settings.debugLevel = 0;
}

TEST_F(WindowCommandsTest, TheMaterialDatabaseIsStartedByNameAndNotWaitedFor) {
    // An empty program directory gives no program, and the command returns 0 without starting
    // anything.
    EXPECT_FALSE(materialDatabaseProgram(dir / "programs"));
    EXPECT_EQ(materialDatabaseCommand(dir / "programs"), 0) << "absent: nothing happens";

    // A file of that name that is no program is not started either.
    dir.write("programs/ZIRIZODU.EXE", "not a program");
    EXPECT_EQ(materialDatabaseCommand(dir / "programs"), 0);
    // This file is removed so the lookup further down finds the script and not this non-program.
    fs::remove(dir / "programs" / "ZIRIZODU.EXE");

    // The program waits for a sign of the test: the command returns while it runs.
    const fs::path go = dir / "go", ran = dir / "ran";
    // The script writes its argument count to ran.part, then polls for the file go every 0.1 s, at
    // most 100 times. Only then does it rename ran.part to ran, so ran cannot exist before go is
    // written.
    const fs::path program = dir.write("programs/zirizodu", "#!/bin/sh\necho \"$#\" > \"" + ran.string() +
                                                                ".part\"\n"
                                                                "i=0; while [ ! -e \"" +
                                                                go.string() +
                                                                "\" ] && [ $i -lt 100 ]; do sleep 0.1; "
                                                                "i=$((i+1)); done\nmv \"" +
                                                                ran.string() + ".part\" \"" + ran.string() + "\"\n");
    // owner_all includes the execute bit, which the script needs to count as a program.
    fs::permissions(program, fs::perms::owner_all);
    // The lookup for "ZIRIZODU.EXE" matches the lower-case name without an extension.
    ASSERT_EQ(materialDatabaseProgram(dir / "programs"), std::optional<fs::path>(program));
    EXPECT_EQ(materialDatabaseCommand(dir / "programs"), 1);
    // ran is still missing here, so the command returned while the script was still polling.
    EXPECT_FALSE(fs::exists(ran)) << "the host did not wait for the program";
    dir.write("go", "");
    // Writing go releases the script; the test then waits up to 10 s for ran to appear.
    ASSERT_EQ(platform::mail::waitForFile(ran, nullptr, 10s), platform::mail::WaitEnd::Ready);
    auto count = platform::readFileBytes(ran);
    // "0\n" is the script's $#, so the program was started without arguments.
    EXPECT_EQ(count ? *count : "", "0\n") << "no arguments";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowCommandsTest, TheStatusToggleToolAfterTheChooser) {
    dir.write("status/DRIVE.STA", "P 1\n");
    EditingSession session;
    // All three tools start as the text tool, so any change the command makes is visible.
    session.tools = {.Werkzeug = command::kText, .VorigesWerkzeug = command::kText, .RahmenWerkzeug = command::kText};
    session.vorgaben.Verzeichnis = (dir / "status").string();
    ScriptedDriver driver;
    driver.onDialog("DLG_V_STATUS_UMSCHALTER", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
    // With Cancel the command returns 0 and copies nothing back.
    EXPECT_EQ(statusSwitchToolCommand(session, nullptr), 0);
    EXPECT_EQ(session.tools.Werkzeug, command::kText) << "Cancel changes nothing";
    EXPECT_EQ(session.tools.RahmenWerkzeug, command::kText);

    driver.onDialog("DLG_V_STATUS_UMSCHALTER", [](DialogDriver& d) {
        // With this box unchecked, the directory stays the status directory, as the last assertion
        // of this test checks.
        EXPECT_TRUE(d.check(dialog_ids::dlg_v_status_umschalter::kIgnoreDirectory, false));
        EXPECT_TRUE(d.selectText(dialog_ids::dlg_v_status_umschalter::kFiles, "DRIVE.STA"));
        EXPECT_TRUE(d.setText(dialog_ids::dlg_v_status_umschalter::kCaption, "Antrieb"));
        EXPECT_TRUE(d.click(dialog_ids::dlg_v_status_umschalter::kOk));
    });
    EXPECT_EQ(statusSwitchToolCommand(session, nullptr), 1);
    EXPECT_EQ(session.tools.Werkzeug, command::kStatusButton);
    EXPECT_EQ(session.tools.RahmenWerkzeug, command::kStatusButton);
    EXPECT_EQ(session.tools.VorigesWerkzeug, command::kText) << "the button is placed once, then back";
    EXPECT_EQ(session.vorgaben.Datei, "DRIVE.STA");
    EXPECT_EQ(session.vorgaben.Verzeichnis, (dir / "status").string());
    EXPECT_EQ(session.vorgaben.Beschriftung, "Antrieb");
}

} // namespace
} // namespace host
