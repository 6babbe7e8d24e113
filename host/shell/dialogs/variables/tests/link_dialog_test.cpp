// The link dialog through the scripted driver: an existing link shown and changed, a new link picked from the
// form directory and from another directory, and the refusals of OK.
#include "host/shell/dialogs/variables/link_dialog.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_VAR_VERKNUPFUNG.h"
#include "host/model/form_builder.h"
#include "host/model/form_links.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/list_items.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using platform::ui::testing::listItems;

using namespace dialog_ids::d_var_verknupfung;
using namespace platform::ui;

// Fixture for the link dialog tests. Each test gets a fresh document and a temporary directory
// holding two saved forms. It also gets a message recorder that collects every text the dialog
// shows, so the tests can compare the refusals word for word.
class LinkDialogTest : public ::testing::Test {
protected:
    // The dialog resources and the form classes must exist before any form is built or saved; the
    // ASSERTs stop a test here otherwise. A.DLP goes into the form directory next to an empty
    // "sub". B.DLP goes into a sibling directory with a blank in its name, so a test can leave the
    // form directory.
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(document.createFormKlassen());
        saveForm(dir / "forms" / "A.DLP");
        saveForm(dir / "with blank" / "B.DLP");
        std::filesystem::create_directories(dir / "forms" / "sub");
        document.settings.FormularOrdner = (dir / "forms").string();
        document.settings.ProgrammVerzeichnis = dir.path().string();
        // This builder stands for the form open in the document. The object counter is read only
        // after it is built, so the tests can check that the dialog's temporary import leaves no
        // objects behind.
        FormBuilder open;
        open.formular({.Titel = "open form"});
        objNrZaehler = document.store.ObjNrZaehler();
    }

    // Builds the form that links point to and saves it, creating the parent directory first since
    // the path may be new. It holds a single value X of 1.5 and a list D of three entries: 10, 20
    // and 30. A save result of 1 counts as success.
    void saveForm(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        FormBuilder form;
        form.formular({.Titel = "linked"});
        form.variable({.Name = "Power", .Kurz = "X", .wert = 1.5});
        form.variable({.Name = "List", .Kurz = "D", .Formel = "&", .list = {10, 20, 30}});
        ASSERT_EQ(form.save(path.string()), 1);
    }


    testing::TestDocument document;
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    ObjNr objNrZaehler = 0;
};

TEST_F(LinkDialogTest, AnExistingLinkIsShownAndChanged) {
    const std::string directory = (dir / "forms").string();
    // A link formula is "$", the form file, the short name, the list index and the value stored.
    // Index 2 with 30.000000 is the third entry of D.
    std::string formel = "$" + directory + "/A.DLP D 2 30.000000";
    ScriptedDriver driver;
    // The callback plays the user once runLinkDialog opens D_VAR_VERKNUPFUNG; the checks inside it
    // see the dialog as the formula filled it.
    driver.onDialog("D_VAR_VERKNUPFUNG", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.text(kDirectory), directory);
        EXPECT_EQ(*dialog.text(kFile), "A.DLP");
        // The box starts unticked because the formula names a full directory.
        EXPECT_FALSE(*dialog.isChecked(kWithoutDirectory));
        EXPECT_EQ(listItems(dialog, kFiles), std::vector<std::string>{"A.DLP"});
        EXPECT_EQ(listItems(dialog, kDirectories), (std::vector<std::string>{"..", "sub"}));
        EXPECT_EQ(listItems(dialog, kVariables), (std::vector<std::string>{"Power (X)", "List (D)"}));
        // Entry 1 is "List (D)", the variable named by D in the formula, and value 2 matches the
        // index in it.
        EXPECT_EQ(*dialog.currentSelection(kVariables), 1);
        EXPECT_EQ(listItems(dialog, kValues), (std::vector<std::string>{"10.000000", "20.000000", "30.000000"}));
        EXPECT_EQ(*dialog.currentSelection(kValues), 2);
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "D_VAR_VERKNUPFUNG.png"));
        }
        EXPECT_TRUE(d.select(kValues, 1));
        EXPECT_TRUE(d.click(kOk));
    });
    // OK gives 1 and writes the new link back into formel, which is passed by reference; picking
    // value 1 turns "D 2 30" into "D 1 20".
    EXPECT_EQ(runLinkDialog(nullptr, formel), 1);
    EXPECT_EQ(formel, "$" + directory + "\\A.DLP D 1 20.000000") << "stored with the form format's separator";
    EXPECT_TRUE(messages.texts().empty());
    // Both checks show that closing the dialog undoes its temporary import: no import set is left
    // and the object counter has not moved.
    EXPECT_EQ(document.imports.Variable, nullptr) << "the import set is gone again";
    EXPECT_EQ(document.store.ObjNrZaehler(), objNrZaehler);
}

TEST_F(LinkDialogTest, ANewLinkFromTheFormDirectoryOrAnother) {
    // "P*2" is no link, so no file is chosen at the start and the without-directory box starts
    // ticked.
    std::string formel = "P*2";
    ScriptedDriver driver;
    driver.onDialog("D_VAR_VERKNUPFUNG", [&](DialogDriver& d) {
        EXPECT_TRUE(*d.dialog().isChecked(kWithoutDirectory));
        EXPECT_TRUE(d.select(kFiles, 0));
        EXPECT_EQ(*d.dialog().text(kFile), "A.DLP");
        EXPECT_TRUE(d.select(kVariables, 0));
        EXPECT_EQ(*d.dialog().currentSelection(kValues), 0);
        EXPECT_TRUE(d.click(kOk));
    });
    EXPECT_EQ(runLinkDialog(nullptr, formel), 1);
    // With the box ticked only the file name is stored; X has a single value, so its index is 0
    // and its value 1.5.
    EXPECT_EQ(formel, "$A.DLP X 0 1.500000");

    // Up and into a directory with a blank in its name; the formula keeps the directory.
    ScriptedDriver other;
    other.onDialog("D_VAR_VERKNUPFUNG", [&](DialogDriver& d) {
        // ".." leads from the form directory up to the temporary directory, whose listing holds
        // "with blank".
        EXPECT_TRUE(d.doubleClick(kDirectories, 0)); // ..
        const auto dirs = listItems(d.dialog(), kDirectories);
        // The entry is found by name, so the test does not rely on the order of the directory
        // listing.
        const auto blank = std::find(dirs.begin(), dirs.end(), "with blank");
        ASSERT_NE(blank, dirs.end());
        EXPECT_TRUE(d.doubleClick(kDirectories, static_cast<int>(blank - dirs.begin())));
        EXPECT_EQ(listItems(d.dialog(), kFiles), std::vector<std::string>{"B.DLP"});
        // Unticking makes the stored formula keep the directory in front of the file name.
        EXPECT_TRUE(d.check(kWithoutDirectory, false));
        EXPECT_TRUE(d.select(kFiles, 0));
        EXPECT_TRUE(d.select(kVariables, 1));
        EXPECT_TRUE(d.select(kValues, 2));
        EXPECT_TRUE(d.click(kOk));
    });
    EXPECT_EQ(runLinkDialog(nullptr, formel), 1);
    // The formula is parsed back rather than compared as text, which checks that a directory with
    // a blank in it is still split correctly from the file name. The directory comes back ending
    // in a backslash.
    const auto link = parseLinkFormula(formel);
    ASSERT_TRUE(link) << formel;
    EXPECT_EQ(link->directory, (dir / "with blank").string() + "\\");
    EXPECT_EQ(link->fileName, "B.DLP");
    EXPECT_EQ(link->kurz, "D");
    EXPECT_EQ(link->index, 2);
}

TEST_F(LinkDialogTest, OkStaysUntilTheLinkIsComplete) {
    std::string formel = "$A.DLP X 0 1.500000";
    ScriptedDriver driver;
    driver.onDialog("D_VAR_VERKNUPFUNG", [&](DialogDriver& d) {
        // An empty file name makes OK show "Input is not complete!" and put the focus on the file
        // field.
        EXPECT_TRUE(d.setText(kFile, ""));
        EXPECT_TRUE(d.click(kOk));
        EXPECT_EQ(d.dialog().focusedControl(), kFile);
        // "NONE" names no form that can be loaded; OK then reports "File cannot be loaded!" and
        // the dialog stays open.
        EXPECT_TRUE(d.setText(kFile, "NONE"));
        EXPECT_TRUE(d.click(kOk));
        EXPECT_TRUE(d.dialog().isOpen());
        EXPECT_TRUE(d.click(kCancel));
    });
    // Cancel gives 0 and leaves formel exactly as it was passed in.
    EXPECT_EQ(runLinkDialog(nullptr, formel), 0);
    EXPECT_EQ(formel, "$A.DLP X 0 1.500000");
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Input is not complete!", "File cannot be loaded!"}));
    EXPECT_EQ(document.imports.Variable, nullptr);
}

} // namespace
} // namespace host
