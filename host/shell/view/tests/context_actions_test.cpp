// The right click in input mode: placed values switched between input and computed, texts handed to the
// in-place edit, text files opened in the editor, and the targets of help, program and library buttons edited
// in master mode with the toolbox shown.
#include "host/shell/view/context_actions.h"

#include "host/model/parameter_file.h"
#include "host/shell/view/form_view.h"
#include "host/shell/testing/view_fixture.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace host {
namespace {

using testing::ViewTest;

// Records each dialog and answers with `answer` after letting `edit` change the values.
class FakeButtonDialogs final : public ButtonTargetDialogs {
public:
    // Each dialog method records its name, keeps a copy of the values as the dialog received them,
    // lets the test's edit hook change them, then returns `answer`.
    int helpLink(const platform::ui::Window*, HelpLinkRequest& request) override {
        calls.push_back("help");
        seenHelp = request;
        if (editHelp)
            editHelp(request);
        return answer;
    }
    int programCall(const platform::ui::Window*, ProgramCallSettings& settings) override {
        calls.push_back("program");
        seenProgram = settings;
        if (editProgram)
            editProgram(settings);
        return answer;
    }
    int libraryCall(const platform::ui::Window*, DllCall& call, ProgramCallSettings& settings) override {
        calls.push_back("library");
        seenLibrary = call;
        seenLibrarySettings = settings;
        if (editLibrary)
            editLibrary(call);
        return answer;
    }

    std::vector<std::string> calls;
    // 1 stands for a confirmed dialog; tests set 0 to cancel.
    int answer = 1;
    HelpLinkRequest seenHelp;
    ProgramCallSettings seenProgram;
    DllCall seenLibrary;
    ProgramCallSettings seenLibrarySettings;
    std::function<void(HelpLinkRequest&)> editHelp;
    std::function<void(ProgramCallSettings&)> editProgram;
    std::function<void(DllCall&)> editLibrary;
};

class ContextActionsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        parameter().FormularOrdner = dir.path().string();
        load(makeForm("CONTEXT.DLP", {.more = [this](FormBuilder& form) {
                          // regionCount before each element is the region index that element gets,
                          // so the tests can right-click it by index.
                          freeText = form.regionCount();
                          form.text({.Inhalt = "Drive", .x = 300, .y = 60});
                          textFile = form.regionCount();
                          form.textFile({.file = "notes.txt", .x = 300, .y = 90});
                          help = form.regionCount();
                          form.button({.Typ = 'H',
                                       .x1 = 300,
                                       .y1 = 160,
                                       .x2 = 340,
                                       .y2 = 180,
                                       .command = "C:\\help\\KEILRIEM.HLP",
                                       .caption = "Help"});
                          programButton = form.regionCount();
                          form.button({.Typ = 'S',
                                       .x1 = 300,
                                       .y1 = 200,
                                       .x2 = 380,
                                       .y2 = 220,
                                       .command = "C:\\tools\\calc.exe 1 extra",
                                       .caption = "Calc",
                                       .number = 1});
                          library = form.regionCount();
                          form.button({.Typ = 's',
                                       .x1 = 300,
                                       .y1 = 240,
                                       .x2 = 380,
                                       .y2 = 260,
                                       .command = "/calc.dll/ <Run> \"a b\"",
                                       .caption = "Lib"});
                          withoutText = form.regionCount();
                          // A bare 'S' element with no text record behind it, for the message
                          // case.
                          form.element({.Typ = 'S', .x1 = 300, .y1 = 280, .x2 = 380, .y2 = 300});
                      }}));
        // Repaints are counted and in-place edits are recorded by region instead of opening an
        // editor.
        program.document.repaint = [this] { ++repaints; };
        program.editing.editTextInPlace = [this](int region) { edited.push_back(region); };
    }

    // The context action runs at the region's centre with no parent window and the fake dialogs.
    void rightClick(int region) { runContextAction(program, settings, nullptr, centreOf(region), dialogs); }
    void masterWithToolbox() {
        // Button targets are only edited in master mode (BenutzerModus 0) with the toolbox shown.
        program.session.BenutzerModus = 0;
        settings.WerkzeugleisteSichtbar = true;
    }
    int varTyp(const std::string& kurz) {
        VariableView variable;
        readVariable(variableOf(kurz), variable);
        return variable.VarTyp;
    }
    TextRecord textOf(int region) {
        TextRecord text;
        readText(textOfRegion(region), text);
        return text;
    }
    Element elementOf(int region) {
        Element element;
        readElement(elementOfRegion(region), element);
        return element;
    }

    EntrySettings settings;
    FakeButtonDialogs dialogs;
    std::vector<int> edited;
    int repaints = 0;
    int freeText = 0, textFile = 0, help = 0, programButton = 0, library = 0, withoutText = 0;
};

TEST_F(ContextActionsTest, AComputedValueBecomesAnInputFieldAndBackWithARecalculation) {
    const int m = fieldOf("M");
    // M starts as computed (VarTyp 2) and so outside the input order.
    ASSERT_EQ(varTyp("M"), 2);
    ASSERT_EQ(EingabeFeldIndex(m), -1);
    rightClick(m);
    EXPECT_EQ(varTyp("M"), 0);
    ASSERT_GE(EingabeFeldIndex(m), 0) << "it joins the input order";
    EXPECT_EQ(program.pages.EingabeIndex, EingabeFeldIndex(m)) << "and is the current field";
    // Tab from the field before it reaches it.
    testing::FakeValueDialogs valueDialogs;
    // A view over the same program, so Tab walks the input order that the context action just
    // changed.
    FormView view(program, valueDialogs);
    program.pages.EingabeIndex = EingabeFeldIndex(m) - 1;
    view.keyDown(view_key::kTab, 0, {800, 600});
    EXPECT_EQ(view.currentField(), m);

    // Back to computed: a field after it in the order moves up with it, and the value is calculated again.
    const int last = static_cast<int>(program.pages.EingabeReihenfolge.size()) - 1;
    ASSERT_GT(last, EingabeFeldIndex(m));
    const int lastField = program.pages.EingabeReihenfolge[static_cast<std::size_t>(last)];
    // Making the last field current shows that the index follows it when M leaves the order before
    // it.
    program.pages.EingabeIndex = last;
    ValueRecord value = valueOf("M");
    // 99 is written so that 15 afterwards can only come from a recalculation.
    value.Wert = 99;
    writeValue(value);
    rightClick(m);
    EXPECT_EQ(varTyp("M"), 2);
    EXPECT_EQ(EingabeFeldIndex(m), -1);
    // EingabeIndex still names lastField, though that field's position dropped by one.
    EXPECT_EQ(program.pages.EingabeReihenfolge[static_cast<std::size_t>(program.pages.EingabeIndex)], lastField);
    EXPECT_DOUBLE_EQ(valueOf("M").Wert, 15.0);
    EXPECT_EQ(program.document.FormelnUebersetzt, 1);
}

TEST_F(ContextActionsTest, AnInputWithoutFormulaOnlyRepaints) {
    // P is an input with no formula: the switch leaves it and the order as they are, and the only
    // effect is one repaint with no message.
    const std::vector<int> order = program.pages.EingabeReihenfolge;
    const int before = varTyp("P");
    ASSERT_NE(before, 2);
    rightClick(fieldOf("P"));
    EXPECT_EQ(varTyp("P"), before);
    EXPECT_EQ(program.pages.EingabeReihenfolge, order);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ContextActionsTest, EachElementActsOnlyInTheModeItBelongsTo) {
    struct Case {
        const char* name;
        int region;
        bool master;
        std::vector<std::string> calls;
        std::vector<int> edited;
        bool missingText;
    };
    const Case cases[] = {
        {"label of a placed variable", placementOf("P").TextNr, true, {}, {}, false},
        {"free text", freeText, false, {}, {freeText}, false},
        {"help button, user mode", help, false, {}, {}, false},
        {"help button, master", help, true, {"help"}, {}, false},
        {"program button, user mode", programButton, false, {}, {}, false},
        {"program button, master", programButton, true, {"program"}, {}, false},
        {"library button, master", library, true, {"library"}, {}, false},
        {"button without text record", withoutText, true, {}, {}, true},
    };
    // Every dialog answers 0 here, so a case that does open one changes nothing.
    dialogs.answer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        edited.clear();
        messages.clear();
        // The label of a placed variable does nothing even in master mode, a free text goes to the
        // in-place edit in user mode, buttons open their dialog only in master mode, and a button
        // without a text record reports the message shown.
        program.session.BenutzerModus = c.master ? 0 : 1;
        settings.WerkzeugleisteSichtbar = true;
        rightClick(c.region);
        EXPECT_EQ(dialogs.calls, c.calls);
        EXPECT_EQ(edited, c.edited);
        EXPECT_EQ(messages.texts(), c.missingText ? std::vector<std::string>{"Insufficient memory available!"}
                                                  : std::vector<std::string>{});
    }
    // The hidden toolbox keeps the buttons as they are in master mode too.
    dialogs.calls.clear();
    // Master mode remains from the last case.
    settings.WerkzeugleisteSichtbar = false;
    rightClick(help);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(program.document.WerteGeaendert, 0) << "cancelled dialogs change nothing";
}

TEST_F(ContextActionsTest, AProgramButtonKeepsEveryParameterAndTakesTheDefaultCaption) {
    masterWithToolbox();
    // Clearing the label makes the stored caption the default "Program interface", kept as the
    // text's face name, and the button is resized to that caption.
    dialogs.editProgram = [](ProgramCallSettings& s) { s.label.clear(); };
    rightClick(programButton);
    // The dialog got the command split at the last directory: the name keeps both parameters and
    // the directory ends without its backslash.
    EXPECT_EQ(dialogs.seenProgram.programName, "calc.exe 1 extra");
    EXPECT_EQ(dialogs.seenProgram.directory, "C:\\tools");
    EXPECT_EQ(dialogs.seenProgram.label, "Calc");
    EXPECT_TRUE(dialogs.seenProgram.languageChange);
    const TextRecord text = textOf(programButton);
    EXPECT_EQ(text.Inhalt, "C:\\tools\\calc.exe 1 extra");
    EXPECT_EQ(text.font.faceName, "Program interface");
    EXPECT_EQ(text.font.width, 1);
    const Element element = elementOf(programButton);
    const platform::canvas::Size size = buttonSizeFor('S', "Program interface");
    EXPECT_EQ(element.x2 - element.x1, size.cx);
    EXPECT_EQ(element.y2 - element.y1, size.cy);
    // Pen comes out as 1, the button's number in the form, and the region follows the element's
    // new width.
    EXPECT_EQ(element.Pen, 1);
    EXPECT_EQ(program.pages.regions.at(programButton).right - program.pages.regions.at(programButton).left, size.cx);
    // A confirmed edit sets both WerteGeaendert and RegionenGeaendert.
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_TRUE(program.editing.RegionenGeaendert);
}

TEST_F(ContextActionsTest, AHelpButtonWithoutCaptionBecomesTheSmallSquare) {
    masterWithToolbox();
    // The edit clears the directory and the caption and sets the index to 12.
    dialogs.editHelp = [](HelpLinkRequest& r) {
        r.Directory.clear();
        r.FileName = "ZAHN.HLP";
        r.Caption.clear();
        r.Index = 12;
    };
    rightClick(help);
    // The dialog received the stored path split into folder and file name, together with the
    // caption.
    EXPECT_EQ(dialogs.seenHelp.Directory, "C:\\help");
    EXPECT_EQ(dialogs.seenHelp.FileName, "KEILRIEM.HLP");
    EXPECT_EQ(dialogs.seenHelp.Caption, "Help");
    const TextRecord text = textOf(help);
    EXPECT_EQ(text.Inhalt, "ZAHN.HLP") << "the name alone without a directory";
    // The index is kept in the font height; with no caption the button becomes 17 by 17 pixels.
    EXPECT_EQ(text.font.height, 12);
    const Element element = elementOf(help);
    EXPECT_EQ(element.x2 - element.x1, 17);
    EXPECT_EQ(element.y2 - element.y1, 17);
}

TEST_F(ContextActionsTest, ALibraryButtonsCallIsTakenApartAndBuiltAgain) {
    masterWithToolbox();
    // Only the function changes; the rest must survive the split and the rebuild.
    dialogs.editLibrary = [](DllCall& call) { call.function = "Other"; };
    rightClick(library);
    // The command splits into the file between the slashes, the function in angle brackets and the
    // parameter without its quotes.
    EXPECT_EQ(dialogs.seenLibrary.DllDatei, "calc.dll");
    EXPECT_EQ(dialogs.seenLibrary.function, "Run");
    EXPECT_EQ(dialogs.seenLibrary.parameter, "a b");
    EXPECT_EQ(dialogs.seenLibrary.caption, "Lib");
    EXPECT_FALSE(dialogs.seenLibrarySettings.autoCall) << "a placed button stays placed";
    EXPECT_EQ(textOf(library).Inhalt, "/calc.dll/ <Other> \"a b\"");
    // The caption is stored as the text's face name, as for program buttons.
    EXPECT_EQ(textOf(library).font.faceName, "Lib");
}

TEST_F(ContextActionsTest, ATextFileOpensFromTheFormDirectoryInTheEditor) {
    const std::filesystem::path editor = dir.path() / "editor.sh";
    // The script writes its first argument to editor.sh.arg, its own path plus ".arg".
    dir.write("editor.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    dir.write("notes.txt", "a");
    parameter().EditorProgramm = editor.string();
    rightClick(textFile);
    const std::filesystem::path argument = dir.path() / "editor.sh.arg";
    // The editor starts without being waited for, so the test polls for the argument file up to
    // 200 times 25 ms, five seconds in all.
    for (int k = 0; k < 200 && !std::filesystem::exists(argument); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(argument);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The editor gets the text file's full path in the form folder.
    EXPECT_EQ(written, (dir.path() / "notes.txt").string());
    EXPECT_TRUE(messages.shown.empty());

    // An editor that cannot be started gives one message naming it and carrying an error number.
    parameter().EditorProgramm = (dir.path() / "no-editor").string();
    rightClick(textFile);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts().front().find("no-editor") != std::string::npos);
    EXPECT_TRUE(messages.texts().front().find(" Err-nr.:") != std::string::npos);
}

TEST(SplitProgramCommand, KeepsEveryParameterAndQuotedPaths) {
    struct Case {
        const char* command;
        const char* program;
        const char* parameter;
    };
    // The first space ends the program and the rest is the parameter as written, double spaces
    // included; a quoted path keeps its quotes and its spaces; an empty command gives two empty
    // parts.
    for (const Case& c :
         {Case{"calc.exe", "calc.exe", ""}, Case{"C:\\x\\calc.exe 1", "C:\\x\\calc.exe", "1"},
          Case{"calc.exe 1 2  3", "calc.exe", "1 2  3"},
          Case{"\"C:\\my tools\\calc.exe\" -a", "\"C:\\my tools\\calc.exe\"", "-a"}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.command);
        const ProgramAndParameter parts = splitProgramCommand(c.command);
        EXPECT_EQ(parts.program, c.program);
        EXPECT_EQ(parts.parameter, c.parameter);
    }
}

} // namespace
} // namespace host
