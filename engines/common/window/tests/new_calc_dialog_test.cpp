// The no-solution dialog: Enter on its buttons, and a second dialog right after the first.
#include "engines/common/window/new_calc_dialog.h"

#include "engines/common/window/engine_templates.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace engines {
namespace {

using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

TEST(NewCalcDialogTest, EnterPressesTheFocusedButtonAndTheDialogComesAgainRightAfter) {
    platform::ui::testing::testApplication();
    registerEngineTemplates(EngineKind::VBelt);
    const EngineProfile& profile = engineProfile(EngineKind::VBelt);
    struct Case {
        int focus; // the control that has the focus when Enter is pressed
        int expected;
    };
    // Run back to back, as "Neue Berechnung starten" followed by no solution again opens the dialog at once.
    for (const Case& c : {Case{IDCANCEL, kCancelCalculation}, Case{IDOK, kNewCalculation},
                          Case{engine_control::kStandardLengthsOnly, kNewCalculation}, Case{IDOK, kNewCalculation}}) {
        platform::ui::ScriptedDriver driver;
        driver.onDialog("DIALOG_NEW_CALC", [&](DialogDriver& d) {
            d.dialog().setFocus(c.focus);
            d.enter();
        });
        int pulleys = 1, lengths = 1;
        EXPECT_EQ(RunNewCalcDialog(profile, 40, pulleys, lengths), c.expected) << "focus on " << c.focus;
        EXPECT_EQ(pulleys, 1);
        EXPECT_TRUE(driver.failures().empty());
    }
}

} // namespace
} // namespace engines
