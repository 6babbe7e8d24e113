// The help-link and status-switch choosers: the suite's own help names offered, the index or a dependency
// required, a status file chosen from the directory lists.
#include "host/shell/dialogs/variables/help_link_dialogs.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/WD_HELP_AUFRUF.h"
#include "host/model/form_builder.h"
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace dialog_ids::wd_help_aufruf;
using namespace platform::ui;

// The suite's own help folder is read: KEILRIEM.HLP must be offered and INDEX.HLP must not.
TEST(SuiteHelpNamesTest, ThePagesOfTheSuitesHelp) {
    const auto names = suiteHelpNames(std::filesystem::path(SUITE_BUILD_DIR) / "help");
    EXPECT_NE(std::find(names.begin(), names.end(), "KEILRIEM.HLP"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "INDEX.HLP"), names.end());
}

class ChooserTest : public ::testing::Test {
protected:
    // The dialogs are registered and the form classes created before the builder adds the form and
    // the variable "P". The help file is written in lowercase and the status file in a
    // subdirectory; FormularOrdner points at the forms folder, so the lists start there.
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(document.createFormKlassen());
        form.formular({.Titel = "help"});
        form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5});
        dir.write("forms/belt.hlp", "help");
        dir.write("forms/status/DRIVE.STA", "P 1\n");
        parameter().FormularOrdner = (dir / "forms").string();
        parameter().ProgrammVerzeichnis = dir.path().string();
    }

    testing::TestDocument document;
    FormBuilder form;
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
};

// The first OK, with index 0 and dependency "Keine", is refused with one recorded message; after
// index 5 is typed, the second OK is accepted. The file name keeps its lowercase spelling, the
// directory stays empty and no variable is linked.
TEST_F(ChooserTest, AHelpLinkNeedsAnIndexOrADependency) {
    HelpLinkRequest request;
    ScriptedDriver driver;
    driver.onDialog("WD_HELP_AUFRUF", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(kFileName), "*.HLP");
        EXPECT_EQ(*d.dialog().text(kCaption), "Online Help");
        EXPECT_TRUE(d.select(kFiles, 0)); // belt.hlp, found without regard to case
        EXPECT_EQ(*d.dialog().text(kFileName), "belt.hlp");
        EXPECT_TRUE(d.click(kOk)); // index 0 and "Keine": 225
        EXPECT_TRUE(d.setText(kIndex, "5"));
        EXPECT_TRUE(d.click(kOk));
    });
    EXPECT_EQ(runHelpLinkDialog(nullptr, request), 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Invalid border value"});
    EXPECT_EQ(request.FileName, "belt.hlp");
    EXPECT_EQ(request.Directory, "");
    EXPECT_EQ(request.Index, 5);
    EXPECT_EQ(request.Variable, 0);
}

// With the ignore-directory box unchecked, the double click enters "status" and the request keeps
// that subdirectory's full path with the file name and the typed caption.
TEST_F(ChooserTest, AStatusFileFromASubdirectory) {
    HelpLinkRequest request;
    ScriptedDriver driver;
    driver.onDialog("DLG_V_STATUS_UMSCHALTER", [](DialogDriver& d) {
        EXPECT_TRUE(d.check(kIgnoreDirectory, false));
        EXPECT_TRUE(d.doubleClick(kDirectories, *d.dialog().findStringExact(kDirectories, "status")));
        EXPECT_TRUE(d.select(kFiles, 0));
        EXPECT_TRUE(d.setText(kCaption, "Drive status"));
        EXPECT_TRUE(d.click(kOk));
    });
    EXPECT_EQ(runStatusSwitchDialog(nullptr, request), 1);
    EXPECT_EQ(request.FileName, "DRIVE.STA");
    EXPECT_EQ(request.Directory, (dir / "forms" / "status").string());
    EXPECT_EQ(request.Caption, "Drive status");
}

} // namespace
} // namespace host
