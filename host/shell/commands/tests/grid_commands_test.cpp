// The grid toggle and spacing as a state machine, and the grid dialog through the scripted driver.
#include "host/shell/commands/grid_commands.h"

#include "dialog_ids/RASTER_DIALOG.h"
#include "host/draw/grid_pattern.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using namespace platform::ui;

TEST(GridCommands, ToggleAndSpacingAsAStateMachine) {
    // Each step: the toggle (0) or a spacing chosen in the dialog, then the step in use and RasterAbstand.
    struct Step {
        int spacing;
        int rasterWeite;
        int rasterAbstand;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"the toggle twice restores the grid", {{0, 8, 8}, {0, 1, 8}}},
        {"a spacing chosen while off does not switch the grid on", {{16, 1, 16}, {0, 16, 16}, {0, 1, 16}}},
        {"a spacing chosen while on is used at once", {{0, 8, 8}, {24, 24, 24}, {0, 1, 24}, {0, 24, 24}}},
        {"the largest and smallest spacings", {{32, 1, 32}, {0, 32, 32}, {8, 8, 8}}},
    };
    for (const auto& c : cases) {
        EditingSession session;
        FormPages pages;
        for (const Step& step : c.steps) {
            // A spacing of 0 marks a toggle, whose return value must equal the step in use
            // afterwards; any other value goes through applyGridSpacing, as a spacing chosen in
            // the dialog would.
            if (step.spacing == 0)
                EXPECT_EQ(toggleGrid(session, pages), step.rasterWeite) << c.name;
            else
                applyGridSpacing(session, pages, step.spacing);
            // Both fields are checked after every step. Example, the second case: choosing 16
            // while off leaves RasterWeite at 1 and stores 16, and the next toggle turns the grid
            // on at 16.
            EXPECT_EQ(pages.RasterWeite, step.rasterWeite) << c.name;
            EXPECT_EQ(session.RasterAbstand, step.rasterAbstand) << c.name;
        }
    }
    // The spacing steps replaced the shared grid pattern, so the pattern for 8 is built again
    // before the next test runs.
    ASSERT_TRUE(makeGridPattern(8));
}

// Toggling must copy the view's current tool into RahmenWerkzeug and press that tool's button. It
// leaves Werkzeug and VorigesWerkzeug as they were.
TEST(GridCommands, TheToggleConfirmsTheViewsToolOnTheToolbox) {
    EditingSession session;
    FormPages pages;
    std::vector<int> pressed;
    // The recorded ids stand in for the toolbox, so the test can check which buttons were pressed.
    session.pressToolButton = [&](int id) { pressed.push_back(id); };
    // The view has moved on to a one-shot tool that the frame does not know yet.
    session.tools = {
        .Werkzeug = command::kText, .VorigesWerkzeug = command::kInputMode, .RahmenWerkzeug = command::kMark};
    toggleGrid(session, pages);
    EXPECT_EQ(session.tools.RahmenWerkzeug, command::kText);
    EXPECT_EQ(session.tools.Werkzeug, command::kText);
    EXPECT_EQ(session.tools.VorigesWerkzeug, command::kInputMode);
    // Exactly one press, and it is for the view's tool, not the tool the frame held before.
    EXPECT_EQ(pressed, std::vector<int>{command::kText});
}

TEST(GridCommands, TheSpacingTakesThePatternOfItsPicture) {
    EditingSession session;
    FormPages pages;
    applyGridSpacing(session, pages, 20);
    // The pattern for a spacing is the bitmap named after it, so 20 gives "Raster20". For 8 only
    // the width is checked.
    EXPECT_EQ(gridPattern(), gridBitmap("Raster20"));
    applyGridSpacing(session, pages, 8);
    EXPECT_EQ(gridPattern().width(), 8);
}

// Each dialog test needs the test application and the window dialogs registered from the build
// directory before the scripted driver can open RASTER_DIALOG.
class GridDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerWindowDialogs(SUITE_BUILD_DIR));
    }
};

// chooseGridSpacing opens the dialog at the given spacing. It returns the entry picked with OK,
// and nullopt on Cancel even when another entry was selected first.
TEST_F(GridDialogTest, OpensAtTheSpacingAndGivesTheChoice) {
    platform::testing::CaptureFolder captures;
    ScriptedDriver driver;
    driver.onDialog("RASTER_DIALOG", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(dialog.caption(), "ZERVOLAN-Raster");
        // 25 entries running from 8 to 32 means one entry per spacing.
        ASSERT_EQ(*dialog.count(dialog_ids::raster_dialog::kSpacing), 25);
        EXPECT_EQ(*dialog.itemText(dialog_ids::raster_dialog::kSpacing, 0), "8");
        EXPECT_EQ(*dialog.itemText(dialog_ids::raster_dialog::kSpacing, 24), "32");
        // The selected index is the spacing minus the first entry, so 16 opens on index 8.
        EXPECT_EQ(*dialog.currentSelection(dialog_ids::raster_dialog::kSpacing), 16 - 8);
        EXPECT_TRUE(d.capture(captures.path() / "RASTER_DIALOG.png"));
        EXPECT_TRUE(d.selectText(dialog_ids::raster_dialog::kSpacing, "24"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The parent window is null here, so the dialog opens without an owner.
    EXPECT_EQ(chooseGridSpacing(nullptr, 16), std::optional<int>(24));

    driver.onDialog("RASTER_DIALOG", [](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(dialog_ids::raster_dialog::kSpacing, "12"));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(chooseGridSpacing(nullptr, 16), std::nullopt);
}

TEST_F(GridDialogTest, ASpacingOutsideTheListIsRefusedAndTheDialogStaysOpen) {
    ScriptedDriver driver;
    // The answer is set before the dialog opens, so it closes the refusal box that the first OK
    // brings up.
    driver.answerMessageBox(IDOK);
    driver.onDialog("RASTER_DIALOG", [](DialogDriver& d) {
        // 40 lies past the last entry, 32, so nothing is preselected.
        EXPECT_EQ(*d.dialog().currentSelection(dialog_ids::raster_dialog::kSpacing), -1) << "no entry for 40";
        EXPECT_TRUE(d.click(IDOK));
        // OK with no valid entry shows the message box but does not close the dialog. The second
        // OK, with 32 selected, then returns 32.
        EXPECT_TRUE(d.dialog().isOpen());
        EXPECT_TRUE(d.selectText(dialog_ids::raster_dialog::kSpacing, "32"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(chooseGridSpacing(nullptr, 40), std::optional<int>(32));
    // Only the first OK was refused, so exactly one box was shown.
    ASSERT_EQ(driver.messageBoxes().size(), 1u);
}

// gridSpacingCommand returns 0 on Cancel and changes nothing. On OK it returns 1 and sets both the
// stored spacing and the step in use, so the grid pattern follows at once.
TEST_F(GridDialogTest, TheCommandTakesTheChoiceOverOnlyAfterOk) {
    EditingSession session;
    FormPages pages;
    pages.RasterWeite = 8;
    ScriptedDriver driver;
    driver.onDialog("RASTER_DIALOG", [](DialogDriver& d) {
        // With the spacing at 8, the dialog opens on the first entry, index 8 minus 8.
        EXPECT_EQ(*d.dialog().currentSelection(dialog_ids::raster_dialog::kSpacing), 0);
        EXPECT_TRUE(d.selectText(dialog_ids::raster_dialog::kSpacing, "12"));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(gridSpacingCommand(session, pages, nullptr), 0);
    EXPECT_EQ(session.RasterAbstand, 8);
    EXPECT_EQ(pages.RasterWeite, 8);
    driver.onDialog("RASTER_DIALOG", [](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(dialog_ids::raster_dialog::kSpacing, "12"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(gridSpacingCommand(session, pages, nullptr), 1);
    EXPECT_EQ(session.RasterAbstand, 12);
    EXPECT_EQ(pages.RasterWeite, 12);
    EXPECT_EQ(gridPattern().width(), 12);
    // The command left a 12-wide pattern in the shared grid state, so the 8 pattern is rebuilt for
    // later tests.
    ASSERT_TRUE(makeGridPattern(8));
}

} // namespace
} // namespace host
