// The form view's input mode without a window: hit tests, the kinds of entry with their focus moves, typed
// characters, Tab order, help tips, and buttons and linked variables that start programs.
#include "host/shell/view/form_view.h"

#include "host/data/user_dll_calls.h"
#include "host/model/calculation_context.h"
#include "host/model/var_typ.h"
#include "host/shell/view/form_button_services.h"
#include "host/shell/testing/view_fixture.h"
#include "platform/ui/frame_window.h"

#include <filesystem>
#include <limits>
#include <optional>

namespace host {
namespace {

using platform::canvas::Point;
using platform::canvas::Rect;
using testing::FakeValueDialogs;
using testing::ViewTest;

// Each test starts from the VIEW.DLP form with a view that needs no window: dialogs are answered
// by a fake, and repaint and beep requests are only counted.
class FormViewTest : public ViewTest {
protected:
    // The base setup has to run before the form is loaded. The view's repaint and beep hooks are
    // replaced by counters, so tests can check whether the view asked for a redraw or a warning.
    void SetUp() override {
        ViewTest::SetUp();
        load(makeForm("VIEW.DLP"));
        view.repaint = [this] { ++repaints; };
        view.beep = [this] { ++beeps; };
    }
    // Gives the position of the field's region in the input order; -1 means the field is not in
    // the order, as the constant C shows below.
    int orderIndexOf(const std::string& kurz) { return EingabeFeldIndex(fieldOf(kurz)); }

    // Each dialogs.then call sets the answer for the next dialog. The fake records the kind of
    // dialog it showed in shown and the exchange it received in seen.
    FakeValueDialogs dialogs;
    // Declared after dialogs because members are built in declaration order, and the view takes
    // dialogs as it is constructed.
    FormView view{program, dialogs};
    int repaints = 0;
    int beeps = 0;
};

// The answer codes drive every outcome. 1 (OK) stores the typed value with status 2. 2 (no input)
// keeps 7.5, sets status 0 and still moves on. 0 (cancel) keeps value and status and leaves the
// focus where it was.
TEST_F(FormViewTest, NumericEntryStoresRecalculatesAndMovesTheFocus) {
    struct Case {
        const char* name;
        int answer;
        double typedValue;
        double stored;
        int status;
        bool advances;
    };
    const Case cases[] = {
        {"ok", 1, 12.5, 12.5, 2, true},
        {"no input", 2, 99, 7.5, 0, true},
        {"cancel", 0, 99, 7.5, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form is reloaded for each case, so a value stored by an earlier case cannot change
        // the next case's start value of 7.5.
        load(makeForm("VIEW.DLP"));
        program.document.WerteGeaendert = 0;
        program.pages.EingabeIndex = 0;
        const int field = orderIndexOf("P");
        ASSERT_GE(field, 0);
        // The handler first checks what the view offers: the prompt in the form's unit, the
        // current value and whether help exists. Only then does it type the case's value and give
        // the case's answer.
        dialogs.then([&](EingabeAustausch& e) {
            EXPECT_EQ(e.Prompt, "Power [kW] :") << "the number is asked for in the form's unit";
            EXPECT_DOUBLE_EQ(e.Wert, 7.5);
            EXPECT_EQ(e.HilfeVorhanden, 1);
            e.Wert = c.typedValue;
            return c.answer;
        });
        view.press(centreOf(fieldOf("P")));
        EXPECT_DOUBLE_EQ(valueOf("P").Wert, c.stored);
        EXPECT_EQ(valueOf("P").Status, c.status);
        // Only OK recalculates. M becomes 25 for P = 12.5, just as it becomes 24 for P = 12 in the
        // status test below.
        if (c.answer == 1) {
            EXPECT_DOUBLE_EQ(valueOf("M").Wert, 25.0); // the dependant is recalculated
            EXPECT_NE(placementOf("M").Inhalt.find("25"), std::string::npos)
                << placementOf("M").Inhalt; // and shows its new value
        }
        const int count = static_cast<int>(program.pages.EingabeReihenfolge.size());
        // The focus wraps around: with the last field of the order current, (field + 1) % count
        // gives 0.
        EXPECT_EQ(program.pages.EingabeIndex, c.advances ? (field + 1) % count : field);
        // Every answer except cancel marks the document changed, including "no input".
        EXPECT_EQ(program.document.WerteGeaendert, c.answer != 0 ? 1 : 0);
    }
}

// A form with a design status: a value typed after the design leaves the design there but no longer valid
// (0), so it is neither printed nor stored as the calculation of the new inputs; the same value again, or a
// cancelled entry, changes nothing.
TEST_F(FormViewTest, AChangedValueLeavesTheDesignNotCurrent) {
    // STATUS.DLP gets an extra variable STATU, which plays the design status and starts at 1.
    load(makeForm("STATUS.DLP", {.more = [](FormBuilder& form) {
                                     form.variable({.Name = "Design status", .Kurz = "STATU", .wert = 1});
                                 }}));
    // as a design run leaves it
    recordStore().setDouble(formTables().VarWert, valueOf("STATU").nr, "Wert", 1.0);
    struct Case {
        const char* name;
        int answer;
        double typed;
        double status;
    };
    // The cases run in order on one form, so the new value has to come last. Once a changed value
    // drops the status to 0, the first two cases could no longer show that it stays at 1.
    for (const Case& c : {Case{"the same value", 1, 7.5, 1}, Case{"cancel", 0, 99, 1}, Case{"a new value", 1, 12, 0}}) {
        SCOPED_TRACE(c.name);
        dialogs.then([&](EingabeAustausch& e) {
            e.Wert = c.typed;
            return c.answer;
        });
        view.press(centreOf(fieldOf("P")));
        EXPECT_DOUBLE_EQ(valueOf("STATU").Wert, c.status);
    }
    // After the last case P is 12, and the recalculated M is 24.
    EXPECT_DOUBLE_EQ(valueOf("M").Wert, 24.0); // the new value itself is kept and calculated with
}

// A typed character opens the current field's dialog. A digit or a minus sign becomes the preset
// text (TextVorgabe 1). A letter in a numeric field still opens the dialog, but empty. A text
// field takes a letter as its preset.
TEST_F(FormViewTest, TypedCharactersStartTheEntryOfTheCurrentField) {
    struct Case {
        const char* field;
        unsigned char typed;
        int vorgabe;
        std::string text;
        const char* dialog;
    };
    for (const Case& c : {Case{"P", '8', 1, "8", "numeric"}, Case{"P", '-', 1, "-", "numeric"},
                          Case{"P", 'x', 0, "", "numeric"}, Case{"T", 'a', 1, "a", "text"}}) {
        SCOPED_TRACE(std::string(c.field) + " " + static_cast<char>(c.typed));
        const int index = orderIndexOf(c.field);
        ASSERT_GE(index, 0);
        // Typing acts on the current field, so the focus is put on the case's field first.
        program.pages.EingabeIndex = index;
        // Each dialog is cancelled, so nothing is stored between cases.
        dialogs.then([](EingabeAustausch&) { return 0; });
        view.typed(c.typed);
        ASSERT_FALSE(dialogs.seen.empty());
        EXPECT_EQ(dialogs.shown.back(), c.dialog);
        EXPECT_EQ(dialogs.seen.back().TextVorgabe, c.vorgabe);
        EXPECT_EQ(dialogs.seen.back().Text, c.text);
    }
    // Blanks and control characters open nothing.
    const std::size_t shown = dialogs.shown.size();
    view.typed(' ');
    view.typed('\t');
    EXPECT_EQ(dialogs.shown.size(), shown);
}

// Text entry writes only the placement's content. P is set to 50 straight in the record store
// without recalculating, so any recalculation would move M; an unchanged M shows that none ran.
// The document is still marked changed.
TEST_F(FormViewTest, TextEntryChangesOnlyThePlacement) {
    const double before = valueOf("M").Wert;
    dialogs.then([](EingabeAustausch& e) {
        EXPECT_EQ(e.Prompt, "Note");
        e.Text = "Belt note";
        return 1;
    });
    recordStore().setDouble(formTables().VarWert, valueOf("P").nr, "Wert", 50.0); // not yet recalculated
    view.press(centreOf(fieldOf("T")));
    EXPECT_EQ(placementOf("T").Inhalt, "Belt note");
    EXPECT_DOUBLE_EQ(valueOf("M").Wert, before); // no recalculation ran
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

// Each field's dialog needs its own permission. The constant C opens only with KonstantenFrei set.
// The program's own text DBSID opens only in master mode (BenutzerModus 0) with the toolbox
// visible.
TEST_F(FormViewTest, ConstantsAndTheProgramsOwnTextsNeedPermission) {
    struct Case {
        const char* field;
        int konstantenFrei;
        int benutzerModus;
        bool toolbox;
        bool opens;
        int vorgabe; // a typed digit starts a text, never a constant
    };
    for (const Case& c :
         {Case{"C", 0, 1, false, false, 0}, Case{"C", 1, 1, false, true, 0}, Case{"DBSID", 0, 1, true, false, 0},
          Case{"DBSID", 0, 0, false, false, 0}, Case{"DBSID", 0, 0, true, true, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.field << " " << c.konstantenFrei << c.benutzerModus << c.toolbox);
        view.settings.KonstantenFrei = c.konstantenFrei;
        view.settings.WerkzeugleisteSichtbar = c.toolbox;
        program.session.BenutzerModus = c.benutzerModus;
        const std::size_t shown = dialogs.shown.size();
        if (c.opens)
            dialogs.then([&](EingabeAustausch& e) {
                EXPECT_EQ(e.TextVorgabe, c.vorgabe);
                return 0;
            });
        // The press carries the typed '7', so each case also checks whether that digit becomes the
        // preset text.
        view.press(centreOf(fieldOf(c.field)), '7');
        // The count of dialogs shown grows by exactly one when the field opens and stays the same
        // when it is refused.
        EXPECT_EQ(dialogs.shown.size(), shown + (c.opens ? 1 : 0));
    }
}

// After entry in a field outside the input order, the focus depends on the answer: cancel keeps
// the field that was current, OK moves it to the first field.
TEST_F(FormViewTest, FocusAfterAnEntryOfAFieldOutsideTheOrder) {
    // C is a constant: not in the input order.
    view.settings.KonstantenFrei = 1;
    ASSERT_EQ(orderIndexOf("C"), -1);
    const int count = static_cast<int>(program.pages.EingabeReihenfolge.size());
    ASSERT_GE(count, 2);
    program.pages.EingabeIndex = 1;
    dialogs.then([](EingabeAustausch&) { return 0; });
    view.press(centreOf(fieldOf("C")));
    EXPECT_EQ(program.pages.EingabeIndex, 1); // Cancel: the former field
    dialogs.then([](EingabeAustausch& e) {
        e.Wert = 6;
        return 1;
    });
    view.press(centreOf(fieldOf("C")));
    EXPECT_EQ(program.pages.EingabeIndex, 0); // OK: the first field
}

// Tab from the last field wraps to index 0, and Shift+Tab from 0 wraps back to count - 1.
TEST_F(FormViewTest, TabWrapsAndAStaleOrderIsRebuilt) {
    const int count = static_cast<int>(program.pages.EingabeReihenfolge.size());
    ASSERT_GE(count, 2);
    const platform::canvas::Size client{600, 400};
    program.pages.EingabeIndex = count - 1;
    EXPECT_TRUE(view.keyDown(view_key::kTab, 0, client));
    EXPECT_EQ(program.pages.EingabeIndex, 0);
    EXPECT_TRUE(view.keyDown(view_key::kTab, platform::ui::KeyModifier::Shift, client));
    EXPECT_EQ(program.pages.EingabeIndex, count - 1);
    // An order that names a region the table no longer has.
    program.pages.EingabeReihenfolge[static_cast<std::size_t>(count - 1)] = 5000;
    EXPECT_TRUE(view.keyDown(view_key::kTab, 0, client));
    EXPECT_EQ(program.pages.EingabeIndex, 0);
    EXPECT_EQ(static_cast<int>(program.pages.EingabeReihenfolge.size()), count);
    EXPECT_LT(program.pages.EingabeReihenfolge.back(), program.pages.regions.anzahl());
    // Enter opens the current field.
    dialogs.then([](EingabeAustausch&) { return 0; });
    // A fresh fixture has shown no dialog yet, so Enter's dialog is the only one.
    EXPECT_TRUE(view.keyDown(view_key::kEnter, 0, client));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// The help text is split at "#[". User mode shows only the part before it, and master mode
// (BenutzerModus 0) shows the whole text. With tooltips off, or on a point that hits no input
// field, the tip is empty.
TEST_F(FormViewTest, HelpTipShowsTheUsersPartOfTheHelpText) {
    const Point onP = centreOf(fieldOf("P"));
    EXPECT_TRUE(view.IstEingabefeld(onP));
    EXPECT_EQ(view.tipAt(onP), "Power at the motor");
    program.session.BenutzerModus = 0;
    EXPECT_EQ(view.tipAt(onP), "Power at the motor#[master note");
    view.TooltipAktiv = false;
    EXPECT_EQ(view.tipAt(onP), "");
    view.TooltipAktiv = true;
    EXPECT_FALSE(view.IstEingabefeld(centreOf(fieldOf("M")))); // a computed value takes no input
    EXPECT_EQ(view.tipAt({1, 1}), "");
}

// The fill dialog is preset to the list's length of 3. The typed range 0..9 is clamped to 1..3, so
// values go at indexes 1, 2 and 3: 10, 10 + 5 = 15 and 15 + 5 = 20.
TEST_F(FormViewTest, ListFillKeepsToTheListsOwnValues) {
    load(makeForm("LIST.DLP", {.more = [](FormBuilder& form) {
                      const ObjNr list = form.variable({.Name = "Lengths", .Kurz = "L", .list = {1, 2, 3}});
                      form.place(list, {.x = 300, .y = 60});
                  }}));
    dialogs.then([](EingabeAustausch& e) {
        EXPECT_EQ(e.BisIndex, 3); // preset to the list's length
        e.Anfangswert = 10;
        e.Schrittweite = 5;
        e.VonIndex = 0;
        e.BisIndex = 9;
        return 1;
    });
    view.press(centreOf(fieldOf("L")));
    std::vector<double> values;
    // The value records of L are walked by searching again from the previous hit until FindObjekt
    // returns 0.
    for (ObjNr w = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(variableOf("L"))); w != 0;
         w = recordStore().FindObjekt(formTables().VarWert, w, "VarObj", FieldValue(variableOf("L")))) {
        ValueRecord value;
        readValue(w, value);
        values.push_back(value.Wert);
    }
    // From index 1 (0 was raised) to 3 (9 was cut to the list's length).
    EXPECT_EQ(values, (std::vector<double>{10, 15, 20}));
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

// The stand-in calculation program of the exchange tests answers every value.
std::string player() { return "\"" + (std::filesystem::path(SUITE_TEST_BIN_DIR) / "varxch_player").string() + "\""; }

// The button is an 'S' element whose text record holds a command line. The press at (305, 65) lies
// inside its rectangle of 300..380 by 60..80.
TEST_F(FormViewTest, ProgramButtonsAndLinkedVariablesStartTheirProgram) {
    const std::string command = player() + " play";
    load(makeForm("BUTTON.DLP", {.more = [&](FormBuilder& form) {
                      // The player answers the variables whose short name starts with 'v'.
                      const ObjNr vx = form.variable({.Name = "Answered", .Kurz = "vx", .wert = 1});
                      const ObjNr y = form.variable({.Name = "Triple", .Kurz = "y", .Formel = "vx*3"});
                      form.place(vx, {.x = 300, .y = 100});
                      form.place(y, {.x = 300, .y = 130});
                      // The region count taken before the element is added is the number of the
                      // element's new region, which the text record's RgnNr must name.
                      const int region = form.regionCount();
                      form.element({.Typ = 'S', .x1 = 300, .y1 = 60, .x2 = 380, .y2 = 80});
                      TextRecord text;
                      text.Inhalt = command;
                      text.RgnNr = region;
                      appendText(text);
                  }}));
    // The button: the program answers, the form is recalculated.
    view.press({305, 65});
    EXPECT_NE(valueOf("vx").Wert, 1.0);
    // y's formula is vx*3, so this holds only if the form was recalculated after the program
    // changed vx.
    EXPECT_DOUBLE_EQ(valueOf("y").Wert, 3 * valueOf("vx").Wert);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    // If a message was shown, the failure output prints the first message's text.
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();

    // A variable linked to a program never opens its dialog.
    const ObjNr link = recordStore().AppendObjekt(formTables().VarUndDll);
    recordStore().setInt(formTables().VarUndDll, link, "VarObj", static_cast<std::int32_t>(variableOf("vx")));
    recordStore().setText(formTables().VarUndDll, link, "DllName", player());
    recordStore().setText(formTables().VarUndDll, link, "Param", "play");
    // vx is put back to 1, so a new answer from the program can be seen.
    recordStore().setDouble(formTables().VarWert, valueOf("vx").nr, "Wert", 1.0);
    view.press(centreOf(fieldOf("vx")));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_NE(valueOf("vx").Wert, 1.0);
    EXPECT_DOUBLE_EQ(valueOf("y").Wert, 3 * valueOf("vx").Wert);
}

// Records what the buttons and graphic elements asked for and answers as set.
class RecordingButtons final : public FormButtonServices {
public:
    // Keeps a reference to the view's settings rather than a copy, so StartSeries reports the
    // limit check as it stands during the series: 0 there, and 1 again afterwards.
    explicit RecordingButtons(const EntrySettings& settings) : settings_(settings) {}
    int StartSeries() override {
        calls.push_back("series, limit check " + std::to_string(settings_.GrenzwertPruefung));
        return 1;
    }
    int DxfExportieren(std::string_view datei) override { return record("dxf " + std::string(datei)); }
    int MegaCadExportieren(std::string_view datei) override { return record("megacad " + std::string(datei)); }
    // Rewrites the element's text as if a file had been chosen. answerOk decides whether the view
    // sees OK or cancel.
    bool editDynamicDrawing(TextRecord& text) override {
        calls.push_back("graphic " + text.Inhalt);
        text.Inhalt = "neu.cad";
        return answerOk;
    }
    void showPicture(std::string_view datei, std::string_view titel) override {
        calls.push_back("picture " + std::string(datei) + " '" + std::string(titel) + "'");
    }
    bool chooseTextFile(std::string& datei) override {
        calls.push_back("text file " + datei);
        datei = "texte\\neu.txt";
        return answerOk;
    }

    std::vector<std::string> calls;
    bool answerOk = true;

private:
    int record(std::string call) {
        calls.push_back(std::move(call));
        return 1;
    }
    const EntrySettings& settings_;
};

// Counts library calls and records which library was named. Its result is returned to the view,
// and 0 is taken as a failed call.
class FakeUserDlls final : public UserDllCalls {
public:
    int CallUserDll(const DllAufruf& call) override {
        ++calls;
        libraries.push_back(call.library);
        return result;
    }
    int CallUserDllSpec(std::string_view) override {
        ++specCalls;
        return result;
    }
    int calls = 0;
    int specCalls = 0;
    std::vector<std::string> libraries;
    int result = 0;
};

// One element of each kind that acts on a press, with its text record.
TEST_F(FormViewTest, EachKindOfElementActsOnAPress) {
    struct Kind {
        char typ;
        const char* inhalt;
        const char* faceName;
    };
    // The kind of element and the text decide what a press does. 'm' goes to the MegaCAD export
    // for .cad and to the DXF export for .dxf. For 'b' the font's face name becomes the picture's
    // title.
    const Kind kinds[] = {{'a', "serie", "Arial"},        {'M', "zeichnung.dxf", "Arial"},
                          {'m', "zeichnung.cad", "Arial"}, {'m', "zeichnung.dxf", "Arial"},
                          {'b', "bild.bmp", "Getriebe"},   {'t', "alt.txt", "Arial"},
                          {'G', "riemen.cad", "Arial"}};
    std::vector<int> regions;
    load(makeForm("KINDS.DLP", {.more = [&](FormBuilder& form) {
                      int x = 300;
                      for (const Kind& k : kinds) {
                          regions.push_back(form.regionCount());
                          form.element({.Typ = k.typ, .x1 = x, .y1 = 400, .x2 = x + 20, .y2 = 420});
                          TextRecord text;
                          text.Inhalt = k.inhalt;
                          text.RgnNr = regions.back();
                          text.font.faceName = k.faceName;
                          text.font.width = 40;
                          text.font.height = 20;
                          appendText(text);
                          x += 30;
                      }
                  }}));
    RecordingButtons buttons(view.settings);
    // Held in an optional, so the installation can be undone partway through the test by reset().
    std::optional<common::ScopedInstall<FormButtonServices>> installed(std::in_place, buttons);
    for (int region : regions)
        view.press(centreOf(region));
    EXPECT_EQ(buttons.calls, (std::vector<std::string>{"series, limit check 0", "dxf zeichnung.dxf",
                                                       "megacad zeichnung.cad", "dxf zeichnung.dxf",
                                                       "picture bild.bmp 'Getriebe'", "text file alt.txt",
                                                       "graphic riemen.cad"}));
    // The series runs with the limit check off and switches it back on when it ends.
    EXPECT_EQ(view.settings.GrenzwertPruefung, 1) << "the limit check is back after the series";
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    TextRecord text;
    ASSERT_TRUE(readText(textOfRegion(regions[5]), text));
    EXPECT_EQ(text.Inhalt, "texte\\neu.txt") << "the chosen file is the element's";
    ASSERT_TRUE(readText(textOfRegion(regions[6]), text));
    EXPECT_EQ(text.Inhalt, "neu.cad") << "the graphic's settings are stored";

    // Cancel in the dialogs changes nothing.
    buttons.answerOk = false;
    program.document.WerteGeaendert = 0;
    view.press(centreOf(regions[5]));
    view.press(centreOf(regions[6]));
    ASSERT_TRUE(readText(textOfRegion(regions[5]), text));
    EXPECT_EQ(text.Inhalt, "texte\\neu.txt");
    EXPECT_EQ(program.document.WerteGeaendert, 0);

    // Without installed services the facilities say they are not here.
    installed.reset();
    const std::size_t before = messages.shown.size();
    view.press(centreOf(regions[0]));
    view.press(centreOf(regions[1]));
    EXPECT_EQ(messages.shown.size(), before + 2);
}

TEST_F(FormViewTest, AStatusButtonSwitchesTheVariablesItsFileNames) {
    // The status file lists P, the variable each button switches.
    dir.write("SWITCH.STA", "P\r\n");
    // Pressed in turn: the switch tool's name (its directory and the file joined with a backslash) switches P to
    // an output, a plain name in another case finds the file in the form directory and switches P back, and a
    // file that is not there switches nothing.
    const struct {
        const char* name;
        std::string inhalt;
        int varTyp;
    } buttons[] = {
        {"directory and file", dir.path().string() + "\\SWITCH.STA", var_typ::kOutput},
        {"plain name", "switch.sta", var_typ::kUndefined},
        {"missing file", "MISSING.STA", var_typ::kUndefined},
    };
    std::vector<int> regions;
    load(makeForm("STATUS.DLP", {.more = [&](FormBuilder& form) {
                      int x = 300;
                      for (const auto& b : buttons) {
                          regions.push_back(form.regionCount());
                          form.element({.Typ = 'U', .x1 = x, .y1 = 400, .x2 = x + 20, .y2 = 420});
                          TextRecord text;
                          text.Inhalt = b.inhalt;
                          text.RgnNr = regions.back();
                          appendText(text);
                          x += 30;
                      }
                  }}));
    // P starts as an input. Each press is checked against the variable type the button should
    // leave behind.
    EXPECT_EQ(calculationContext().varTyp(variableOf("P")), var_typ::kInput);
    for (std::size_t k = 0; k < regions.size(); ++k) {
        SCOPED_TRACE(buttons[k].name);
        view.press(centreOf(regions[k]));
        EXPECT_EQ(calculationContext().varTyp(variableOf("P")), buttons[k].varTyp);
    }
}

TEST_F(FormViewTest, ALibraryButtonRecalculatesOnlyAfterASuccessfulCall) {
    int region = 0;
    load(makeForm("DLL.DLP", {.more = [&](FormBuilder& form) {
                      region = form.regionCount();
                      form.element({.Typ = 's', .x1 = 300, .y1 = 400, .x2 = 380, .y2 = 420});
                      TextRecord text;
                      // The call text holds the library between slashes and the entry in angle
                      // brackets; the library is checked as lib.so.
                      text.Inhalt = "/lib.so/ <Rechne>";
                      text.RgnNr = region;
                      appendText(text);
                  }}));
    FakeUserDlls dlls;
    common::ScopedInstall<UserDllCalls> installed(dlls);
    view.press(centreOf(region));
    EXPECT_EQ(dlls.calls, 1);
    EXPECT_EQ(dlls.libraries, std::vector<std::string>{"lib.so"}) << "the button's call text taken apart";
    EXPECT_EQ(dlls.specCalls, 0);
    // The first press returns 0, so it neither marks a change nor repaints. The second returns 1,
    // which does both.
    EXPECT_EQ(program.document.WerteGeaendert, 0) << "a failed call changes nothing";
    EXPECT_EQ(repaints, 0);
    dlls.result = 1;
    view.press(centreOf(region));
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(repaints, 1);
}

TEST_F(FormViewTest, AHelpButtonTakesItsTopicFromTheControllingValueWithinTheIntRange) {
    load(makeForm("HELP.DLP", {.more = [&](FormBuilder& form) {
                      const int region = form.regionCount();
                      form.element({.Typ = 'H', .x1 = 300, .y1 = 60, .x2 = 380, .y2 = 80});
                      TextRecord text;
                      text.Inhalt = "keilriem.hlp";
                      text.RgnNr = region;
                      // Color carries the number of the first variable record as the controlling
                      // variable. The loop sets P's value, so P is that first variable.
                      text.Color = static_cast<std::int32_t>(recordStore().NextObjekt(formTables().Variable, 0));
                      appendText(text);
                  }}));
    std::vector<int> topics;
    view.showHelp = [&](const std::string&, int topic) { topics.push_back(topic); };
    // The topic comes from the controlling value. 12.7 is cut to 12, and 1e300 is held at the int
    // maximum. NaN, -3 and 0 give no help call at all.
    for (const double wert : {12.7, 1e300, std::numeric_limits<double>::quiet_NaN(), -3.0, 0.0}) {
        recordStore().setDouble(formTables().VarWert, valueOf("P").nr, "Wert", wert);
        view.press({305, 65});
    }
    EXPECT_EQ(topics, (std::vector<int>{12, std::numeric_limits<int>::max()})) << "no help without a positive value";
}

} // namespace
} // namespace host
