// The application-menu editor through the scripted driver: rows shown and saved, kinds kept, the rows beyond
// ten kept, row 1 required, an unwritable file, "Löschen Alles" and Cancel.
#include "host/shell/dialogs/form/user_menu_editor.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/DLG_USER_MENU_EDIT.h"
#include "host/data/user_menu.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::dlg_user_menu_edit;
using namespace platform::ui;

// Each test starts from a twelve-entry menu written to x.MEN, the file the editor uses for the
// form "x.dlp". Row 1 is a calculation program, row 2 an internal command and the rest plain
// programs.
class UserMenuEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The dialog templates are loaded from the build directory. If that fails, the test stops
        // here instead of failing later inside the editor.
        ASSERT_TRUE(registerOutsideCallDialogs(SUITE_BUILD_DIR));
        // Twelve entries is two more than the dialog's ten rows, so entries 11 and 12 can only
        // survive a save if the editor carries them over itself.
        for (int i = 0; i < 12; ++i)
            menu.push_back({kMenuProgram, "prog" + std::to_string(i) + ".exe", "p.bmp", "help"});
        menu[0] = {kMenuCalculationProgram, "calc.exe -x", "calc.bmp", "Calculate"};
        // "30020" is an internal command. It shows as a checked box, just as a calculation program
        // does, and must keep its own kind when saved.
        menu[1] = {kMenuInternalCommand, "30020", "print.bmp", "Print"};
        ASSERT_TRUE(writeUserMenu(dir / "x.MEN", menu));
    }

    // Reads the file back with the same reader and form name the editor uses. The reader's result
    // is ignored, so a missing file gives an empty list.
    std::vector<UserMenuEntry> saved() {
        std::vector<UserMenuEntry> entries;
        ReadUserMenu(dir.path(), "x.dlp", entries);
        return entries;
    }

    platform::testing::TempDir dir;
    FormDocument document;
    CurrentFormDocument current{document};
    // Records every message the editor shows. Its answer field sets the reply to a question, which
    // DeleteAllAsksFirst uses.
    common::testing::RecordingMessages messages;
    std::vector<UserMenuEntry> menu;
};

TEST_F(UserMenuEditorTest, RowsAreShownAndSavedWithTheirKinds) {
    ScriptedDriver driver;
    driver.onDialog("DLG_USER_MENU_EDIT", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(dialog.caption(), "ZERVOLAN - Anwendungsmen\xfc-Edit");
        EXPECT_EQ(*dialog.text(kCommand1), "calc.exe -x");
        EXPECT_TRUE(*dialog.isChecked(kCalculation1));
        EXPECT_EQ(*dialog.text(kCommand2), "30020");
        EXPECT_TRUE(*dialog.isChecked(kCalculation2)) << "an internal command shows checked";
        EXPECT_EQ(*dialog.text(kCommand10), "prog9.exe");
        // Row 3 becomes a calculation program. Row 4's command is only blanks, which read as empty
        // once leading blanks are dropped. Row 5 loses its bitmap.
        EXPECT_TRUE(d.check(kCalculation3, true));
        EXPECT_TRUE(d.setText(kCommand4, "   "));
        EXPECT_TRUE(d.setText(kBitmap5, ""));
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(fs::path(keep) / "DLG_USER_MENU_EDIT.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(EditUserMenu(nullptr, dir.path(), "x.dlp"), 1);
    const std::vector<UserMenuEntry> entries = saved();
    // The count is nine of the ten rows plus entries 11 and 12. Row 4 drops out, so entries[3] is
    // row 5, whose empty bitmap is expected back as u_menu.bmp.
    ASSERT_EQ(entries.size(), 11u) << "row 4 has no command; entries 11 and 12 stay";
    EXPECT_EQ(entries[0], menu[0]);
    EXPECT_EQ(entries[1].kind, kMenuInternalCommand) << "\"30020\" must not become a program";
    EXPECT_EQ(entries[2].kind, kMenuCalculationProgram);
    EXPECT_EQ(entries[3].command, "prog4.exe");
    EXPECT_EQ(entries[3].bitmap, "u_menu.bmp");
    EXPECT_EQ(entries[9].command, "prog10.exe");
    EXPECT_EQ(entries[10].command, "prog11.exe");
    // A successful save shows no message at all.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UserMenuEditorTest, RowOneIsRequiredAndAnUnwritableFileKeepsTheDialogOpen) {
    ScriptedDriver driver;
    driver.onDialog("DLG_USER_MENU_EDIT", [this](DialogDriver& d) {
        // A single blank reads as empty, so OK refuses with the incomplete-input text and puts the
        // focus on row 1's bitmap.
        EXPECT_TRUE(d.setText(kBitmap1, " "));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"Input is not complete!"});
        EXPECT_EQ(d.dialog().focusedControl(), kBitmap1);
        EXPECT_TRUE(d.setText(kBitmap1, "b.bmp"));
        // A folder in the file's place cannot be replaced.
        fs::remove(dir / "x.MEN");
        // A folder now stands where the file was, so writing fails and the dialog must stay open
        // for the next click.
        dir.write("x.MEN/inside", "");
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_EQ(messages.errors().back(), "File cannot be written!");
        fs::remove_all(dir / "x.MEN");
        // The file is restored before Cancel, so the comparison below proves that Cancel wrote
        // nothing.
        EXPECT_TRUE(writeUserMenu(dir / "x.MEN", menu));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_EQ(EditUserMenu(nullptr, dir.path(), "x.dlp"), 0);
    EXPECT_EQ(saved(), std::vector<UserMenuEntry>(menu.begin(), menu.end()));
}

TEST_F(UserMenuEditorTest, DeleteAllAsksFirst) {
    struct Case {
        common::MessageAnswer answer;
        int result;
        bool fileLeft;
    };
    // With Cancel the question is declined, the dialog stays open and the test closes it with
    // Cancel, giving 0 and leaving the file. With Ok the file is deleted and the dialog ends with
    // 1.
    for (const Case& c : {Case{common::MessageAnswer::Cancel, 0, true}, Case{common::MessageAnswer::Ok, 1, false}}) {
        messages.shown.clear();
        messages.answer = c.answer;
        ScriptedDriver driver;
        driver.onDialog("DLG_USER_MENU_EDIT", [&](DialogDriver& d) {
            EXPECT_TRUE(d.click(kDeleteAll));
            if (c.answer == common::MessageAnswer::Cancel) {
                EXPECT_TRUE(d.click(IDCANCEL));
            }
        });
        EXPECT_EQ(EditUserMenu(nullptr, dir.path(), "x.dlp"), c.result);
        // Exactly one message appears in both cases: the confirmation question.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Are you sure!");
        EXPECT_EQ(messages.shown[0].icon, common::MessageIcon::Error);
        EXPECT_EQ(fs::exists(dir / "x.MEN"), c.fileLeft);
    }
}

} // namespace
} // namespace host
