// The user-library call dialog: its enable rules, the function lists of the libraries, a new and an existing
// call through the scripted driver, and the call builder command that makes event commands or arms the button
// tool.
#include "host/shell/dialogs/calls/dll_file_dialog.h"

#include "dialog_ids/DLL_DATEI.h"
#include "host/shell/commands/dll_call_command.h"
#include "host/shell/dialogs/calls/event_command_insert.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/testing/view_fixture.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/list_items.h"

#include <cstdlib>

namespace host {
namespace {

using platform::ui::testing::listItems;

namespace fs = std::filesystem;
using namespace dialog_ids::dll_datei;
using namespace platform::ui;

// Each case gives the opening rule a library file text, the automatic flag and a stored event of
// 4. An empty text or the pattern "*.DLL" is a new call: the auto box is enabled, the events are
// disabled, no function list is loaded and the event is forced to 1. A named library disables the
// auto box and loads its list; the stored 4 survives only when autoCall is true, otherwise the
// event falls back to 1.
TEST(DllCallOptions, NewAutomaticAndPlacedCallsOpenWithTheirOwnEnableStates) {
    struct Case {
        const char* dllDatei;
        bool autoCall;
        int storedEvent;
        DllCallOptions expected;
    };
    const Case cases[] = {
        {"", false, 4, {.autoBoxEnabled = true, .eventsEnabled = false, .loadFunctionList = false, .eventNumber = 1}},
        {"*.DLL",
         true,
         4,
         {.autoBoxEnabled = true, .eventsEnabled = false, .loadFunctionList = false, .eventNumber = 1}},
        {"calc.dll",
         true,
         4,
         {.autoBoxEnabled = false, .eventsEnabled = true, .loadFunctionList = true, .eventNumber = 4}},
        {"calc.dll",
         false,
         4,
         {.autoBoxEnabled = false, .eventsEnabled = false, .loadFunctionList = true, .eventNumber = 1}},
    };
    for (const Case& c : cases) {
        // Tags each failure with the case's file text and automatic flag, since all cases share
        // one loop.
        SCOPED_TRACE(::testing::Message() << "'" << c.dllDatei << "' auto " << c.autoCall);
        ProgramCallSettings settings;
        settings.autoCall = c.autoCall;
        settings.eventNumber = c.storedEvent;
        const DllCallOptions options = dllCallOptionsAtOpening(c.dllDatei, settings);
        EXPECT_EQ(options.autoBoxEnabled, c.expected.autoBoxEnabled);
        EXPECT_EQ(options.eventsEnabled, c.expected.eventsEnabled);
        EXPECT_EQ(options.loadFunctionList, c.expected.loadFunctionList);
        EXPECT_EQ(options.eventNumber, c.expected.eventNumber);
    }
}

// The list file sits beside the library under the library's base name in upper case plus ".txt":
// "calc.dll" gives "CALC.txt". The written text mixes CRLF and LF endings and holds a comment
// line, an empty line and a line of 300 characters.
TEST(DllFunctionList, SkipsCommentsAndEmptyLinesAndIsFoundByTheLibrarysUpperCaseName) {
    platform::testing::TempDir dir;
    dir.write("CALC.txt", "# functions\r\nRun\r\n\r\nStop\n" + std::string(300, 'x') + "\n");
    const fs::path path = dllFunctionListPath(dir.path(), "calc.dll");
    EXPECT_EQ(path, dir.path() / "CALC.txt");
    const auto names = readDllFunctionList(path);
    ASSERT_TRUE(names);
    // The carriage returns are gone from the names, and the 300-character line comes back as two
    // names of 254 and 46 characters (254 + 46 = 300), so one name holds at most 254 characters.
    EXPECT_EQ(*names, (std::vector<std::string>{"Run", "Stop", std::string(254, 'x'), std::string(46, 'x')}));
    // A library with no list file gives an empty result rather than an empty list.
    EXPECT_FALSE(readDllFunctionList(dllFunctionListPath(dir.path(), "none.dll")));
    // A shared object's list replaces its extension too: the library itself is never read as its list.
    dir.write("libcalc.so", std::string("\x7f" "ELF\2\1\1", 7) + "Run\nStop\n");
    // Here the library file exists and its bytes also contain the names, but nothing is read until
    // LIBCALC.txt is written.
    EXPECT_EQ(dllFunctionListPath(dir.path(), "libcalc.so"), dir.path() / "LIBCALC.txt");
    EXPECT_FALSE(readDllFunctionList(dllFunctionListPath(dir.path(), "libcalc.so")));
    dir.write("LIBCALC.txt", "Run\n");
    EXPECT_EQ(readDllFunctionList(dllFunctionListPath(dir.path(), "libcalc.so")), std::vector<std::string>{"Run"});
    // dllCallText joins library, function and parameter as "/library/ <function> "parameter""; the
    // fourth field, the caption, does not appear in the text.
    EXPECT_EQ(dllCallText({"calc.dll", "Run", "a b", "Calc"}), "/calc.dll/ <Run> \"a b\"");
}

// Registers the dialog templates, loads a form and fills a "dll" folder with libraries whose
// extensions differ in case, a plain text file, two shared objects (one with a list and one
// without) and the lists. The document's DllOrdner points at that folder. programCallSettings() is
// global state that the builder writes, so it is cleared both before and after each test.
class DllFileDialogTest : public testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A fatal assertion here ends the test before any dialog is scripted.
        ASSERT_TRUE(registerOutsideCallDialogs(SUITE_BUILD_DIR));
        load(makeForm("DLL.DLP"));
        libraries = dir.path() / "dll";
        dir.write("dll/calc.dll", "");
        dir.write("dll/gear.DLL", "");
        dir.write("dll/notes.txt", "");
        dir.write("dll/CALC.txt", "# calc\nRun\nStop\n");
        dir.write("dll/GEAR.txt", "Mesh\n");
        dir.write("dll/libbelt.so", std::string("\x7f" "ELF\2\1\1", 7) + "Length\nWidth\n");
        dir.write("dll/LIBBELT.txt", "Length\n");
        dir.write("dll/libbare.so", std::string("\x7f" "ELF\2\1\1", 7) + "Run\n");
        program.document.document().settings.DllOrdner = libraries.string();
        programCallSettings() = {};
    }
    // Clears the global settings again so that one test's results are not seen by the next.
    void TearDown() override { programCallSettings() = {}; }

    // True only when every id from kEvent1 to kEvent6 is enabled; each isEnabled result is
    // dereferenced, so every one of those ids must exist in the template.
    static bool eventsEnabled(Dialog& dialog) {
        for (int id = kEvent1; id <= kEvent6; ++id)
            if (!*dialog.isEnabled(id))
                return false;
        return true;
    }
    // This is not the negation of eventsEnabled: every button must be disabled, so a mix of
    // enabled and disabled buttons fails both helpers.
    static bool eventsDisabled(Dialog& dialog) {
        for (int id = kEvent1; id <= kEvent6; ++id)
            if (*dialog.isEnabled(id))
                return false;
        return true;
    }

    fs::path libraries;
};

TEST_F(DllFileDialogTest, ANewCallChoosesALibraryAndItsFunctionAndBecomesAnEventCommand) {
    ScriptedDriver driver;
    driver.onDialog("DLL_DATEI", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(dialog.caption(), "DLL File");
        EXPECT_EQ(listItems(dialog, kFiles),
                  (std::vector<std::string>{"calc.dll", "gear.DLL", "libbare.so", "libbelt.so"}));
        EXPECT_EQ(*dialog.text(kFileName), "*.dll");
        EXPECT_TRUE(eventsDisabled(dialog)) << "until the call is automatic";
        EXPECT_TRUE(*dialog.isEnabled(kAutoCall));
        // Index 1 is gear.DLL and loads GEAR.txt. Index 3 is libbelt.so and offers only the one
        // name in LIBBELT.txt, not the names inside the library. Index 2 is libbare.so, which has
        // no list.
        EXPECT_TRUE(d.select(kFiles, 1));
        EXPECT_EQ(listItems(dialog, kFunction), std::vector<std::string>{"Mesh"});
        EXPECT_TRUE(d.select(kFiles, 3));
        EXPECT_EQ(listItems(dialog, kFunction), std::vector<std::string>{"Length"});
        EXPECT_TRUE(d.select(kFiles, 2));
        EXPECT_TRUE(listItems(dialog, kFunction).empty()) << "a library without a list offers no names";
        EXPECT_TRUE(d.select(kFiles, 0));
        EXPECT_EQ(listItems(dialog, kFunction), (std::vector<std::string>{"Run", "Stop"}));
        // Choosing a library puts the first name of its list into the function field.
        EXPECT_EQ(*dialog.text(kFunction), "Run");
        EXPECT_TRUE(d.selectText(kFunction, "Stop"));
        EXPECT_TRUE(d.setText(kParameter, "x 1"));
        // With the caption left empty, the event command's face name ends up as the "Program
        // interface" label checked below.
        EXPECT_TRUE(d.setText(kCaption, ""));
        EXPECT_TRUE(d.check(kAutoCall, true));
        EXPECT_TRUE(eventsEnabled(dialog));
        // Event 3 appears later both as settings.eventNumber and as the record's font height.
        EXPECT_TRUE(d.click(kEvent3));
        EXPECT_TRUE(d.check(kLanguageChange, true));
        // A screenshot is taken only when SUITE_CAPTURE_DIR is set in the environment.
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(fs::path(keep) / "DLL_DATEI.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    // With the auto box checked, OK makes the builder write an event command record and return 1.
    ASSERT_EQ(dllCallBuilderCommand(program, nullptr), 1);
    const ProgramCallSettings& settings = programCallSettings();
    EXPECT_EQ(settings.directory, "/calc.dll/ <Stop> \"x 1\"");
    EXPECT_EQ(settings.eventNumber, 3);
    // The event command is the Text record whose RgnNr is kDllEventCommand. Its Height holds the
    // event number, and Width 1 records the language-change box that was checked.
    const ObjNr command = recordStore().FindObjekt(formTables().Text, 0, "RgnNr", FieldValue(kDllEventCommand));
    TextRecord text;
    ASSERT_TRUE(readText(command, text));
    EXPECT_EQ(text.Inhalt, "/calc.dll/ <Stop> \"x 1\"");
    EXPECT_EQ(text.font.height, 3);
    EXPECT_EQ(text.font.width, 1);
    EXPECT_EQ(text.font.faceName, "Program interface");
    // WerteGeaendert is set to 1 only because a record was written.
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kInputMode) << "an event command needs no placing";
}

// All three tool fields start as kLine so that the test can see which ones the placed call
// changes. The two handlers answer the two openings in turn.
TEST_F(DllFileDialogTest, APlacedCallArmsTheButtonToolAndACancelChangesNothing) {
    program.editing.tools = {command::kLine, command::kLine, command::kLine};
    ScriptedDriver driver;
    driver.onDialog("DLL_DATEI", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
    driver.onDialog("DLL_DATEI", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(IDOK));
        // Pressing OK while the file name still holds the "*.dll" pattern leaves the dialog open.
        EXPECT_TRUE(d.dialog().isOpen()) << "a pattern is no library";
        // A double click on gear.DLL takes that library and closes the dialog.
        EXPECT_TRUE(d.doubleClick(kFiles, 1));
    });
    // Cancel returns 0 and leaves the tool untouched.
    EXPECT_EQ(dllCallBuilderCommand(program, nullptr), 0);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kLine);
    // A placed call arms kDllButton and keeps kLine as both the previous tool and the frame tool.
    EXPECT_EQ(dllCallBuilderCommand(program, nullptr), 1);
    EXPECT_EQ(program.editing.tools.Werkzeug, command::kDllButton);
    EXPECT_EQ(program.editing.tools.VorigesWerkzeug, command::kLine);
    EXPECT_EQ(program.editing.tools.RahmenWerkzeug, command::kLine);
    // The call text waits in vorgaben.Verzeichnis until the button is placed; the empty parameter
    // appears as "".
    EXPECT_EQ(program.editing.vorgaben.Verzeichnis, "/gear.DLL/ <Mesh> \"\"");
    EXPECT_EQ(programCallSettings().eventNumber, 1) << "without the box the event stays 1";
    // No event command record is made and nothing is marked as changed.
    EXPECT_EQ(recordStore().FindObjekt(formTables().Text, 0, "RgnNr", FieldValue(kDllEventCommand)), 0);
    EXPECT_EQ(program.document.WerteGeaendert, 0);
}

// The stored library name "CALC.DLL" differs in case from calc.dll on disk, yet its list is found
// through the upper-case list name. "Gone" is not in that list. The stored event 5 and the
// language-change flag test what a call that is not automatic keeps.
TEST_F(DllFileDialogTest, AnExistingPlacedCallKeepsItsSettingsAndAFunctionTheListLacks) {
    DllCall call{"CALC.DLL", "Gone", "p", "Lib"};
    ProgramCallSettings settings;
    settings.languageChange = true;
    settings.eventNumber = 5;
    ScriptedDriver driver;
    driver.onDialog("DLL_DATEI", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_FALSE(*dialog.isEnabled(kAutoCall));
        EXPECT_TRUE(eventsDisabled(dialog));
        EXPECT_TRUE(*dialog.isChecked(kEvent1)) << "event 1";
        EXPECT_TRUE(*dialog.isChecked(kLanguageChange));
        EXPECT_EQ(listItems(dialog, kFunction), (std::vector<std::string>{"Run", "Stop"}));
        // A function missing from the list stays as the field's text instead of being replaced by
        // the list's first name.
        EXPECT_EQ(*dialog.text(kFunction), "Gone");
        EXPECT_TRUE(d.setText(kCaption, "Calc"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // Called directly with the library folder; OK returns 1.
    ASSERT_EQ(runDllFileDialog(nullptr, libraries, call, settings), 1);
    EXPECT_EQ(call.function, "Gone");
    EXPECT_EQ(call.caption, "Calc");
    EXPECT_FALSE(settings.autoCall);
    // The call is not automatic, so the event drops from 5 to 1, while languageChange is kept.
    EXPECT_EQ(settings.eventNumber, 1);
    EXPECT_TRUE(settings.languageChange);
}

} // namespace
} // namespace host
