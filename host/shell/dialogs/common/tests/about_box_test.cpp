// The about box: its layout in pixels, one box at a time, and the credits roll that a right click with Ctrl
// starts and OK stops, run by a timer while the program stays at hand.
#include "host/shell/dialogs/common/about_box.h"
#include "host/shell/dialogs/common/credits_roll.h"
#include "host/shell/dialogs/common/shell_dialogs.h"

#include "dialog_ids/D_INFO.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using namespace dialog_ids::d_info;
using namespace platform::ui;

// Each test starts with the shared templates loaded from the build directory and the about box
// already open.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(box.open(nullptr));
        processPendingEvents();
    }
    // Writes a screenshot only when SUITE_CAPTURE_DIR is set; otherwise it does nothing.
    void keep(const char* name) {
        if (const char* dir = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(DialogDriver(box.dialog()).capture(std::filesystem::path(dir) / name));
        }
    }
    // The defaults, modifiers 2 with the right button, are the combination that starts the roll.
    // The point (500, 120) lies inside the 590 by 292 client area.
    platform::Status ctrlRightClick(int modifiers = 2, DialogMouse::Button button = DialogMouse::Button::Right) {
        return DialogDriver(box.dialog()).mouseDown({.button = button, .modifiers = modifiers, .at = {500, 120}});
    }
    AboutBox box;
};

TEST_F(AboutBoxTest, OpensModelessWithTheLayoutInPixels) {
    Dialog& dialog = box.dialog();
    EXPECT_EQ(dialog.mode(), Dialog::Mode::Modeless);
    EXPECT_EQ(dialog.clientRect(), (Rect{0, 0, 590, 292}));
    EXPECT_EQ(*dialog.controlRect(kPicture), (Rect{1, 3, 441, 267}));
    EXPECT_EQ(*dialog.controlRect(IDOK), (Rect{450, 10, 575, 35}));
    EXPECT_EQ(*dialog.text(kVersion), kVersionText);
    EXPECT_FALSE(*dialog.isShown(kCredits));
    keep("D_INFO.png");
    // Info while the box is open raises it: still one box.
    ASSERT_TRUE(box.open(nullptr));
    EXPECT_TRUE(box.isOpen());
    // A left click changes nothing (no animation to play).
    EXPECT_TRUE(ctrlRightClick(0, DialogMouse::Button::Left));
    EXPECT_TRUE(box.isOpen());
    EXPECT_FALSE(box.creditsRolling());
    // OK closes the modeless box.
    EXPECT_TRUE(DialogDriver(dialog).click(IDOK));
    EXPECT_FALSE(box.isOpen());
}

// Modifiers 0 and 3 fail just as the left and middle buttons do, so only modifiers exactly 2 with
// the right button alone starts the roll.
TEST_F(AboutBoxTest, OnlyCtrlWithTheRightButtonRollsTheCredits) {
    struct Case {
        int modifiers;
        DialogMouse::Button button;
    };
    for (const Case& c : {Case{0, DialogMouse::Button::Right}, Case{3, DialogMouse::Button::Right},
                          Case{2, DialogMouse::Button::Left}, Case{2, DialogMouse::Button::Middle}}) {
        EXPECT_TRUE(ctrlRightClick(c.modifiers, c.button));
        EXPECT_FALSE(box.creditsRolling()) << c.modifiers;
    }
    // The right button with Ctrl but with another button also held must not start the roll.
    DialogMouse both{.button = DialogMouse::Button::Right, .modifiers = 2, .otherButtonsDown = true, .at = {500, 120}};
    EXPECT_TRUE(DialogDriver(box.dialog()).mouseDown(both));
    EXPECT_FALSE(box.creditsRolling()) << "with the left button held as well";
}

// While rolling, the credits control shows the first role, and the empty line, separator and
// version are hidden. When the roll ends by itself, those three come back and the box stays open.
TEST_F(AboutBoxTest, TheCreditsRollOnATimerAndGiveTheColumnBack) {
    Dialog& dialog = box.dialog();
    ASSERT_TRUE(ctrlRightClick());
    ASSERT_TRUE(box.creditsRolling());
    EXPECT_TRUE(*dialog.isShown(kCredits));
    EXPECT_EQ(*dialog.text(kCredits), aboutCredits().front().role);
    for (int id : {kEmpty, kSeparator, kVersion})
        EXPECT_FALSE(*dialog.isShown(id)) << id;
    // The program serves its events meanwhile; a second click does not start another roll.
    sleepServingEvents(200);
    // The second click still reports success. The roll it finds running just carries on, and it
    // ends once.
    EXPECT_TRUE(ctrlRightClick());
    keep("D_INFO-credits.png");
    // Waits for the roll to finish on its own timer.
    EXPECT_TRUE(waitUntil([&] { return !box.creditsRolling(); }, 20, 30000));
    EXPECT_FALSE(*dialog.isShown(kCredits));
    for (int id : {kEmpty, kSeparator, kVersion})
        EXPECT_TRUE(*dialog.isShown(id)) << id;
    EXPECT_TRUE(box.isOpen());
}

TEST_F(AboutBoxTest, OkOrCloseStopTheRollAndCloseTheBox) {
    // The box is reopened each round, because the previous round closed it.
    for (bool viaOk : {true, false}) {
        ASSERT_TRUE(box.open(nullptr));
        ASSERT_TRUE(ctrlRightClick());
        sleepServingEvents(50);
        if (viaOk)
            EXPECT_TRUE(DialogDriver(box.dialog()).click(IDOK));
        else
            box.close();
        EXPECT_FALSE(box.creditsRolling());
        EXPECT_FALSE(box.isOpen());
        // Serving events after the close gives any pending timer a chance to fire against the
        // dialog that is gone.
        sleepServingEvents(30); // no step of the roll comes after the box is gone
    }
}

// The first section's lines start at kCreditsStartY, one line height apart, and rise one pixel per
// step down to kCreditsEndY. The next step switches to section Two. Its first block rises the same
// distance and then stands still. One more step brings in the second block at kCreditsStartY,
// which is why the count is StartY - EndY + 1. That block rises to kCreditsSecondEndY, after which
// step keeps returning false and the lines are empty.
TEST(CreditsRoll, SectionsMoveUpAPixelAStepAndTheSecondBlockStopsBelowTheFirst) {
    CreditsRoll roll({{"One", {"a", "b"}, {}}, {"Two", {"c", "d"}, {"e"}}});
    EXPECT_EQ(roll.heading(), "One");
    ASSERT_EQ(roll.lines().size(), 2u);
    EXPECT_EQ(roll.lines()[0].y, kCreditsStartY);
    EXPECT_EQ(roll.lines()[1].y, kCreditsStartY + kCreditsLineHeight);
    for (int y = kCreditsStartY - 1; y >= kCreditsEndY; --y) {
        ASSERT_TRUE(roll.step());
        EXPECT_EQ(roll.lines()[0].y, y);
    }
    ASSERT_TRUE(roll.step());
    EXPECT_EQ(roll.heading(), "Two");
    EXPECT_EQ(roll.lines()[0].y, kCreditsStartY);
    int steps = 0;
    while (roll.lines().size() < 3) {
        ASSERT_TRUE(roll.step());
        ++steps;
    }
    EXPECT_EQ(steps, kCreditsStartY - kCreditsEndY + 1);
    // The first block's second line stands one line height below kCreditsEndY.
    EXPECT_EQ(roll.lines()[1].y, kCreditsEndY + kCreditsLineHeight) << "the first block stands";
    EXPECT_EQ(roll.lines()[2].text, "e");
    EXPECT_EQ(roll.lines()[2].y, kCreditsStartY);
    while (roll.lines()[2].y > kCreditsSecondEndY)
        ASSERT_TRUE(roll.step());
    EXPECT_FALSE(roll.step());
    EXPECT_TRUE(roll.finished());
    EXPECT_TRUE(roll.lines().empty());
    EXPECT_FALSE(roll.step());
}

} // namespace
} // namespace host
