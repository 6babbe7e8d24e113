// The program-interface dialogs through the scripted driver: a new call, an edited event command, browsing and
// formats, the missing name, and the design-calculation label; the templates hold every id the code uses.
#include "host/shell/dialogs/calls/program_call_dialogs.h"

#include "dialog_ids/DLL_AUFRUF.h"
#include "host/model/form_document.h"
#include "host/shell/testing/call_dialog_fixture.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/list_items.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using platform::ui::testing::listItems;

namespace fs = std::filesystem;
using namespace dialog_ids::dll_aufruf;
using namespace platform::ui;


class ProgramCallDialogsTest : public testing::CallDialogTest {
protected:
    void SetUp() override {
        CallDialogTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the test stops
        // here too.
        if (HasFatalFailure())
            return;
        const fs::path tool = dir.write("prog/calc", "#!/bin/sh\n");
        // owner_all makes calc executable; it is the only file without the extension that the
        // "*.EXE" list shows, while notes.txt and run.bat stay out.
        fs::permissions(tool, fs::perms::owner_all);
        dir.write("prog/OLD.EXE", "");
        dir.write("prog/run.bat", "");
        dir.write("prog/notes.txt", "");
        dir.write("prog/sub/inner.exe", "");
        document.settings.ProgrammVerzeichnis = (dir / "prog").string();
    }

    FormDocument document;
    CurrentFormDocument current{document};
};

// A new call opens with the "*.EXE" pattern, the default label, the ignore-directory box checked,
// subdirectories in brackets after "[..]", and event 1 checked but disabled.
TEST_F(ProgramCallDialogsTest, ANewCallListsTheProgramDirectoryAndTakesTheChosenProgram) {
    ProgramCallSettings settings;
    ScriptedDriver driver;
    driver.onDialog("DLL_AUFRUF", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.text(kName), "*.EXE");
        EXPECT_EQ(*dialog.text(kLabel), "Program interface");
        EXPECT_TRUE(*dialog.isChecked(kIgnoreDirectory));
        EXPECT_EQ(listItems(dialog, kPrograms), (std::vector<std::string>{"OLD.EXE", "calc"}));
        EXPECT_EQ(listItems(dialog, kDirectories), (std::vector<std::string>{"[..]", "[sub]"}));
        EXPECT_FALSE(*dialog.isEnabled(kEvent1));
        EXPECT_TRUE(*dialog.isChecked(kEvent1));
        // A format lists its files by name.
        EXPECT_TRUE(d.select(kFormat, 2));
        EXPECT_EQ(*dialog.text(kName), "*.BAT");
        EXPECT_EQ(listItems(dialog, kPrograms), std::vector<std::string>{"run.bat"});
        // An empty name is refused.
        EXPECT_TRUE(d.setText(kName, ""));
        EXPECT_TRUE(d.click(kOk));
        EXPECT_EQ(messages.errors(), std::vector<std::string>{"Input is not complete!"});
        // The auto call enables the events; the fifth is chosen.
        EXPECT_TRUE(d.check(kAutoCall, true));
        EXPECT_TRUE(*dialog.isEnabled(kEvent1 + 4));
        EXPECT_TRUE(d.click(kEvent1 + 4));
        EXPECT_TRUE(d.check(kLanguageChange, true));
        // OK with a pattern lists the matching programs again instead of closing the dialog.
        EXPECT_TRUE(d.setText(kName, "*.EXE"));
        EXPECT_TRUE(d.click(kOk)) << "a pattern lists instead of taking it";
        EXPECT_TRUE(d.select(kPrograms, 1));
        EXPECT_EQ(*dialog.text(kName), "calc");
        // The 40-character label is cut to 31 characters in the result.
        EXPECT_TRUE(d.setText(kLabel, std::string(40, 'L')));
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(fs::path(keep) / "DLL_AUFRUF.png"));
        }
        EXPECT_TRUE(d.click(kOk));
    });
    EXPECT_EQ(runProgramInterfaceDialog(nullptr, settings), 1);
    EXPECT_EQ(settings.programName, "calc");
    // With the ignore-directory box still checked, the directory comes back empty.
    EXPECT_EQ(settings.directory, "");
    EXPECT_EQ(settings.label.size(), 31u);
    EXPECT_TRUE(settings.autoCall);
    EXPECT_EQ(settings.eventNumber, 5);
    EXPECT_TRUE(settings.languageChange);
}

// The stored call has a directory, so the ignore box opens unchecked, and OLD.EXE is selected at
// index 0. The automatic box is disabled, and event 1 is shown although 4 is stored.
TEST_F(ProgramCallDialogsTest, EditingAPlacedCallBrowsesIntoADirectoryAndCancelKeepsTheSettings) {
    ProgramCallSettings settings{.programName = "OLD.EXE", .directory = (dir / "prog").string(), .label = "Old",
                                 .eventNumber = 4, .autoCall = false};
    const ProgramCallSettings before = settings;
    ScriptedDriver driver;
    driver.onDialog("DLL_AUFRUF", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.text(kName), "OLD.EXE");
        EXPECT_EQ(*dialog.currentSelection(kPrograms), 0);
        EXPECT_FALSE(*dialog.isChecked(kIgnoreDirectory));
        EXPECT_FALSE(*dialog.isEnabled(kAutoCall));
        EXPECT_TRUE(*dialog.isChecked(kEvent1)) << "a placed call has event 1";
        // Index 1 is "[sub]"; the directory field then shows the canonical path, and only
        // inner.exe is listed.
        EXPECT_TRUE(d.doubleClick(kDirectories, 1));
        EXPECT_EQ(fs::path(*dialog.text(kDirectory)), fs::canonical(dir / "prog" / "sub"));
        EXPECT_EQ(listItems(dialog, kPrograms), std::vector<std::string>{"inner.exe"});
        EXPECT_TRUE(d.click(kCancel));
    });
    // Cancel returns 0, and programName and eventNumber are unchanged.
    EXPECT_EQ(runProgramInterfaceDialog(nullptr, settings), 0);
    EXPECT_EQ(settings.programName, before.programName);
    EXPECT_EQ(settings.eventNumber, 4);
}

TEST_F(ProgramCallDialogsTest, TheDesignCallTakesItsLabel) {
    // Each pass uses fresh settings and a fresh driver. The design template uses the same kLabel
    // id: OK takes "Series", while Cancel leaves the label empty.
    for (int answer : {IDOK, IDCANCEL}) {
        ProgramCallSettings settings;
        ScriptedDriver driver;
        driver.onDialog("AUSLEGUNG_AUFRUF", [&](DialogDriver& d) {
            EXPECT_EQ(*d.dialog().text(kLabel), "Layout calculation");
            EXPECT_TRUE(d.setText(kLabel, "Series"));
            EXPECT_TRUE(d.click(answer));
        });
        EXPECT_EQ(runDesignCallDialog(nullptr, settings), answer == IDOK ? 1 : 0);
        EXPECT_EQ(settings.label, answer == IDOK ? "Series" : "");
    }
}

} // namespace
} // namespace host
