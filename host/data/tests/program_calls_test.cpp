// The host's half of the exchange on a real table with the stand-in program: hand-over, read-back, failures,
// the second start, and the event commands at their moments.
#include "host/data/program_calls.h"
#include "host/data/program_values.h"

#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/recalculation.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::ObjNr;

// Each test gets a fresh FormDocument with its form classes created, installed as the current
// document for the test's life, with its messages recorded and a temporary directory of its own.
class ProgramCalls : public ::testing::Test {
protected:
    // QCoreApplication keeps references to argc and argv for as long as it lives, so both are
    // static. It is made once per process and only if none exists yet. The waits in
    // StartCalculationProgram and the QTimer callback in the second-start test both need this
    // application.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "host_data_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // The form tables must exist before store(), tables() or a FormBuilder touch the document;
    // every helper below relies on this.
    ProgramCalls() { document.createFormKlassen(); }

    // Ends the exchange and drops its variables after every test, in the same order the hand-over
    // test uses between its cases. A test that stops at a failed assertion while a table is handed
    // over therefore leaves nothing to the next test.
    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    host::RecordStore& store() { return document.store; }
    const host::FormTables& tables() { return document.tables; }

    // Variables v0..v(n-1) with the values 0..n-1; the first `placed` of them placed with the text "t<i>".
    std::vector<ObjNr> numberedForm(int n, int placed = 0) {
        // The header's version "V2" is what
        // ProgramAnswersAreReadBackIntoValuesStatusesPlacementsAndVersion finds in FormularVersion
        // after the run.
        host::FormBuilder form(store(), tables());
        form.header(100, "V2");
        // For example, numberedForm(3, 2) gives v0, v1 and v2 with values 0, 1 and 2. v0 is placed
        // at (10, 0) with "t0", v1 at (10, 20) with "t1", and v2 is not placed.
        std::vector<ObjNr> values;
        for (int i = 0; i < n; ++i) {
            const ObjNr variable = form.variable(
                {.Name = "Var" + std::to_string(i), .Kurz = "v" + std::to_string(i), .wert = static_cast<double>(i)});
            if (i < placed) {
                const host::Placed p = form.place(variable, {.x = 10, .y = 20 * i});
                store().setText(tables().Plazierung, p.plazierung, "Inhalt", "t" + std::to_string(i));
            }
            // The result holds value records, not variables: the first VarWert record whose VarObj
            // is the variable. The tests index it by slot.
            values.push_back(store().FindObjekt(tables().VarWert, 0, "VarObj", host::FieldValue(variable)));
        }
        return values;
    }

    double wert(ObjNr value) {
        // Starts at 0, so a record whose field cannot be read reads as 0.
        double w = 0;
        store().getDouble(tables().VarWert, value, "Wert", w);
        return w;
    }
    int status(ObjNr value) {
        std::int32_t s = 0;
        store().getInt(tables().VarWert, value, "Status", s);
        return s;
    }
    std::string placedText(ObjNr value) {
        // Finds the first placement whose WertObj is the value record, which is how the player's
        // texts are read back.
        const ObjNr p = store().FindObjekt(tables().Plazierung, 0, "WertObj", host::FieldValue(value));
        std::string text;
        store().getText(tables().Plazierung, p, "Inhalt", text);
        return text;
    }

    // Adds a command as a Text record. RgnNr names its owner: -2 for a program command, -3 for a
    // user-library command, or a region number for a button. Height holds the event number, with 0
    // for buttons, and Width holds the parameter; a Width of 1 marks a command that a language
    // change starts.
    ObjNr eventCommand(int rgnNr, int event, const std::string& inhalt, int width = 0) {
        const ObjNr text = store().AppendObjekt(tables().Text);
        store().setText(tables().Text, text, "Inhalt", inhalt);
        store().setInt(tables().Text, text, "RgnNr", rgnNr);
        store().setInt(tables().Text, text, "Height", event);
        store().setInt(tables().Text, text, "Width", width);
        return text;
    }

    std::string file(const fs::path& path) {
        // A file that does not exist reads as the empty string, which the "no such event" case
        // expects after its log was removed.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    host::FormDocument document;
    host::CurrentFormDocument current{document};
    common::testing::RecordingMessages messages;
    platform::testing::TempDir dir;
};

// --- Hand-over -----------------------------------------------------------------------------------------

TEST_F(ProgramCalls, HandsTheFormOverSlotBySlotWithTheLanguageBelow499Slots) {
    // handed is the count the programs are told. languageSlot says whether the slot right after
    // the last value is "SD_01", carrying the current language.
    struct Case {
        int values;
        int handed;
        bool languageSlot;
    };
    // The language slot comes only while the values leave room for it: 498 values hand 498 and add
    // it, while 499 values hand 499 without it. The table stops at 500, so 503 values hand 500.
    for (const Case c : {Case{3, 3, true}, Case{498, 498, true}, Case{499, 499, false}, Case{500, 500, false},
                         Case{503, 500, false}}) {
        SCOPED_TRACE(c.values);
        const std::vector<ObjNr> values = numberedForm(c.values, 2);
        // Status 7 must reach the table unchanged, while v0 keeps the 2 it was built with.
        store().setInt(tables().VarWert, values[1], "Status", 7); // passed through as it is
        document.AktuelleSprache = 40;

        const DLL6Variable* table = host::DLL6_Werte_Setzen();

        ASSERT_NE(table, nullptr);
        int handed = -1;
        EXPECT_EQ(KALDOR_Init_DLL6(&handed), table);
        EXPECT_EQ(handed, c.handed) << "the count programs see";
        EXPECT_STREQ(table[0].Kurz, "v0");
        EXPECT_STREQ(table[0].Text, "t0");
        EXPECT_EQ(table[0].Status, 2);
        EXPECT_EQ(table[1].Status, 7);
        // v2 is not placed, so its slot carries an empty text.
        EXPECT_STREQ(table[2].Text, "");
        EXPECT_STREQ(table[c.handed - 1].Kurz, ("v" + std::to_string(c.handed - 1)).c_str());
        EXPECT_EQ(table[c.handed - 1].Wert, c.handed - 1.0);
        EXPECT_EQ(std::string(table[c.handed].Kurz) == "SD_01", c.languageSlot);
        if (c.languageSlot) {
            EXPECT_EQ(table[c.handed].Wert, 40.0);
        }
        // Each case ends the exchange itself, so the next case's DLL6_Werte_Setzen starts without
        // an open table.
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(ProgramCalls, ValueRecordOfAMissingVariableStopsTheHandOverWithItsNumber) {
    const std::vector<ObjNr> values = numberedForm(3);
    // 99999 names no variable. The hand-over returns null and reports the value record's number
    // under the caption "Error with Get IOTyp".
    store().setInt(tables().VarWert, values[1], "VarObj", 99999);

    EXPECT_EQ(host::DLL6_Werte_Setzen(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "WertObj:" + std::to_string(values[1]) + ".");
    EXPECT_EQ(messages.shown[0].caption, "Error with Get IOTyp");
}

// --- A program's run ----------------------------------------------------------------------------------

TEST_F(ProgramCalls, ProgramAnswersAreReadBackIntoValuesStatusesPlacementsAndVersion) {
    const std::vector<ObjNr> values = numberedForm(6, 2);
    // Status 0 on slot 3 shows that read-back sets the status of an answered value to 2.
    store().setInt(tables().VarWert, values[3], "Status", 0);

    EXPECT_EQ(host::StartCalculationProgram("varxch_player.exe play"), 1);

    // The player answers even slots with 2v+1 and "set:<text>", odd ones with v+100 and "inplace".
    EXPECT_EQ(wert(values[0]), 1.0);
    EXPECT_EQ(placedText(values[0]), "set:t0");
    EXPECT_EQ(wert(values[1]), 101.0);
    EXPECT_EQ(placedText(values[1]), "inplace");
    EXPECT_EQ(wert(values[4]), 9.0);
    EXPECT_EQ(status(values[3]), 2);
    EXPECT_EQ(document.header.FormularVersion, "V2");
    // After a run that ends normally, the exchange is closed and no message is shown.
    EXPECT_FALSE(KALDOR_DLL6_Working());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

// A program that changes values without designing (it writes no STATU) leaves the form not designed, as typing
// does; when it also switched the form's unit system, the values given in the unit system before lose their
// value, while those of a fixed unit stay. A form without STATU has no design to leave.
TEST_F(ProgramCalls, ValuesChangedWithoutADesignLeaveTheFormNotDesigned) {
    // unitVariable is the short name of the unit-system variable. The player changes it only when
    // the name starts with 'v', so "vUnit" switches the unit system and "einhe" does not.
    // dw1Status is the status that dw1, given in that unit system, must end with.
    const struct {
        const char* unitVariable; // the player answers the names starting with 'v'
        bool withStatu;
        int dw1Status;
    } cases[] = {{"vUnit", true, 0}, {"einhe", true, 2}, {"vUnit", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unitVariable) + (c.withStatu ? " with STATU" : ""));
        // Each case builds its own document and makes it current for that iteration only, so one
        // case's answers never reach the next.
        host::FormDocument fresh;
        fresh.createFormKlassen();
        host::CurrentFormDocument now(fresh);
        host::RecordStore& store = fresh.store;
        const host::FormTables& tables = fresh.tables;
        host::FormBuilder form(store, tables);
        form.header(100, "V2");
        const ObjNr unit = form.variable({.Name = "Units", .Kurz = c.unitVariable, .VarTyp = 7});
        store.setText(tables.Plazierung, form.place(unit, {}).plazierung, "Inhalt", "inch");
        std::map<std::string, ObjNr> values;
        const std::tuple<const char*, std::string, double> numbers[] = {
            {"STATU", "", 1.0}, {"vP", "hp", 10.0}, {"dw1", "{" + std::string(c.unitVariable) + "}", 8.5},
            {"sa", "lbf", 300.0}};
        for (const auto& [kurz, einheit, wert] : numbers) {
            // The third case leaves STATU out entirely: with no design there is nothing to leave,
            // and dw1 keeps status 2 although vUnit changed.
            if (!c.withStatu && kurz == std::string("STATU"))
                continue;
            const ObjNr variable = form.variable({.Name = kurz, .Kurz = kurz, .Einheit = einheit, .wert = wert});
            values[kurz] = store.FindObjekt(tables.VarWert, 0, "VarObj", host::FieldValue(variable));
        }
        auto valueOf = [&](const char* kurz) {
            double w = 0;
            std::int32_t st = 0;
            store.getDouble(tables.VarWert, values.at(kurz), "Wert", w);
            store.getInt(tables.VarWert, values.at(kurz), "Status", st);
            return std::pair{w, static_cast<int>(st)};
        };

        ASSERT_EQ(host::StartCalculationProgram("varxch_player.exe play"), 1);

        // vP starts with 'v', so the player changes it without designing.
        EXPECT_NE(valueOf("vP").first, 10.0);
        if (c.withStatu) {
            // STATU going from 1.0 to (0.0, 2) is the form left not designed.
            EXPECT_EQ(valueOf("STATU"), (std::pair{0.0, 2}));
        }
        EXPECT_EQ(valueOf("dw1"), (std::pair{8.5, c.dw1Status}));
        EXPECT_EQ(valueOf("sa"), (std::pair{300.0, 2}));
        EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
    }
}

TEST_F(ProgramCalls, CommandIsSplitIntoArgumentsAndRunsInItsOwnDirectory) {
    // A directory with a blank in its name checks that a quoted program path stays one argument.
    const fs::path programDir = dir / "with blank";
    fs::create_directories(programDir);
    // The file is copied without ".exe" while the commands name "varxch_player.exe", so a start is
    // shown to find the program without that suffix.
    fs::copy_file(fs::path(SUITE_TEST_BIN_DIR) / "varxch_player", programDir / "varxch_player");
    host::FormBuilder form(store(), tables());
    std::vector<ObjNr> values;
    for (const char* kurz : {"args", "cwd"}) {
        const ObjNr variable = form.variable({.Name = kurz, .Kurz = kurz, .wert = 0.0});
        form.place(variable, {});
        values.push_back(store().FindObjekt(tables().VarWert, 0, "VarObj", host::FieldValue(variable)));
    }
    struct Case {
        std::string command;
        std::string args;
        fs::path directory;
    };
    // The player reports its arguments joined by '|' in "args" and its working directory in "cwd".
    // A bare name runs in the test binaries' directory, and a path runs in its own directory.
    // Quotes keep "a b" together, and ';' does not split an argument.
    for (const Case& c : {Case{"varxch_player.exe play", "play", SUITE_TEST_BIN_DIR},
                          Case{"\"" + (programDir / "varxch_player.exe").string() + "\" play \"a b\" c;d",
                               "play|a b|c;d", programDir}}) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(host::StartCalculationProgram(c.command), 1);
        EXPECT_EQ(placedText(values[0]), c.args);
        // Both sides are compared as canonical paths, so a symlinked temporary directory still
        // matches.
        EXPECT_EQ(fs::path(placedText(values[1])), fs::canonical(c.directory));
    }
}

TEST_F(ProgramCalls, FailedStartsLeaveTheFormAndCloseTheExchange) {
    const std::vector<ObjNr> values = numberedForm(2, 1);
    dir.write("notexec", "#!/bin/sh\n");
    struct Case {
        std::string command;
        std::string message;
    };
    // "noinit" and "die" both end in this same text under the suite's caption, whether or not the
    // table was ever opened.
    const std::string died = "The calculation started with 'varxch_player.exe' ended without returning its values: "
                             "the program or one it started (an engine, a results table) stopped before handing "
                             "them back.";
    for (const Case& c :
         {Case{"no_such_program.exe 1", "Fehler bei Start Programm 'no_such_program.exe 1' !"},
          Case{(dir / "notexec").string(), "Fehler bei Start Programm '" + (dir / "notexec").string() + "' !"},
          Case{"/no/such/dir/prog.exe 1", "Can't Change Dir: /no/such/dir"},
          // Never opens the table and never releases it: the chain dies.
          Case{"varxch_player.exe noinit", died},
          // Answers, then ends without releasing: nothing is read back.
          Case{"varxch_player.exe die", died}}) {
        SCOPED_TRACE(c.command);
        // Cleared for each case, so exactly one message per failed start is checked.
        messages.shown.clear();

        EXPECT_EQ(host::StartCalculationProgram(c.command), 0);

        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
        if (c.message == died) {
            EXPECT_EQ(messages.shown[0].caption, common::Caption(std::string("ZERVOLAN"))) << "the suite's caption";
        }
        // Whatever failed, the form keeps its values 0 and 1 and its text "t0", and the exchange
        // is closed.
        EXPECT_EQ(wert(values[0]), 0.0);
        EXPECT_EQ(wert(values[1]), 1.0);
        EXPECT_EQ(placedText(values[0]), "t0");
        EXPECT_FALSE(KALDOR_DLL6_Working());
    }
}

TEST_F(ProgramCalls, ReleaseWithoutOpeningReadsNothingBackButStarsListVariablesWithoutValue) {
    host::FormBuilder form(store(), tables());
    const ObjNr v0 = form.variable({.Name = "Var0", .Kurz = "v0", .wert = 0.0});
    store().setText(tables().Plazierung, form.place(v0, {}).plazierung, "Inhalt", "t0");
    const ObjNr v1 = form.variable({.Name = "Var1", .Kurz = "v1", .wert = 1.0});
    const ObjNr list = form.variable({.Name = "List", .Kurz = "L", .Formel = "#TAB.TXT"});
    form.place(list, {});
    const ObjNr filled = form.variable({.Name = "Filled", .Kurz = "F", .Formel = "#FULL.TXT", .list = {1, 2, 3}});
    const std::vector<ObjNr> values{store().FindObjekt(tables().VarWert, 0, "VarObj", host::FieldValue(v0)),
                                    store().FindObjekt(tables().VarWert, 0, "VarObj", host::FieldValue(v1))};
    // The list-variable services that the program calls pass on to.
    struct ListSources final : host::CalculationServices {
        int RunEventCommands(int) override { return 0; }
        int DispatchListVariable(ObjNr variable, std::string_view formel, int anzahl) override {
            dispatched.push_back({variable, std::string(formel), anzahl});
            return 1;
        }
        int InputListVariable(ObjNr, ObjNr, ObjNr, int, std::string_view, int) override { return 0; }
        bool SerienLaeuft() const override { return false; }
        int GetSeriesResultFile(ObjNr, std::string&, int&) override { return 0; }
        std::vector<std::tuple<ObjNr, std::string, int>> dispatched;
    } sources;
    host::ProgramCallServices services(sources);
    common::ScopedInstall<host::CalculationServices> install(services);

    // A release with no opening reads back no values or texts. It still dispatches the list
    // variable that has values: F with "#FULL.TXT" and its count of 3. The list variable without
    // values, L, gets "********" as its placed text.
    EXPECT_EQ(host::StartCalculationProgram("varxch_player.exe release"), 1);

    EXPECT_EQ(sources.dispatched, (std::vector<std::tuple<ObjNr, std::string, int>>{{filled, "#FULL.TXT", 3}}));

    EXPECT_EQ(wert(values[1]), 1.0);
    EXPECT_EQ(placedText(values[0]), "t0");
    const ObjNr listValue = store().FindObjekt(tables().VarWert, 0, "VarObj", host::FieldValue(list));
    EXPECT_EQ(placedText(listValue), "********");
}

TEST_F(ProgramCalls, GarbageInTheTableIsRefusedAndTheSoundValuesAreTaken) {
    const std::vector<ObjNr> values = numberedForm(5, 2);

    EXPECT_EQ(host::StartCalculationProgram("varxch_player.exe garbage"), 1);

    // Three slots are refused, which is what the message's leading "3 value(s)" counts. Slot 3 is
    // taken as 3+100 = 103 and slot 4 as 2·4+1 = 9.
    EXPECT_EQ(wert(values[0]), 0.0);        // NaN refused
    EXPECT_EQ(placedText(values[1]), "t1"); // text without its zero refused
    EXPECT_EQ(wert(values[1]), 1.0);
    EXPECT_EQ(wert(values[2]), 2.0); // infinity refused
    EXPECT_EQ(wert(values[3]), 103.0);
    EXPECT_EQ(wert(values[4]), 9.0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.find("3 value(s)"), 0u);
}

TEST_F(ProgramCalls, SecondStartWhileAProgramRunsIsRefused) {
    const std::vector<ObjNr> values = numberedForm(2);
    const std::string go = (dir / "go").string();
    int second = -1;
    bool runningMeanwhile = false;
    // The zero-delay timer fires only once an event loop runs, and here that means inside the
    // first start's wait. There the callback sees a program running, makes the second start, and
    // only then creates "go", the file the first run was given to wait for. This way the second
    // start is sure to fall within the first run.
    QTimer::singleShot(0, [&] {
        runningMeanwhile = host::calculationProgramRunning();
        second = host::StartCalculationProgram("varxch_player.exe play");
        std::ofstream(go).put('1');
    });

    EXPECT_EQ(host::StartCalculationProgram("varxch_player.exe play wait " + go), 1);

    EXPECT_TRUE(runningMeanwhile);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(host::calculationProgramRunning());
    EXPECT_EQ(wert(values[0]), 1.0);
    // The refused second start shows no message, and the first run still reads back 1 for slot 0.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProgramCalls, QuitWhileWaitingEndsTheWaitWithoutReadingBackAndWithoutEndingTheHost) {
    // In a process of its own: a quit ends every event loop of the process that follows.
    QProcess host;
    host.start(QString::fromStdString(std::string(SUITE_TEST_BIN_DIR) + "/host_data_quit_host"),
               {QString::fromStdString((dir / "go").string())});
    // Waits at most 10 seconds for the helper program to end.
    ASSERT_TRUE(host.waitForFinished(10000));

    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(host.readAllStandardOutput().toStdString(), "result=0 working=0 value=5\n");
}

// --- Event commands -------------------------------------------------------------------------------------

TEST_F(ProgramCalls, EachEventRunsAtItsMoment) {
    numberedForm(2);
    const std::string log = (dir / "events.log").string();
    // One program command for each event 1 to 6; each writes its own "e<n>" line to the log.
    for (int event = 1; event <= 6; ++event)
        eventCommand(-2, event, "varxch_player.exe note " + log + " e" + std::to_string(event));
    // The user-library command sits on event 2. Each time event 2 is raised it adds one "not
    // available" message, so userDllCalls counts the event-2 runs in each case.
    eventCommand(-3, 2, "USER.DLL Calc");
    host::ProgramCallServices services;
    common::ScopedInstall<host::CalculationServices> install(services);
    struct Case {
        const char* moment;
        std::function<int()> raise;
        const char* events;
        int userDllCalls;
    };
    for (const Case& c : {
             // Worked through: a calculation raises 1, 2, 5, 1, 2. A compiled form load raises 3
             // and then a calculation, and a calculation load raises 6 and then a calculation. A
             // form load that is not compiled raises only 3, and the form end raises only 4.
             Case{"calculation", [] { return host::FormularBerechnen(); }, "e1\ne2\ne5\ne1\ne2\n", 2},
             Case{"form loaded", [] { return host::runFormLoadedCommands(true); }, "e3\ne1\ne2\ne5\ne1\ne2\n", 2},
             Case{"form loaded, not compiled", [] { return host::runFormLoadedCommands(false); }, "e3\n", 0},
             Case{"calculation loaded", [] { return host::runCalculationLoadedCommands(true); },
                  "e6\ne1\ne2\ne5\ne1\ne2\n", 2},
             Case{"form end", [] { return host::runFormEndCommands(); }, "e4\n", 0},
             Case{"no such event", [] { return host::RunEventCommands(7); }, "", 0},
         }) {
        SCOPED_TRACE(c.moment);
        // The log is removed before each moment, so it holds only that moment's events, and a
        // moment that runs nothing leaves no file to read.
        fs::remove(log);
        messages.shown.clear();

        c.raise();

        EXPECT_EQ(file(log), c.events);
        EXPECT_EQ(messages.texts(),
                  std::vector<std::string>(c.userDllCalls, "User libraries are not available here: USER.DLL Calc"));
    }
    // The result counts what ran: 0 for event 7, which has no commands, and 1 for event 4.
    EXPECT_EQ(host::RunEventCommands(7), 0);
    EXPECT_EQ(host::RunEventCommands(4), 1);
}

TEST_F(ProgramCalls, FormWithoutEventCommandsRaisesNoLoadEvent) {
    numberedForm(1);
    EXPECT_EQ(host::runFormLoadedCommands(true), 0);
}

TEST_F(ProgramCalls, LanguageChangeStartsMarkedButtonsAndCommandsWithParameterOne) {
    const std::string log = (dir / "auto.log").string();
    host::FormBuilder form(store(), tables());
    // The count before the element is added is the region number that the new element gets, and
    // its command is tied to that number.
    const int region = form.regionCount();
    // Pen 1 marks a button for language changes; the Pen 0 button below is left out.
    form.element({.Typ = 'S', .x1 = 0, .y1 = 0, .x2 = 50, .y2 = 20, .Pen = 1});
    eventCommand(region, 0, "varxch_player.exe note " + log + " button");
    form.element({.Typ = 'S', .x1 = 0, .y1 = 30, .x2 = 50, .y2 = 50, .Pen = 0});
    eventCommand(region + 1, 0, "varxch_player.exe note " + log + " unmarked");
    // Of the two event-1 program commands, only the one with parameter 1 runs. The user-library
    // command with parameter 1 is also started, which gives one message.
    eventCommand(-2, 1, "varxch_player.exe note " + log + " command", 1);
    eventCommand(-2, 1, "varxch_player.exe note " + log + " other", 0);
    eventCommand(-3, 1, "USER.DLL Lang", 1);

    host::RunAutoCalls();

    EXPECT_EQ(file(log), "button\ncommand\n");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"User libraries are not available here: USER.DLL Lang"});
}

TEST_F(ProgramCalls, MarkedButtonWithoutItsTextEndsTheButtonsWithAMessage) {
    const std::string log = (dir / "auto.log").string();
    host::FormBuilder form(store(), tables());
    // The first marked button has no command text. RunAutoCalls stops at it with an error, so the
    // second button never runs, while the command with parameter one still writes "command".
    form.element({.Typ = 'S', .x2 = 50, .y2 = 20, .Pen = 1});
    const int second = form.regionCount();
    form.element({.Typ = 'S', .y1 = 30, .x2 = 50, .y2 = 50, .Pen = 1});
    eventCommand(second, 0, "varxch_player.exe note " + log + " second");
    eventCommand(-2, 1, "varxch_player.exe note " + log + " command", 1);

    host::RunAutoCalls();

    EXPECT_EQ(file(log), "command\n");
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Insufficient memory available!"});
}

} // namespace
