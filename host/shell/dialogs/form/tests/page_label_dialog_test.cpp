// The page-label dialog through the scripted driver: rows shown and taken back, one-page forms, Cancel.
#include "host/shell/dialogs/form/page_label_dialog.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/DLG_SEITE_BESCHRIFTUNG.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using namespace dialog_ids::dlg_seite_beschriftung;
using namespace platform::ui;

// Page 1 has a label and is in use; page 3 has a label but is not in use.
class PageLabelDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        rows.labels[0] = "Antrieb";
        rows.used[0] = true;
        rows.labels[2] = "Anhang";
    }
    PageLabels rows;
    ShellPageLabelDialog window;
    common::testing::RecordingMessages messages;
};

TEST_F(PageLabelDialogTest, RowsAreShownAndTakenBack) {
    ScriptedDriver driver;
    driver.onDialog("DLG_SEITE_BESCHRIFTUNG", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.text(kText1), "Antrieb");
        EXPECT_TRUE(*dialog.isChecked(kPage1));
        EXPECT_EQ(*dialog.text(kText3), "Anhang");
        EXPECT_FALSE(*dialog.isChecked(kPage3)) << "a page not in use keeps its label";
        EXPECT_TRUE(*dialog.isEnabled(kPage10));
        // Tick page 2, give it a 45-character label, and untick page 1.
        EXPECT_TRUE(d.check(kPage2, true));
        EXPECT_TRUE(d.setText(kText2, std::string(45, 'x')));
        EXPECT_TRUE(d.check(kPage1, false));
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "DLG_SEITE_BESCHRIFTUNG.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(window.run(rows, false), 1);
    EXPECT_FALSE(rows.used[0]);
    EXPECT_TRUE(rows.used[1]);
    EXPECT_EQ(rows.labels[1], std::string(kPageLabelLength, 'x')) << "a label keeps 38 characters";
    // Unticking page 1 keeps its label.
    EXPECT_EQ(rows.labels[0], "Antrieb");
}

TEST_F(PageLabelDialogTest, AOnePageFormOffersPageOneOnlyAndCancelKeepsTheRows) {
    const PageLabels before = rows;
    ScriptedDriver driver;
    driver.onDialog("DLG_SEITE_BESCHRIFTUNG", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_TRUE(*dialog.isEnabled(kPage1));
        EXPECT_TRUE(*dialog.isEnabled(kText1));
        // Ids are computed as checkBoxOf and editOf compute them: rows 2 to 10 are disabled.
        for (int k = 2; k <= 10; ++k) {
            EXPECT_FALSE(*dialog.isEnabled(kPage1 + k - 1)) << k;
            EXPECT_FALSE(*dialog.isEnabled(kText1 + 2 * (k - 1))) << k;
        }
        // An edit followed by Cancel, so run must return 0 and leave the labels and boxes as they
        // were.
        EXPECT_TRUE(d.setText(kText1, "anders"));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(window.run(rows, true), 0);
    EXPECT_EQ(rows.labels, before.labels);
    EXPECT_EQ(rows.used, before.used);
}

} // namespace
} // namespace host
