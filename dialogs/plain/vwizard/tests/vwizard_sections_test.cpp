// The assistant's section page in each language: the German and Swedish pages offer no Magna Flux groups, so
// confirming them clears the flags of RTG11 and RTG12; the other languages keep and list them.
#include "dialogs/plain/common/profile_dialog.h"
#include "dialogs/plain/vwizard/vwizard.h"

#include "common/testing/recording_messages.h"
#include "dialogs/plain/common/testing/section_table.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace dialogs::plain;
using platform::ui::DialogDriver;

// Each test gets its own section table and message recorder; the program's dialog templates are
// loaded once for the whole process.
class WizardSectionPage : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The static makes the template load run on the first SetUp only; every later test reuses
        // that outcome, and the assertion stops any test when the load failed.
        static const bool loaded = platform::ui::loadProgramTemplates(vwizard::wizardDialogs(), SUITE_BUILD_DIR).ok();
        ASSERT_TRUE(loaded);
    }
    ExchangeSlots& vars() { return sections.vars(); }
    double& flag(int group, int k) { return sections.flag(group, k); }

    dialogs::plain::testing::SectionTable sections;
    common::testing::RecordingMessages messages;
};

TEST_F(WizardSectionPage, OnlyTheGermanAndSwedishPagesLackTheMagnaFluxGroups) {
    const struct {
        int language;
        const char* page;
        bool flux;
        const char* typRN;
    } cases[] = {{40, "KEILRIEMEN_EINGABE", false, "SPZ."},
                 {112, "SW_KEILRIEMEN_EINGABE", false, "SPZ."},
                 {30, "EN_KEILRIEMEN_EINGABE", true, "SPZ,Magna Flux XPZ,Magna KBX-Flux XPB."},
                 {36, "FR_KEILRIEMEN_EINGABE", true, "SPZ,Magna Flux XPZ,Magna KBX-Flux XPB."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // All three flags are set again in each case because the cases share one section table,
        // and a German or Swedish run leaves the two Magna Flux flags at 0.
        flag(0, 0) = 1;                  // SPZ
        flag(kMagnaFluxGroup, 0) = 1;    // Magna Flux XPZ
        flag(kMagnaKbxFluxGroup, 0) = 1; // Magna KBX-Flux XPB
        KeilriemenProfilDlgProc::Setup setup;
        setup.user = ProfileUser::Wizard;
        setup.mode = ProfileMode::Full;
        setup.language = c.language;
        KeilriemenProfilDlgProc procedure(vars(), findProfileSlots(vars()), setup);
        platform::ui::ScriptedDriver driver;
        // Runs when the page opens: the Magna Flux group's base control and the first box of the
        // KBX-Flux group must exist exactly when the case expects the groups, then Next confirms
        // the page.
        driver.onDialog(c.page, [&](DialogDriver& d) {
            EXPECT_EQ(d.dialog().hasControl(KeilriemenProfilTabelle()[kMagnaFluxGroup].base), c.flux);
            EXPECT_EQ(d.dialog().hasControl(KeilriemenProfilTabelle()[kMagnaKbxFluxGroup].boxId(0)), c.flux);
            EXPECT_TRUE(d.click(kWizardNext));
        });
        platform::ui::Dialog dialog(c.page, &procedure);
        const auto result = dialog.runModal();
        ASSERT_TRUE(result);
        // Confirming with Next ends the modal run with 1.
        EXPECT_EQ(*result, 1);
        EXPECT_EQ(flag(0, 0), 1.0);
        EXPECT_EQ(flag(kMagnaFluxGroup, 0), c.flux ? 1.0 : 0.0);
        EXPECT_EQ(flag(kMagnaKbxFluxGroup, 0), c.flux ? 1.0 : 0.0);
        // The section list ends with a full stop: with SPZ only it is "SPZ.", and the kept Magna
        // groups follow after commas.
        EXPECT_EQ(vars().text(findProfileSlots(vars()).typRN), c.typRN);
    }
}

} // namespace
