// The page-label dialog through the scripted driver: rows shown and taken back, one-page forms, Cancel.
#include "host/shell/dialogs/form/page_label_dialog.h"

#include "common/testing/recording_messages.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using namespace page_label_control;
using namespace platform::ui;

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
        EXPECT_EQ(*dialog.text(kErsterText), "Antrieb");
        EXPECT_TRUE(*dialog.isChecked(kErsteSeite));
        EXPECT_EQ(*dialog.text(kErsterText + 4), "Anhang");
        EXPECT_FALSE(*dialog.isChecked(kErsteSeite + 2)) << "a page not in use keeps its label";
        EXPECT_TRUE(*dialog.isEnabled(kErsteSeite + 9));
        EXPECT_TRUE(d.check(kErsteSeite + 1, true));
        EXPECT_TRUE(d.setText(kErsterText + 2, std::string(45, 'x')));
        EXPECT_TRUE(d.check(kErsteSeite, false));
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "DLG_SEITE_BESCHRIFTUNG.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(window.run(rows, false), 1);
    EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
    EXPECT_FALSE(rows.used[0]);
    EXPECT_TRUE(rows.used[1]);
    EXPECT_EQ(rows.labels[1], std::string(kTextLaenge, 'x')) << "a label keeps 38 characters";
    EXPECT_EQ(rows.labels[0], "Antrieb");
}

TEST_F(PageLabelDialogTest, AOnePageFormOffersPageOneOnlyAndCancelKeepsTheRows) {
    const PageLabels before = rows;
    ScriptedDriver driver;
    driver.onDialog("DLG_SEITE_BESCHRIFTUNG", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_TRUE(*dialog.isEnabled(kErsteSeite));
        EXPECT_TRUE(*dialog.isEnabled(kErsterText));
        for (int k = 2; k <= 10; ++k) {
            EXPECT_FALSE(*dialog.isEnabled(kErsteSeite + k - 1)) << k;
            EXPECT_FALSE(*dialog.isEnabled(kErsterText + 2 * (k - 1))) << k;
        }
        EXPECT_TRUE(d.setText(kErsterText, "anders"));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(window.run(rows, true), 0);
    EXPECT_TRUE(driver.failures().empty());
    EXPECT_EQ(rows.labels, before.labels);
    EXPECT_EQ(rows.used, before.used);
}

} // namespace
} // namespace host
