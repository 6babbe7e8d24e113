// The editing toolbox of the main window: made and shown when master mode opens a form, 35 group buttons in 5 rows
// of 7 with their tooltips, a pressed button selects its tool, "formula toolbox" hides and shows it, and the
// user mode hides it and returns to input mode.
#include "common/testing/recording_messages.h"
#include "dialog_ids/BENUTZER_NAME.h"
#include "dialog_ids/DLL_AUFRUF.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/window_driver.h"

#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace host {
namespace {

namespace login_ids = dialog_ids::benutzer_name;
using namespace platform::ui;
namespace fs = std::filesystem;

// Fixture for the toolbox tests. SetUp writes a one-variable form into a temporary folder, starts
// the program there and shows the main window. The tests then reach master or user mode through
// logIn and bring the form in through openForm.
class ToolboxTest : public ::testing::Test {
protected:
    // Dialog templates are registered before the window exists. The form file is written into the
    // folder before program.start is given that folder.
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        // The program button's dialog, from the build rather than the test's program folder.
        ASSERT_TRUE(registerOutsideCallDialogs(SUITE_BUILD_DIR));
        fs::create_directories(dir / "FORMULAR");
        {
            // The braces end the document and its CurrentFormDocument binding once the file is
            // saved, so nothing of the builder's document is still alive when the program starts.
            FormDocument document;
            document.createFormKlassen();
            CurrentFormDocument current(document);
            FormBuilder form;
            form.header(7, "1.0");
            form.formular({.Titel = "Toolbox"});
            form.place(form.variable({.Name = "Power", .Kurz = "P", .Typ = 18, .wert = 7.5}), {.x = 40, .y = 60});
            // save returns 1 on success, which is the only result accepted here.
            ASSERT_EQ(form.save((dir / "FORMULAR" / "TOOLS.DLP").string()), 1);
        }
        ASSERT_TRUE(program.start({}, dir.path()));
        // The window is created only after program.start succeeded, and it is built from that
        // program.
        window = std::make_unique<HostMainWindow>(program);
        window->frame().show();
    }

    // A new login through "New User Name..": with the master password, master mode.
    void logIn(const char* password) {
        // The driver is local to logIn, so its handler answers the BENUTZER_NAME dialog that the
        // menu choice below opens.
        ScriptedDriver driver;
        driver.onDialog("BENUTZER_NAME", [password](DialogDriver& d) {
            EXPECT_TRUE(d.setText(login_ids::kName, "Tester"));
            // An empty password skips typing. The test expects BenutzerModus 1 after that login
            // and 0 after the login with a password.
            if (*password) {
                EXPECT_TRUE(d.type(login_ids::kPassword, password));
            }
            EXPECT_TRUE(d.click(IDOK));
        });
        ASSERT_TRUE(window->frame().menuBar().choose(command::kNewUserName));
    }

    void openForm() {
        // LoadFormIntoView returns 1 on success. formChanged is called right after it, and the
        // toolbox checks follow only once both have run.
        ASSERT_EQ(program.document.LoadFormIntoView((dir / "FORMULAR" / "TOOLS.DLP").string()), 1);
        window->formChanged();
    }

    // The result is dereferenced without a check, so these helpers are only for ids the menu bar
    // knows.
    bool menuChecked(int id) { return *window->frame().menuBar().isChecked(id); }
    bool menuEnabled(int id) { return *window->frame().menuBar().isEnabled(id); }

    // Members are destroyed in reverse order: window goes before program, and the temporary folder
    // is removed last.
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    std::unique_ptr<HostMainWindow> window;
};

TEST_F(ToolboxTest, MasterModeWithAFormShowsTheToolboxAndItsButtonsChooseTools) {
    // The toolbox pointer stays null until master mode meets an open form.
    EXPECT_EQ(window->toolbox().GetWerkzeugkasten(), nullptr) << "made on first use";
    logIn("Kobalt");
    ASSERT_EQ(program.session.BenutzerModus, 0);
    EXPECT_EQ(window->toolbox().GetWerkzeugkasten(), nullptr) << "master mode without a form leaves it alone";
    EXPECT_FALSE(menuEnabled(command::kToolbox));

    openForm();
    // The same pointer is used to the end of the test, so hiding and showing the box must keep
    // that one object.
    ToolBar* box = window->toolbox().GetWerkzeugkasten();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isFloating());
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->qtWidget()->windowTitle().toStdString(), "Tools");
    EXPECT_EQ(box->buttonCount(), 35);
    // Input mode is the tool checked when the box first appears.
    EXPECT_TRUE(*box->isChecked(command::kInputMode));
    EXPECT_TRUE(menuEnabled(command::kToolbox));
    EXPECT_TRUE(menuChecked(command::kToolbox));
    EXPECT_TRUE(program.pages.FormelToolboxSichtbar);
    // The expected tooltips hold escaped non-ASCII bytes and are compared byte for byte.
    for (auto [id, tip] : {std::pair{command::kVariableStatus, "Status \xE4ndern"},
                           std::pair{command::kFilledRectangle, "Gef\xFClltes Rechteck zeichnen"},
                           std::pair{command::kTextLinks, "Textblockverbindung editieren"}})
        EXPECT_EQ(*box->tooltip(id), tip) << id;

    // Five rows of seven.
    std::set<int> rows, columns;
    // Only distinct positions are counted. 35 buttons giving 5 distinct y values and 7 distinct x
    // values is a 5 by 7 grid.
    for (const QToolButton* button : box->qtWidget()->findChildren<QToolButton*>()) {
        rows.insert(button->y());
        columns.insert(button->x());
    }
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(columns.size(), 7u);

    WindowDriver main(window->frame());
    // Pressing the line button sets Werkzeug and moves the check away from input mode.
    ASSERT_TRUE(main.pressToolButton(command::kLine));
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine);
    EXPECT_TRUE(*box->isChecked(command::kLine));
    EXPECT_FALSE(*box->isChecked(command::kInputMode));
    // Pane 0 of the status bar shows the hint for the chosen tool.
    EXPECT_EQ(*main.statusText(0), "recht Maustaste : Abbrechen");
    // The picture is saved only when SUITE_CAPTURE_DIR is set, and the save must then succeed.
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        EXPECT_TRUE(
            box->qtWidget()->grab().save(QString::fromStdString((fs::path(keep) / "toolbox-133.png").string())));
    }

    // A dialog's Cancel presses the last confirmed tool's button again.
    ScriptedDriver driver;
    // The program button opens DLL_AUFRUF. Its Cancel must leave Werkzeug on kLine, with kLine
    // checked again and the program button unchecked.
    driver.onDialog("DLL_AUFRUF", [](DialogDriver& d) { EXPECT_TRUE(d.click(dialog_ids::dll_aufruf::kCancel)); });
    ASSERT_TRUE(main.pressToolButton(command::kProgramButton));
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine);
    EXPECT_TRUE(*box->isChecked(command::kLine));
    EXPECT_FALSE(*box->isChecked(command::kProgramButton));

    // "formula toolbox" hides it and shows it again.
    ASSERT_TRUE(window->frame().menuBar().choose(command::kToolbox));
    // The first choice of kToolbox hides the box, clears the menu check and clears
    // FormelToolboxSichtbar. The second choice undoes all three.
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(menuChecked(command::kToolbox));
    EXPECT_FALSE(program.pages.FormelToolboxSichtbar);
    ASSERT_TRUE(window->frame().menuBar().choose(command::kToolbox));
    EXPECT_TRUE(box->isShown());
    EXPECT_TRUE(menuChecked(command::kToolbox));
    // Its close box hides it the same way.
    box->qtWidget()->close();
    // Closing the box's window has the same effect on the menu check and the flag as the menu
    // toggle.
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(menuChecked(command::kToolbox));
    EXPECT_FALSE(program.pages.FormelToolboxSichtbar);
    // The box is shown again so the user login that follows has a shown box to hide.
    ASSERT_TRUE(window->frame().menuBar().choose(command::kToolbox));
    EXPECT_TRUE(box->isShown());

    // The user mode hides it and goes back to input mode.
    logIn("");
    ASSERT_EQ(program.session.BenutzerModus, 1);
    EXPECT_FALSE(box->isShown());
    // Logging in as user resets the tool to input mode as well as hiding the box.
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kInputMode);
    EXPECT_TRUE(*box->isChecked(command::kInputMode));
    EXPECT_FALSE(menuEnabled(command::kToolbox));
    EXPECT_FALSE(menuEnabled(command::kVariableStatus)) << "the status tool is master mode's";
}

} // namespace
} // namespace host
