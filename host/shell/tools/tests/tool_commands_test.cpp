// The toolbox's commands on a loaded form with fake dialogs: which tool each leaves selected or armed, which
// button it presses, when it leaves the marking, what its dialogs leave for the tools, and its refusals.
#include "host/shell/program/command_ids.h"

#include "host/shell/tools/tool_commands.h"
#include "host/draw/form_records.h"
#include "host/shell/dialogs/elements/graphic_import_dialog.h"
#include "host/shell/testing/view_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace host {
namespace {

using namespace command;

// Records each dialog by name and answers it from `answer` (OK unless set), after filling what OK gives.
class FakeToolDialogs final : public ToolDialogs {
public:
    // Copies `statusChanges` into the caller's changes before running `statusEdit`. A test can
    // then report which flags the dialog set and also change records the way OK would, before the
    // call is recorded and answered.
    int variableStatus(VariableChanges& changes) override {
        changes = statusChanges;
        if (statusEdit)
            statusEdit();
        return shown_("status");
    }
    int outputFormat(VariableChanges&) override { return shown_("format"); }
    int placeVariable() override { return shown_("place"); }
    int colour() override { return shown_("colour"); }
    // Keeps the pattern the command offered in `seenPattern`. The file name is written back only
    // when the "textfile" answer is nonzero, so a Cancel (0) leaves `datei` as the command set it.
    int textFile(std::string& datei) override {
        seenPattern = datei;
        if (answerOf("textfile"))
            datei = "texts\\note.txt";
        return shown_("textfile");
    }
    // Keeps a copy of the settings as the command prepared them before the dialog. On a nonzero
    // answer it replaces them whole with `call`, which is how the tests choose autoCall, directory
    // and label.
    int programInterface(ProgramCallSettings& settings) override {
        seenCall = settings;
        if (answerOf("program"))
            settings = call;
        return shown_("program");
    }
    int eventCommandList() override { return shown_("eventlist"); }
    int graphicImport() override { return shown_("graphic"); }
    // On OK the drawing becomes name "gear.cad", width 4, height 3 and reference point 10, 20. The
    // test later finds exactly these values in `GrafikBreite`, `GrafikHoehe`, `GrafikBezugX` and
    // `GrafikBezugY`.
    int dynamicDrawing(DynamicDrawing& d) override {
        seenPattern = d.name;
        if (answerOf("drawing"))
            d = {"gear.cad", 4, 3, 10, 20};
        return shown_("drawing");
    }
    int designCall(ProgramCallSettings& settings) override {
        if (answerOf("design"))
            settings.label = "Design";
        return shown_("design");
    }
    // Records the controlling variable the command left in the request. On OK it fills file
    // "BELT.HLP", caption "Help" and index 7 with variable 0, which the help test expects back in
    // the tool settings.
    int helpLink(HelpLinkRequest& request) override {
        seenHelpVariable = request.Variable;
        if (answerOf("help"))
            request = {"hlp", "BELT.HLP", "Help", 7, 0};
        return shown_("help");
    }
    // Reports `linksChanged` through the out flag, so a test decides whether the form counts as
    // changed.
    int textLinks(bool& formChanged) override {
        formChanged = linksChanged;
        return shown_("textlinks");
    }

    // Keyed by dialog name. A name missing here answers 1, so every dialog is confirmed unless a
    // test sets 0 for it.
    std::map<std::string, int> answer;
    // Dialog names in the order they were reached. `startWith` clears this list, so it holds only
    // the dialogs of the command under test.
    std::vector<std::string> shown;
    VariableChanges statusChanges;
    std::function<void()> statusEdit; // what OK in the status dialog wrote
    ProgramCallSettings call;
    bool linksChanged = false;
    std::string seenPattern;
    ProgramCallSettings seenCall;
    // Starts at -1, a value the command never writes, so a 0 shows the command cleared the
    // variable before the dialog.
    ObjNr seenHelpVariable = -1;

private:
    // `find` rather than `operator[]` keeps this const and leaves the map without entries for
    // dialogs no test answered.
    int answerOf(const std::string& name) const {
        auto found = answer.find(name);
        return found == answer.end() ? 1 : found->second;
    }
    // Every dialog override returns through here, so `shown` lists each dialog reached, even those
    // whose result the command ignores.
    int shown_(const std::string& name) {
        shown.push_back(name);
        return answerOf(name);
    }
};

class ToolCommandsTest : public testing::ViewTest {
protected:
    // Loads TOOLS.DLP in master mode (`BenutzerModus` 0). `run` refuses every command but input
    // mode otherwise. The hooks record pressed buttons, leaves of the marking and status text.
    void SetUp() override {
        ViewTest::SetUp();
        load(makeForm("TOOLS.DLP"));
        program.session.BenutzerModus = 0;
        // A reset presses the button of the tool it returns to. Recording the ids lets each case
        // check that press.
        program.editing.pressToolButton = [this](int id) { pressed.push_back(id); };
        program.editing.markierungVerlassen = [this] { ++markingLeft; };
        commands.statusText = [this](const std::string& text) { status = text; };
    }
    // A lasting tool chosen before the command.
    void startWith(int tool) {
        // The setup of the tool itself presses a button and may leave a marking, so the records
        // are cleared after it. Only the command's own effects remain.
        selectTool(program.editing, tool);
        pressed.clear();
        markingLeft = 0;
        fake.shown.clear();
    }
    const ToolState& tools() const { return program.editing.tools; }

    FakeToolDialogs fake;
    ToolCommands commands{program, fake};
    std::vector<int> pressed;
    int markingLeft = 0;
    std::string status;
};

// Each command from a confirmed text tool, its dialog answered OK (1) or Cancel (0).
TEST_F(ToolCommandsTest, EachCommandSelectsArmsOrResetsTheTool) {
    constexpr int kText = command::kText;
    struct Case {
        int id;
        int answer;
        const char* dialog; // "" for none
        int werkzeug;
        int voriges;
        std::vector<int> pressed;
    };
    // Each row gives the command, the dialog's answer, the dialog expected ("" for none), the tool
    // expected in both `Werkzeug` and `RahmenWerkzeug`, the expected `VorigesWerkzeug` and the
    // expected presses. For example kFieldLength answered 1 arms kFieldLength and keeps
    // `VorigesWerkzeug` at kText. Answered 0, it returns to kText and presses its button.
    const Case cases[] = {
        {kInputMode, 1, "", kInputMode, kInputMode, {}},
        {kPlacementOptions, 1, "", kPlacementOptions, kPlacementOptions, {}},
        {kVariableStatus, 1, "status", kText, kText, {kText}},
        {kFieldLength, 1, "format", kFieldLength, kText, {}},
        {kFieldLength, 0, "format", kText, kText, {kText}},
        {kPlaceVariable, 1, "place", kPlaceVariable, kText, {}},
        {kPlaceVariable, 0, "place", kText, kText, {kText}},
        {kEditVariable, 1, "", kEditVariable, kEditVariable, {}},
        {kMove, 1, "", kMove, kMove, {}},
        {kColour, 0, "colour", kText, kText, {kText}},
        {kText, 1, "", kText, kText, {}},
        {kEditText, 1, "", kEditText, kEditText, {}},
        {kTextFile, 1, "textfile", kTextFile, kText, {}},
        {kTextFile, 0, "textfile", kText, kText, {kText}},
        {kDeleteTool, 1, "", kDeleteTool, kDeleteTool, {}},
        {kMark, 1, "", kMark, kMark, {}},
        {kProgramButton, 1, "program", kProgramButton, kText, {}},
        {kProgramButton, 0, "program", kText, kText, {kText}},
        {kProgramCallList, 1, "eventlist", kText, kText, {kText}},
        {kGraphicImport, 1, "graphic", kGraphicImport, kText, {}},
        {kGraphicImport, 0, "graphic", kText, kText, {kText}},
        {kGraphicWindow, 1, "drawing", kGraphicWindow, kText, {}},
        {kGraphicWindow, 0, "drawing", kText, kText, {kText}},
        {kDesignButton, 1, "design", kDesignButton, kText, {}},
        {kDesignButton, 0, "design", kText, kText, {kText}},
        {kHelpButton, 1, "help", kHelpButton, kText, {}},
        {kHelpButton, 0, "help", kText, kText, {kText}},
        {kLine, 1, "", kLine, kLine, {}},
        {kArc, 1, "", kArc, kArc, {}},
        {kFilledEllipse, 1, "", kFilledEllipse, kFilledEllipse, {}},
        {kTextLinks, 1, "textlinks", kText, kText, {}},
    };
    std::set<int> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.id) + " answered " + std::to_string(c.answer));
        covered.insert(c.id);
        // Every row starts from a selected kText. An armed tool then keeps kText as the previous
        // one, and a reset shows up as a press of kText.
        startWith(kText);
        fake.answer.clear();
        // An empty dialog name has a zero first character, so no answer is set and no dialog is
        // expected.
        if (*c.dialog)
            fake.answer[c.dialog] = c.answer;
        commands.run(c.id);
        // Exactly the named dialog, shown once, or none at all. A second dialog or a skipped one
        // fails the row.
        EXPECT_EQ(fake.shown, *c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{});
        EXPECT_EQ(tools().Werkzeug, c.werkzeug);
        EXPECT_EQ(tools().RahmenWerkzeug, c.werkzeug);
        EXPECT_EQ(tools().VorigesWerkzeug, c.voriges);
        EXPECT_EQ(pressed, c.pressed);
    }
    // Every command the toolbox serves is in the table but the shapes that act alike.
    for (int id : ToolCommands::ids())
        if (id < kLine || id > kFilledEllipse) {
            // Ids numbered from kLine to kFilledEllipse are excused. The table checks kLine, kArc
            // and kFilledEllipse from that range.
            EXPECT_TRUE(covered.count(id)) << id;
        }
}

// Starting from kMark, each served command must leave the marking exactly once. The only
// exceptions are kMove, kMark, kTextFile and kTextLinks, which never call `leaveMarking`.
TEST_F(ToolCommandsTest, OnlyMoveMarkAndTheCommandsWithoutTheStepKeepTheMarking) {
    const std::set<int> keeping{kMove, kMark, kTextFile, kTextLinks};
    for (int id : ToolCommands::ids()) {
        // Re-selecting kMark before every command resets the counter, so each command is counted
        // alone.
        startWith(kMark);
        commands.run(id);
        EXPECT_EQ(markingLeft, keeping.count(id) ? 0 : 1) << id;
    }
    // Only the marking tool has a marking to leave.
    startWith(kText);
    commands.run(kLine);
    EXPECT_EQ(markingLeft, 0);
}

// An armed tool does not become the previous tool. Cancelling the design dialog after the graphic
// import was confirmed therefore returns to kText, not to kGraphicImport.
TEST_F(ToolCommandsTest, ACancelAfterAConfirmedPlacementReturnsToTheToolBeforeIt) {
    startWith(kText);
    commands.run(kGraphicImport);
    ASSERT_EQ(tools().Werkzeug, kGraphicImport);
    fake.answer["design"] = 0;
    commands.run(kDesignButton);
    EXPECT_EQ(tools().Werkzeug, kText);
    EXPECT_EQ(tools().RahmenWerkzeug, kText);
    EXPECT_EQ(pressed, std::vector<int>{kText});
}

TEST_F(ToolCommandsTest, WithoutVariablesPlacementOptionsDoNothingAndTheVariableDialogsReset) {
    // Creates and opens an empty form, so the current form has no variable records.
    ASSERT_EQ(program.document.NeuesFormularAnlegen({.directory = dir.path().string() + "/", .fileName = "EMPTY.DLP"}),
              1);
    ASSERT_FALSE(formHasVariables());
    for (int id : {kPlacementOptions, kVariableStatus, kFieldLength, kPlaceVariable}) {
        startWith(kText);
        // Arming kGraphicImport over kText lets the test tell a reset, which goes back to kText
        // and presses it, from no change at all.
        armTool(program.editing, kGraphicImport);
        EXPECT_EQ(commands.run(id), 0) << id;
        EXPECT_TRUE(fake.shown.empty()) << id;
        // Placement options returns before touching the tool. The three dialog commands reset
        // without showing their dialog.
        if (id == kPlacementOptions) {
            EXPECT_EQ(tools().Werkzeug, kGraphicImport);
            EXPECT_TRUE(pressed.empty());
        } else {
            EXPECT_EQ(tools().Werkzeug, kText) << id;
            EXPECT_EQ(pressed, std::vector<int>{kText}) << id;
        }
    }
}

TEST_F(ToolCommandsTest, UserModeAndNoFormReachOnlyInputMode) {
    // In user mode every command but input mode is refused with 0. No dialog opens and the tool
    // stays.
    program.session.BenutzerModus = 1;
    startWith(kInputMode);
    for (int id : ToolCommands::ids())
        if (id != kInputMode) {
            EXPECT_EQ(commands.run(id), 0) << id;
        }
    EXPECT_TRUE(fake.shown.empty());
    EXPECT_EQ(tools().Werkzeug, kInputMode);
    program.session.BenutzerModus = 0;
    // With the form closed, `run` refuses the line tool even in master mode, while input mode
    // still returns 1.
    program.document.FormularSchliessen();
    EXPECT_EQ(commands.run(kLine), 0);
    EXPECT_EQ(commands.run(kInputMode), 1);
}

TEST_F(ToolCommandsTest, AProgramCalledByItselfBecomesAnEventCommandAndTheToolStays) {
    struct Case {
        std::string directory, name, label;
        std::string inhalt, faceName;
    };
    // The first case joins directory and name with a backslash and keeps the label as face name.
    // The second has neither, so the command line is the name alone and the face name is "Program
    // interface".
    for (const Case& c : {Case{"C:\\calc", "belt.exe -q", "Run", "C:\\calc\\belt.exe -q", "Run"},
                          Case{"", "belt.exe", "", "belt.exe", "Program interface"}}) {
        startWith(kText);
        program.document.WerteGeaendert = 0;
        // Old values with both flags set show that the command clears directory, name, autoCall
        // and languageChange before the dialog sees them.
        programCallSettings() = {
            .programName = "old.exe", .directory = "old", .autoCall = true, .languageChange = true};
        // The dialog's OK brings autoCall set, so no button is armed and an event command is
        // written instead.
        fake.call = {.programName = c.name,
                     .directory = c.directory,
                     .label = c.label,
                     .eventNumber = 4,
                     .autoCall = true,
                     .languageChange = true};
        ASSERT_EQ(commands.run(kProgramButton), 1);
        EXPECT_EQ(fake.seenCall.programName, "");
        EXPECT_EQ(fake.seenCall.directory, "");
        EXPECT_FALSE(fake.seenCall.autoCall);
        EXPECT_FALSE(fake.seenCall.languageChange);
        // The event command is looked up by its command line in the text table's `Inhalt` field.
        // If it is missing, `readText` fails the assertion.
        const ObjNr nr = recordStore().FindObjekt(formTables().Text, 0, "Inhalt", FieldValue(c.inhalt));
        TextRecord text;
        ASSERT_TRUE(readText(nr, text)) << c.inhalt;
        // These are the record values the test expects for an event command text: region -2, font
        // 4 by 1, weight 0 and colour 0.
        EXPECT_EQ(text.RgnNr, -2);
        EXPECT_EQ(text.font.height, 4);
        EXPECT_EQ(text.font.width, 1);
        EXPECT_EQ(text.font.weight, 0);
        EXPECT_EQ(text.font.faceName, c.faceName);
        EXPECT_EQ(text.Color, 0);
        EXPECT_EQ(program.document.WerteGeaendert, 1);
        // The autoCall path never arms or resets, so the tool chosen before stays current.
        EXPECT_EQ(tools().Werkzeug, kText);
    }
}

TEST_F(ToolCommandsTest, TheDialogsLeaveWhatTheirToolsPlace) {
    startWith(kText);
    // Without autoCall the confirmed call is copied into the tool settings for the program button
    // tool to place.
    fake.call = {.programName = "belt.exe", .directory = "calc", .label = "Run", .eventNumber = 2};
    commands.run(kProgramButton);
    const WerkzeugVorgaben& v = program.editing.vorgaben;
    EXPECT_EQ(v.Verzeichnis, "calc");
    EXPECT_EQ(v.Datei, "belt.exe");
    EXPECT_EQ(v.Beschriftung, "Run");

    // The text file dialog's name replaces `Datei`, and `Verzeichnis` is emptied because the name
    // carries any directory itself.
    commands.run(kTextFile);
    EXPECT_EQ(fake.seenPattern, "*.TXT");
    EXPECT_EQ(v.Verzeichnis, "");
    EXPECT_EQ(v.Datei, "texts\\note.txt");

    commands.run(kGraphicWindow);
    EXPECT_EQ(fake.seenPattern, "*.CAD");
    EXPECT_EQ(v.Beschriftung, "gear.cad");
    EXPECT_EQ(std::make_pair(v.GrafikBreite, v.GrafikHoehe), std::make_pair(4, 3));
    EXPECT_EQ(std::make_pair(v.GrafikBezugX, v.GrafikBezugY), std::make_pair(10, 20));

    // Both are preset to 99 to show the help command sets them to 0 before the dialog opens.
    program.editing.vorgaben.SteuerVariable = 99;
    helpLinkRequest().Variable = 99;
    commands.run(kHelpButton);
    EXPECT_EQ(fake.seenHelpVariable, 0) << "the controlling variable is cleared first";
    EXPECT_EQ(v.Datei, "BELT.HLP");
    EXPECT_EQ(v.HilfeThema, 7);
    EXPECT_EQ(v.SteuerVariable, 0);

    commands.run(kDesignButton);
    EXPECT_EQ(v.Beschriftung, "Design");

    // A shape tool writes the cancel hint to the status bar through the `statusText` hook.
    commands.run(kLine);
    EXPECT_EQ(status, "recht Maustaste : Abbrechen");
}

// Setting changes through the status dialog must mark values changed and formulas translated.
// Changed text links must mark values changed.
TEST_F(ToolCommandsTest, AChangedStatusRecompilesAndMarksTheForm) {
    startWith(kText);
    program.document.WerteGeaendert = 0;
    program.document.FormelnUebersetzt = 0;
    fake.statusChanges = {.dialog = true, .values = true};
    commands.run(kVariableStatus);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(program.document.FormelnUebersetzt, 1);

    program.document.WerteGeaendert = 0;
    fake.linksChanged = true;
    commands.run(kTextLinks);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

TEST_F(ToolCommandsTest, AFieldSwitchedToComputedLeavesTheInputOrderAndShowsItsResult) {
    startWith(kText);
    // M was an input holding a typed 99; the status dialog makes it computed (P*2) again.
    const ObjNr m = variableOf("M");
    recordStore().setInt(formTables().Variable, m, "VarTyp", 1);
    recordStore().setDouble(formTables().VarWert, valueOf("M").nr, "Wert", 99);
    // `ReihenfolgeNeu` makes `prepareFormDrawing` build the input order, so M is in it before the
    // command runs.
    program.pages.ReihenfolgeNeu = true;
    prepareFormDrawing();
    const auto inOrder = [&] {
        const std::vector<int>& order = program.pages.EingabeReihenfolge;
        return std::find(order.begin(), order.end(), fieldOf("M")) != order.end();
    };
    ASSERT_TRUE(inOrder());

    // Runs inside the fake dialog, so the type change happens exactly where OK in the real dialog
    // would write it.
    fake.statusEdit = [&] { recordStore().setInt(formTables().Variable, m, "VarTyp", 2); };
    fake.statusChanges = {.dialog = true, .values = true};
    commands.run(kVariableStatus);
    EXPECT_DOUBLE_EQ(valueOf("M").Wert, 15.0) << "P = 7.5 computed again, not the typed value";
    prepareFormDrawing();
    EXPECT_FALSE(inOrder()) << "a computed field is no longer drawn or entered as an input";
    EXPECT_TRUE(program.document.formEdited);
}

TEST_F(ToolCommandsTest, AllGraphicWindowsInUseRefuseTheGraphicWindowTool) {
    startWith(kText);
    // Marking every window used makes the count reach the limit, so the command must refuse before
    // leaving the marking or opening the dialog.
    std::fill(std::begin(program.pages.graphicWindows), std::end(program.pages.graphicWindows), true);
    EXPECT_EQ(commands.run(kGraphicWindow), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Message 126 with its %d filled by the window limit.
    EXPECT_EQ(messages.shown[0].text, "Max. limit of interactive display is 21.");
    EXPECT_TRUE(fake.shown.empty());
    EXPECT_EQ(tools().Werkzeug, kText);
    EXPECT_EQ(markingLeft, 0);

    // One free window: the dialog opens.
    program.pages.graphicWindows[20] = false;
    // With one window free the count is one below the limit, which is no longer over
    // `kMaxGrafikFenster - 1`, so the dialog opens.
    EXPECT_EQ(commands.run(kGraphicWindow), 1);
    // Leaves every window free again once the check is done.
    std::fill(std::begin(program.pages.graphicWindows), std::end(program.pages.graphicWindows), false);
}

} // namespace
} // namespace host
