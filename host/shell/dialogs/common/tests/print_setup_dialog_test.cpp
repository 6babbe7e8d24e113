// The print options dialog through the scripted driver: taking over, cancelling, refusals, listings.
#include "host/shell/dialogs/common/print_setup_dialog.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/LUMO_DRUCK_SETUP_WD_DLG.h"
#include "host/shell/dialogs/common/shell_dialogs.h"

#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace platform::ui;
using namespace dialog_ids::lumo_druck_setup_wd_dlg;

// Every test registers the shell dialogs and records message boxes instead of showing them.
class PrintOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
    }
    common::testing::RecordingMessages messages;
};

TEST_F(PrintOptionsTest, OkTakesOverTheChoices) {
    PrintSettings settings;
    // Page choice is off at the start, so the page checks ticked in the dialog decide what gets
    // printed.
    settings.AlleSeiten = false;
    ScriptedDriver driver;
    bool fourDisabled = false;
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [&](DialogDriver& d) {
        // This is read before any change. The page count passed as the third argument is 3, so the
        // fourth page check is disabled.
        fourDisabled = !*d.dialog().isEnabled(kPage4);
        EXPECT_TRUE(d.check(kPage1, false));
        EXPECT_TRUE(d.check(kPage2, true));
        EXPECT_TRUE(d.check(kPage3, true));
        EXPECT_TRUE(d.setText(kCopies, "2"));
        EXPECT_TRUE(d.setText(kMargin, "15"));
        EXPECT_TRUE(d.click(kTwoPages));
        EXPECT_TRUE(d.click(kNumbering));
        EXPECT_TRUE(d.setText(kNumberX, "5"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // OK returns 1 and copies every choice into settings.
    EXPECT_EQ(runPrintOptionsDialog(nullptr, settings, 3, DruckArt::Pages), 1);
    EXPECT_TRUE(fourDisabled) << "pages beyond the form are disabled";
    // Page 1 is cleared and pages 2 and 3 are ticked, so the kept selection gives pages 2 and 3 of
    // a three-page form, and DruckVon becomes the first of them.
    EXPECT_EQ(pagesToPrint({.SeitenAuswahl = settings.SeitenAuswahl, .DruckVon = settings.DruckVon, .DruckBis = 3}, 3),
              (std::vector<int>{2, 3}));
    EXPECT_EQ(settings.DruckVon, 2);
    EXPECT_EQ(settings.DruckKopien, 2);
    EXPECT_EQ(settings.DruckRand, 15);
    EXPECT_TRUE(settings.ZweiSeitenProBlatt);
    EXPECT_TRUE(settings.SeitenNumerieren);
    EXPECT_EQ(settings.SeitenNrX, 5);
}

// Frame and two-pages are clicked but then cancelled. The defaults are false and must stay false.
TEST_F(PrintOptionsTest, CancelKeepsEverySetting) {
    PrintSettings settings;
    ScriptedDriver driver;
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [&](DialogDriver& d) {
        EXPECT_TRUE(d.click(kFrame));
        EXPECT_TRUE(d.click(kTwoPages));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(runPrintOptionsDialog(nullptr, settings, 3, DruckArt::Pages), 0);
    EXPECT_FALSE(settings.DruckRahmen);
    EXPECT_FALSE(settings.ZweiSeitenProBlatt);
}

TEST_F(PrintOptionsTest, OkStaysWhileAChoiceIsMissing) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> spoil;
        bool message;
    };
    // Each case spoils one input. OK must leave the dialog open, and only a page number position
    // of 0 raises a message; the other two refuse silently.
    const std::vector<Case> cases = {
        {"no page",
         [](DialogDriver& d) {
             EXPECT_TRUE(d.click(kPages));
             EXPECT_TRUE(d.check(kPage1, false));
         },
         false},
        {"no copies", [](DialogDriver& d) { EXPECT_TRUE(d.setText(kCopies, "0")); }, false},
        {"page number at 0",
         [](DialogDriver& d) {
             EXPECT_TRUE(d.click(kNumbering));
             EXPECT_TRUE(d.setText(kNumberY, "0"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case keeps the message count below about this case alone.
        messages.shown.clear();
        PrintSettings settings;
        ScriptedDriver driver;
        driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [&](DialogDriver& d) {
            c.spoil(d);
            // Cancel returns 0 only because OK did not close the dialog first.
            EXPECT_TRUE(d.click(IDOK));
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        EXPECT_EQ(runPrintOptionsDialog(nullptr, settings, 3, DruckArt::Pages), 0) << "OK kept the dialog open";
        EXPECT_EQ(messages.texts().size(), c.message ? 1u : 0u);
    }
}

TEST_F(PrintOptionsTest, AListingOffersNoPageChoices) {
    PrintSettings settings;
    ScriptedDriver driver;
    std::vector<int> disabled;
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [&](DialogDriver& d) {
        // Every control in this list is checked, and a listing must have all of them disabled.
        for (int id : {kPages, kTwoPages, kMargin, kCopies, kFrame, kNumbering, 500})
            if (!*d.dialog().isEnabled(id))
                disabled.push_back(id);
        EXPECT_TRUE(d.click(IDOK));
    });
    // A conditions listing still returns 1 on OK.
    EXPECT_EQ(runPrintOptionsDialog(nullptr, settings, 3, DruckArt::Conditions), 1);
    EXPECT_EQ(disabled.size(), 7u);
}

} // namespace
} // namespace host
