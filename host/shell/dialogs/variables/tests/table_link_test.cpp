// D_TAB_OPEN through the scripted driver with table files in a temporary directory and a fake database.
#include "host/shell/dialogs/variables/table_link.h"

#include "common/installable.h"
#include "common/testing/recording_messages.h"
#include "dialog_ids/D_TAB_OPEN.h"
#include "host/data/database_tables.h"
#include "host/model/form_builder.h"
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using namespace dialog_ids::d_tab_open;
using namespace platform::ui;

// Fake for the installed database access. Tables are listed only for the kind kDatabaseTable, as
// BELTS and PULLEYS. Columns come only for BELTS, as LENGTH and WIDTH; any other table gives
// nullopt.
class FakeDatabase final : public DatabaseTables {
public:
    std::optional<std::vector<std::string>> ListDbTables(int kind) override {
        if (kind != kDatabaseTable)
            return std::nullopt;
        return std::vector<std::string>{"BELTS", "PULLEYS"};
    }
    std::optional<std::vector<std::string>> ListDbColumns(int, const std::string& table) override {
        if (table == "BELTS")
            return std::vector<std::string>{"LENGTH", "WIDTH"};
        return std::nullopt;
    }
};

// Fixture with a form "tables" holding a value P of 7.5 and a variable S whose formula is itself a
// table link on Loop_. Two table files are written, one at the top of the form directory and one
// in its subdirectory "sub". The form directory points at "tables", so the dialog opens there.
class TableLinkDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(document.createFormKlassen());
        form.formular({.Titel = "tables"});
        form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5});
        form.variable({.Name = "Series", .Kurz = "S", .Formel = "#S.DTA -6 Loop_ 0"});
        dir.write("tables/antrieb.dta", "1 2\n");
        dir.write("tables/sub/x.dta", "1 2\n");
        parameter().FormularOrdner = (dir / "tables").string();
        parameter().ProgrammVerzeichnis = dir.path().string();
    }
    // Saves a picture of the dialog, but only when SUITE_CAPTURE_DIR is set in the environment.
    static void capture(DialogDriver& d, const char* name) {
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / (std::string(name) + ".png")));
        }
    }

    testing::TestDocument document;
    FormBuilder form;
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
};

TEST_F(TableLinkDialogTest, AnAsciiTableTypedWithoutExtension) {
    // The same state goes through two runs, so the second run opens with what the first one left,
    // for example the name "antrieb.dta".
    TableLinkState link;
    ScriptedDriver driver;
    driver.onDialog("D_TAB_OPEN", [&](DialogDriver& d) {
        // The top level shows only antrieb.dta; x.dta lies in "sub", which is listed as a
        // directory.
        EXPECT_EQ(*d.dialog().count(kTables), 1); // *.DTA finds antrieb.dta
        EXPECT_EQ(*d.dialog().itemText(kTableDirectories, 1), "sub");
        EXPECT_TRUE(d.setText(kTableName, "missing"));
        EXPECT_TRUE(d.click(kTableOk)); // 197
        // The name is given without its extension, yet the stored formula below names
        // "antrieb.dta", the file actually found.
        EXPECT_TRUE(d.setText(kTableName, "antrieb"));
        EXPECT_TRUE(d.selectText(kTableDependency, "P"));
        EXPECT_TRUE(d.click(kInterpolation));
        capture(d, "D_TAB_OPEN");
        EXPECT_TRUE(d.click(kTableOk));
    });
    // OK gives 1; "missing" was refused once with "File cannot be loaded!". The formula has no
    // directory because ignoring it is ticked at first.
    EXPECT_EQ(runTableLinkDialog(nullptr, link, 0), 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"File cannot be loaded!"});
    EXPECT_EQ(*tableLinkFormula(link), "#antrieb.dta 3 P 0");

    // A dependency on a series variable gives -7; the directory kept when not ignored.
    ScriptedDriver again;
    again.onDialog("D_TAB_OPEN", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(kTableName), "antrieb.dta");
        EXPECT_TRUE(d.selectText(kTableDependency, "S"));
        // The rounding control is hidden once S is the dependency.
        EXPECT_FALSE(*d.dialog().isShown(kRounding));
        // Unticking puts the form directory and a backslash before the file name.
        EXPECT_TRUE(d.check(kIgnoreDirectory, false));
        EXPECT_TRUE(d.click(kTableOk));
    });
    EXPECT_EQ(runTableLinkDialog(nullptr, link, 0), 1);
    EXPECT_EQ(*tableLinkFormula(link), "#" + (dir / "tables").string() + "\\antrieb.dta -7 S 0");
}

TEST_F(TableLinkDialogTest, ADatabaseTableNeedsTheInputDependency) {
    FakeDatabase database;
    // The fake is installed only for the scope of this object, so here D_TAB_OPEN lists database
    // tables instead of files.
    common::ScopedInstall<DatabaseTables> installed(database);
    TableLinkState link;
    ScriptedDriver driver;
    driver.onDialog("D_TAB_OPEN", [&](DialogDriver& d) {
        EXPECT_TRUE(d.click(kDatabase)); // dependency "Keine": 216, then "Eing."
        EXPECT_EQ(*d.dialog().text(kTableDependency), "Eing.");
        // In database mode the list label changes, and the directory list holds the columns of the
        // chosen table.
        EXPECT_EQ(*d.dialog().text(kTableListLabel), "Zuordnung:");
        EXPECT_TRUE(d.select(kTables, 0));
        EXPECT_EQ(*d.dialog().text(kTableName), "BELTS");
        // BELTS has two columns, LENGTH and WIDTH.
        EXPECT_EQ(*d.dialog().count(kTableDirectories), 2);
        EXPECT_TRUE(d.select(kTableDirectories, 0));
        // Outputting as a string is refused while the dependency is "Eing.", and the box stays
        // unticked.
        EXPECT_TRUE(d.click(kAsString)); // refused with "Eing."
        EXPECT_FALSE(*d.dialog().isChecked(kAsString));
        EXPECT_TRUE(d.click(kTableOk));
    });
    EXPECT_EQ(runTableLinkDialog(nullptr, link, 0), 1);
    // Each refusal says what to change.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Invalid combination!\nA database or Excel table is read through \"Eing.\".",
                                        "Invalid combination!\nWith \"Eing.\" or \"Loop_\" the value cannot be "
                                        "output as a string."}));
    // A database link ends with the chosen column, LENGTH, after the dependency "Eing.".
    EXPECT_EQ(*tableLinkFormula(link), "#BELTS -1 Eing. 2 LENGTH");
}

} // namespace
} // namespace host
