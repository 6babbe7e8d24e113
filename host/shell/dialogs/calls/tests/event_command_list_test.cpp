// The list of event commands and user-library calls through the scripted driver: its lines, editing an event
// command, the refused library call, and deleting down to an empty list.
#include "host/shell/dialogs/calls/event_command_list.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/DLL_ANZEIGEN.h"
#include "dialog_ids/DLL_AUFRUF.h"
#include "host/model/form_document.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

namespace call_ids = dialog_ids::dll_aufruf;
using namespace dialog_ids::dll_anzeigen;
using namespace platform::ui;

// Sets up a test application, registers the dialogs and creates the form classes, then adds three
// Text records: RgnNr -3 holds a library call, -2 a program event command and 5 an ordinary placed
// button. The member current binds program's document as the current form document, so it has to
// be declared after program.
class EventCommandListTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerOutsideCallDialogs(SUITE_BUILD_DIR));
        currentFormDocument().createFormKlassen();
        library = text(-3, "/calc.dll/ <Run> \"x\"", 1, 0, "Library");
        command = text(-2, "tools\\calc.exe", 2, 1, "Calculate");
        text(5, "placed button", 0, 0, "Button");
    }

    // Appends a Text record and returns its ObjNr. Height carries the event number, Width the
    // language-change flag and FaceName the label, which is how the list reads them.
    ObjNr text(int rgnNr, const std::string& inhalt, int event, int width, const std::string& label) {
        RecordStore& store = currentFormDocument().store;
        const FormTables& tables = currentFormDocument().tables;
        const ObjNr nr = store.AppendObjekt(tables.Text);
        store.setText(tables.Text, nr, "Inhalt", inhalt);
        store.setInt(tables.Text, nr, "RgnNr", rgnNr);
        store.setInt(tables.Text, nr, "Height", event);
        store.setInt(tables.Text, nr, "Width", width);
        store.setText(tables.Text, nr, "FaceName", label);
        return nr;
    }
    // Reads one text field of a record into a local string and returns it.
    std::string field(ObjNr nr, const char* name) {
        std::string value;
        currentFormDocument().store.getText(currentFormDocument().tables.Text, nr, name, value);
        return value;
    }

    common::testing::RecordingMessages messages;
    HostProgram program;
    CurrentFormDocument current{program.document.document()};
    ObjNr library = 0;
    ObjNr command = 0;
};

TEST_F(EventCommandListTest, LinesShowCommandsFirstAndEditingTakesTheDialogsValues) {
    ScriptedDriver driver;
    driver.onDialog("DLL_ANZEIGEN", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        ASSERT_EQ(*dialog.count(kList), 2);
        EXPECT_EQ(*dialog.itemText(kList, 0),
                  eventCommandLine("tools\\calc.exe", "Nach Berechnung und bei Sprache-Wechseln", "Calculate", command));
        // Only the first 20 characters are compared, exactly the length of the call text; the rest
        // of the line is left unchecked.
        EXPECT_EQ(dialog.itemText(kList, 1)->substr(0, 20), "/calc.dll/ <Run> \"x\"");
        EXPECT_EQ(*dialog.currentSelection(kList), 0);
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "DLL_ANZEIGEN.png"));
        }
        // Editing a library line is refused with an error message, and no DLL_AUFRUF is opened for
        // it.
        EXPECT_TRUE(d.select(kList, 1));
        EXPECT_TRUE(d.click(kEdit));
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"VozaDize-Dll kann nicht editieren"});
        // Editing the command opens the DLL_AUFRUF handler below. Afterwards the line is rebuilt
        // with the new event and stays selected.
        EXPECT_TRUE(d.select(kList, 0));
        EXPECT_TRUE(d.click(kEdit));
        EXPECT_EQ(*dialog.currentSelection(kList), 0);
        EXPECT_NE(dialog.itemText(kList, 0)->find("Bei Formular-Ende"), std::string::npos);
        // End closes the list, and the run returns 1.
        EXPECT_TRUE(d.click(kEnd));
    });
    driver.onDialog("DLL_AUFRUF", [](DialogDriver& d) {
        // The name field shows only the file name taken from "tools\calc.exe", and event 2 comes
        // from the record's Height.
        EXPECT_EQ(*d.dialog().text(call_ids::kName), "calc.exe");
        EXPECT_EQ(*d.dialog().text(call_ids::kLabel), "Calculate");
        EXPECT_TRUE(*d.dialog().isChecked(call_ids::kEvent2));
        EXPECT_TRUE(d.click(call_ids::kEvent4));
        EXPECT_TRUE(d.check(call_ids::kLanguageChange, false));
        EXPECT_TRUE(d.setText(call_ids::kLabel, "Ending"));
        EXPECT_TRUE(d.click(call_ids::kOk));
    });
    EXPECT_EQ(runEventCommandListDialog(nullptr, program.document), 1);
    EXPECT_EQ(field(command, "FaceName"), "Ending");
    // Only the last 9 characters of Inhalt are compared: the separator and the program name.
    EXPECT_EQ(field(command, "Inhalt").substr(field(command, "Inhalt").size() - 9), "\\calc.exe");
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(program.document.TexteGeaendert, 1);
}

TEST_F(EventCommandListTest, DeletingAsksAndTheEmptyListCloses) {
    ScriptedDriver driver;
    driver.onDialog("DLL_ANZEIGEN", [&](DialogDriver& d) {
        messages.answer = common::MessageAnswer::Cancel;
        EXPECT_TRUE(d.click(kDelete));
        EXPECT_EQ(*d.dialog().count(kList), 2);
        messages.answer = common::MessageAnswer::Ok;
        EXPECT_TRUE(d.select(kList, 1));
        EXPECT_TRUE(d.click(kDelete));
        EXPECT_EQ(*d.dialog().currentSelection(kList), 0);
        EXPECT_TRUE(d.click(kDelete));
    });
    EXPECT_EQ(runEventCommandListDialog(nullptr, program.document), 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>(3, "Are you sure!"));
    RecordStore& store = currentFormDocument().store;
    // FindObjekt returns 0 when no record matches. Only the records with RgnNr -2 and -3 are gone,
    // and the placed button with RgnNr 5 is kept.
    EXPECT_EQ(store.FindObjekt(currentFormDocument().tables.Text, 0, "RgnNr", FieldValue(-2)), 0);
    EXPECT_EQ(store.FindObjekt(currentFormDocument().tables.Text, 0, "RgnNr", FieldValue(-3)), 0);
    EXPECT_NE(store.FindObjekt(currentFormDocument().tables.Text, 0, "RgnNr", FieldValue(5)), 0);
}

} // namespace
} // namespace host
