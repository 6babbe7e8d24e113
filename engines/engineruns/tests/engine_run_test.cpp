// The engine programs run as processes on a real exchange table, their dialogs answered by a script.
#include "engines/common/solutions/solution_file.h"
#include "platform/process/exchange_wait.h"
#include "platform/process/folder_lock.h"
#include "platform/testing/exchange_table.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/testing/scripted_run.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/shared_table.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

using platform::testing::fillTable;
using platform::testing::slot;
using Var = platform::testing::TableVar;

// The variables of a drive that passes the input check; `run` names the flag run and how many slots follow.
std::vector<Var> validDrive(const char* run, int followingFlags) {
    std::vector<Var> vars{{"P", 10},        {"n1", 1450},    {"i", 2},   {"c2", 1.2},
                          {"laufz", 25000}, {"STATU", 0, 0}, {"dw1", 99}};
    vars.push_back({run, 1});
    for (int k = 0; k < followingFlags; ++k)
        vars.push_back({"f" + std::to_string(k), 0});
    return vars;
}

struct Engine {
    const char* program;      // the real program
    const char* scripted;     // the engine argument of engine_scripted
    const char* resultsTable; // the stand-in's name
    const char* protocolViewer;
    const char* pulleysOption; // the variable of "standard pulleys only"
    std::vector<Var> drive;
};

const Engine kVBelt{"vbeltcalc", "vbelt", "vbtable", "anzeig", "stdSc", validDrive("RTG1", 3)};
const Engine kRibbed{"ribbedcalc", "ribbed", "ribbedresults", "anzeig", "stdSc", validDrive("RTG1", 4)};
const Engine kTiming{"timingcalc", "timing", "tbtable", "protokol", "ssjn", validDrive("riemt", 35)};

// Who starts the engine: the form's button, or an assistant that wrote its values into the exchange first.
enum class Starter { Form, Assistant };

class EngineRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "engine_runs_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "data"))
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".dlg")
                fs::copy_file(entry.path(), dir / entry.path().filename());
        fs::create_directories(dir / "RESULTAT");
        fs::create_directories(dir / "FORMULAR");
    }

    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // Copies a program into the program directory once (a copy may still be running from an earlier case).
    void install(const fs::path& from, const std::string& name) const {
        if (!fs::exists(dir / name))
            fs::copy_file(from, dir / name);
    }
    void installEngine(const char* program) const { install(fs::path(SUITE_BUILD_DIR) / program, program); }
    void installScripted() const { install(fs::path(SUITE_TEST_BIN_DIR) / "engine_scripted", "engine_scripted"); }
    void installPeers(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            install(fs::path(SUITE_TEST_BIN_DIR) / "engine_peer", name);
    }

    // The delivered price files and timing catalogue; the catalogue's data source lasts as long as the result.
    std::unique_ptr<platform::testing::SqliteDataSource> installDeliveredData() const {
        fs::copy(fs::path(SUITE_SOURCE_DIR) / "data/PREIS", dir / "PREIS", fs::copy_options::recursive);
        auto catalogue = std::make_unique<platform::testing::SqliteDataSource>("ZERVOLAN_ZAHNRIEMEN32");
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue->databaseFile(),
                      fs::copy_options::overwrite_existing);
        return catalogue;
    }

    platform::ChainRun run(const std::string& commandLine, const std::string& script = "",
                           Starter starter = Starter::Form) const {
        std::vector<std::string> extra;
        if (starter == Starter::Assistant)
            extra.push_back("SUITE_ASSISTANT_RUN=1");
        return platform::testing::ScriptedChild(dir.path())
            .runChain((dir / commandLine).string(), script, [] { return KALDOR_DLL6_Working(); }, extra);
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // started.log once it holds `line` (the programs started outside the chain may write it late).
    std::string startedHolding(const std::string& line) const {
        for (int i = 0; i < 500; ++i) {
            if (file("started.log").find(line + "\n") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return file("started.log");
    }
    // A file once it holds `text` (a program may write it after it ended the exchange).
    std::string fileHolding(const std::string& name, const std::string& text) const {
        for (int i = 0; i < 500 && file(name).find(text) == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return file(name);
    }
    static bool holdsLine(const std::string& text, const std::string& line) {
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }

    platform::testing::TempDir dir;
};

TEST_F(EngineRun, InputFaultsAreWrittenToErrorFileShownAndEndTheExchange) {
    struct Case {
        const Engine* engine;
        Starter starter;
    };
    for (const Case& c :
         {Case{&kVBelt, Starter::Form}, Case{&kRibbed, Starter::Form}, Case{&kTiming, Starter::Form},
          Case{&kVBelt, Starter::Assistant}, Case{&kRibbed, Starter::Assistant}, Case{&kTiming, Starter::Assistant}}) {
        SCOPED_TRACE(std::string(c.engine->program) + (c.starter == Starter::Assistant ? " by an assistant" : ""));
        // The engine shows no window of its own here and makes no window system: a platform that does not
        // exist would end it before it released the exchange.
        const platform::testing::ScopedEnvironmentVariable noWindows("QT_QPA_PLATFORM", "no-such-platform");
        fs::remove(dir / "started.log");
        fs::remove(dir / "error.txt");
        installEngine(c.engine->program);
        installPeers({"anzeig"});
        std::vector<Var> drive = c.engine->drive;
        drive.erase(drive.begin()); // no power
        fillTable(drive, 40);

        const platform::ChainRun result = run(c.engine->program, "", c.starter);

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_TRUE(holdsLine(startedHolding("anzeig error.txt"), "anzeig error.txt"));
        const std::string errors = file("error.txt");
        EXPECT_NE(errors.find("\r\n\r\n\t"), std::string::npos) << errors; // heading, empty line, a fault
        EXPECT_FALSE(fs::exists(dir / "riemen.log"));
        if (c.starter == Starter::Assistant) {
            // The assistant's refused values are not taken: the form keeps its own and the drive designed from them.
            EXPECT_FALSE(KALDOR_Get_DLL6_Benutzt());
        } else {
            // The form's own inputs were refused: no drive of earlier inputs stays as theirs.
            EXPECT_TRUE(KALDOR_Get_DLL6_Benutzt());
            EXPECT_EQ(slot("dw1").Status, 0);
            EXPECT_EQ(slot("dw1").Wert, 0.0);
        }
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(EngineRun, TimingInputFaultsInUpdateModeShowNoViewer) {
    installEngine(kTiming.program);
    installPeers({"anzeig"});
    fillTable({{"P", 10}}, 40);

    const platform::ChainRun result = run(std::string(kTiming.program) + " Update");

    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_TRUE(fs::exists(dir / "error.txt"));
    EXPECT_FALSE(fs::exists(dir / "started.log"));
}

// The box names the file with its full path and why, in the run's language, under the suite's caption.
TEST_F(EngineRun, MissingMessageFileIsReportedAndEndsTheExchange) {
    struct Case {
        const Engine* engine;
        int language;
        const char* messageFile;
        std::string box;
    };
    const auto path = [&](const char* messageFile) { return (dir / messageFile).string(); };
    for (const Case& c :
         {Case{&kVBelt, 36, "fr_messk.txt",
               "Le fichier des messages " + path("fr_messk.txt") +
                   " ne peut pas \xC3\xAAtre lu : le fichier n'existe pas"},
          Case{&kVBelt, 7, "en_messk.txt",
               "The message file " + path("en_messk.txt") + " cannot be read: the file does not exist"},
          Case{&kRibbed, 112, "sw_messr.txt",
               "Meddelandefilen " + path("sw_messr.txt") + " kan inte l\xC3\xA4sas: filen finns inte"},
          Case{&kTiming, 7, "messzahn.txt",
               "The message file " + path("messzahn.txt") + " cannot be read: the file does not exist"}}) {
        SCOPED_TRACE(c.messageFile);
        installEngine(c.engine->program);
        fs::rename(dir / c.messageFile, dir / "moved.txt");
        fs::remove(dir / "ui.log");
        fillTable(c.engine->drive, c.language);

        const platform::ChainRun result = run(c.engine->program, "messagebox ok\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_NE(file("ui.log").find("messagebox ZERVOLAN | " + c.box + " -> "), std::string::npos) << file("ui.log");
        fs::rename(dir / "moved.txt", dir / c.messageFile);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(EngineRun, MissingOrMalformedTemplateFileIsReportedAndEndsTheExchange) {
    struct Case {
        const Engine* engine;
        const char* templates; // nullptr: no template file
        const char* report;
    };
    for (const Case& c : {Case{&kVBelt, nullptr, "vbeltcalc.dlg: cannot read the dialog templates"},
                          Case{&kRibbed, "dialog WARTEN 10 10\n  wrong 1 0 0 1 1\nend\n",
                               "ribbedcalc.dlg, line 2: unknown control kind \"wrong\""},
                          Case{&kTiming, "dialog WARTEN 10 10\n", "timingcalc.dlg, line 1: the dialog WARTEN"}}) {
        SCOPED_TRACE(c.engine->program);
        installEngine(c.engine->program);
        const std::string templateFile = std::string(c.engine->program) + ".dlg";
        fs::remove(dir / templateFile);
        if (c.templates)
            dir.write(templateFile, c.templates);
        fs::remove(dir / "ui.log");
        fillTable(c.engine->drive, 40);

        const platform::ChainRun result = run(c.engine->program, "messagebox ok\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_NE(file("ui.log").find("messagebox Dialog templates | " + (dir / c.report).string()), std::string::npos)
            << file("ui.log");
        KALDOR_DLL6_Intern_DelVar();
    }
}

// Started without a form, an engine ends at once: the earlier run's files stay, no error file, no viewer.
TEST_F(EngineRun, EngineStartedWithoutFormVariablesEndsAtOnce) {
    struct Case {
        const Engine* engine;
        const char* earlierFile;
    };
    for (const Case& c : {Case{&kVBelt, "riemen.log"}, Case{&kRibbed, "riemen.log"}, Case{&kTiming, "zahn.log"}}) {
        SCOPED_TRACE(c.engine->program);
        fs::remove(dir / "started.log");
        installEngine(c.engine->program);
        installPeers({c.engine->protocolViewer});
        dir.write(c.earlierFile, "earlier run");
        fillTable({}, 40);

        const platform::ChainRun result = run(c.engine->program);

        EXPECT_EQ(result.end, platform::ChainEnd::chainDied);
        EXPECT_EQ(file(c.earlierFile), "earlier run");
        EXPECT_FALSE(fs::exists(dir / "error.txt"));
        EXPECT_FALSE(fs::exists(dir / "started.log"));
        KALDOR_DLL6_Intern_DelVar();
    }
}

class ScriptedEngineRun : public EngineRun {
protected:
    void SetUp() override {
        EngineRun::SetUp();
        installScripted();
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue->databaseFile(),
                      fs::copy_options::overwrite_existing);
    }
    // The timing engine opens its catalogue once for its passes, and reads it once to see that it can.
    std::optional<platform::testing::SqliteDataSource> catalogue{std::in_place, "ZERVOLAN_ZAHNRIEMEN32"};
};

TEST_F(ScriptedEngineRun, NoSolutionThenOptionSwitchedOffFindsDriveAndStartsResultsTable) {
    struct Case {
        const Engine* engine;
        int language;
        const char* dialog;
    };
    for (const Case& c : {Case{&kVBelt, 40, "DIALOG_NEW_CALC"}, Case{&kRibbed, 30, "DIALOG_E_NEW_CALC"},
                          Case{&kTiming, 112, "DIALOG_SW_NEW_CALC"}}) {
        SCOPED_TRACE(c.engine->program);
        fs::remove(dir / "started.log");
        fs::remove(dir / "ui.log");
        installPeers({c.engine->resultsTable});
        std::vector<Var> drive = c.engine->drive;
        drive.push_back({c.engine->pulleysOption, 1});
        fillTable(drive, c.language);

        const platform::ChainRun result = run(std::string("engine_scripted ") + c.engine->scripted,
                                              std::string("dialog ") + c.dialog + "\ncheck 1112 0\nclick 1\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_TRUE(holdsLine(file("started.log"), c.engine->resultsTable)) << file("started.log");
        EXPECT_NE(file("ui.log").find(std::string("dialog ") + c.dialog), std::string::npos);
        EXPECT_EQ(file("riemen.log").find("pass standard pulleys 0"), 0u) << file("riemen.log");
        EXPECT_EQ(slot(c.engine->pulleysOption).Status, 2);
        EXPECT_EQ(slot(c.engine->pulleysOption).Wert, 0.0);
        // No engine marks the form designed: only a results table that transfers a chosen drive does.
        EXPECT_EQ(slot("STATU").Wert, 0.0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(ScriptedEngineRun, CancelledNoSolutionClearsResultsAfterShowingTheProtocol) {
    for (const Engine* engine : {&kVBelt, &kRibbed, &kTiming}) {
        SCOPED_TRACE(engine->program);
        fs::remove(dir / "started.log");
        installPeers({engine->resultsTable, engine->protocolViewer});
        std::vector<Var> drive = engine->drive;
        drive.push_back({engine->pulleysOption, 1});
        fillTable(drive, 40);

        const platform::ChainRun result =
            run(std::string("engine_scripted ") + engine->scripted, "dialog DIALOG_NEW_CALC\nclick 1115\nclick 2\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        const std::string viewer = std::string(engine->protocolViewer) + " riemen.log";
        const std::string started = startedHolding(viewer);
        EXPECT_TRUE(holdsLine(started, viewer)) << started;
        EXPECT_EQ(started.find(engine->resultsTable), std::string::npos) << started;
        EXPECT_NE(file("riemen.log").find("pass standard pulleys 1"), std::string::npos);
        EXPECT_EQ(slot("dw1").Status, 0);
        EXPECT_EQ(slot("STATU").Wert, 0.0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(ScriptedEngineRun, NoSolutionAgainAfterANewCalculationShowsTheDialogAgain) {
    // The second no-solution dialog opens right after the first one and the wait dialog closed.
    for (const Engine* engine : {&kVBelt, &kRibbed, &kTiming}) {
        SCOPED_TRACE(engine->program);
        fs::remove(dir / "ui.log");
        installPeers({engine->resultsTable});
        std::vector<Var> drive = engine->drive;
        drive.push_back({engine->pulleysOption, 1});
        fillTable(drive, 40);

        const platform::ChainRun result = run(std::string("engine_scripted ") + engine->scripted,
                                              "dialog DIALOG_NEW_CALC\nclick 1\ndialog DIALOG_NEW_CALC\nclick 2\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        const std::string log = file("ui.log");
        EXPECT_NE(log.find("dialog DIALOG_NEW_CALC"), log.rfind("dialog DIALOG_NEW_CALC")) << log;
        EXPECT_EQ(slot("STATU").Wert, 0.0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(ScriptedEngineRun, UpdateModeStartsResultsTableWithUpdate) {
    struct Case {
        const Engine* engine;
        int standardPulleysOnly; // 1: the pass finds nothing
    };
    for (const Case& c : {Case{&kVBelt, 0}, Case{&kRibbed, 0}, Case{&kTiming, 1}}) {
        SCOPED_TRACE(c.engine->program);
        fs::remove(dir / "started.log");
        fs::remove(dir / "ui.log");
        installPeers({c.engine->resultsTable});
        std::vector<Var> drive = c.engine->drive;
        drive.push_back({c.engine->pulleysOption, static_cast<double>(c.standardPulleysOnly)});
        fillTable(drive, 40);

        const platform::ChainRun result = run(std::string("engine_scripted ") + c.engine->scripted + " 1");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_TRUE(holdsLine(file("started.log"), std::string(c.engine->resultsTable) + " Update"))
            << file("started.log");
        EXPECT_EQ(file("ui.log").find("NEW_CALC"), std::string::npos) << file("ui.log");
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(ScriptedEngineRun, ResultsTableThatCannotStartIsReportedAndTheExchangeEnded) {
    struct Case {
        const Engine* engine;
        const char* expected; // in the message box line of the log
    };
    for (const Case& c : {Case{&kVBelt, "Fehler | Error: vbtable.exe Update not found or not enough memory! -> "},
                          Case{&kRibbed, "Error CreateProcess | Error = "},
                          Case{&kTiming, "| Fehler bei Start von Programm tbtable.exe -> "}}) {
        SCOPED_TRACE(c.engine->program);
        fs::remove(dir / "ui.log");
        std::vector<Var> drive = c.engine->drive;
        drive.push_back({c.engine->pulleysOption, 0});
        fillTable(drive, 40);

        const platform::ChainRun result =
            run(std::string("engine_scripted ") + c.engine->scripted + " Update", "messagebox ok\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_NE(fileHolding("ui.log", c.expected).find(c.expected), std::string::npos) << file("ui.log");
        // No drive was chosen: the form is not marked designed.
        EXPECT_EQ(slot("STATU").Wert, 0.0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(ScriptedEngineRun, EscapeInTheTimingWaitDialogStartsResultsTableWithoutSolutions) {
    installPeers({kTiming.resultsTable});
    fillTable(kTiming.drive, 40);

    const platform::ChainRun result = run("engine_scripted timing", "dialog WARTEN\nescape\n");

    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_TRUE(holdsLine(file("started.log"), "tbtable")) << file("started.log");
    EXPECT_EQ(file("ui.log").find("NEW_CALC"), std::string::npos) << file("ui.log");
    EXPECT_EQ(file("RESULTAT/RESZAHN.DAT"), "");
}

TEST_F(ScriptedEngineRun, TimingCatalogueThatCannotOpenIsReportedAndTheExchangeEnded) {
    catalogue.reset();
    installPeers({kTiming.resultsTable});
    fillTable(kTiming.drive, 40);

    const platform::ChainRun result = run("engine_scripted timing", "messagebox ok\nmessagebox ok\nmessagebox ok\n");

    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("Kann DatenBank ZERVOLAN_ZAHNRIEMEN32 nicht \xC3\xB6"
                       "ffnen!"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("| Open_Abfangen -> "), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir / "started.log"));
}

// An ordinary drive as a form hands it to every engine, and its V-belt variant (SPZ to SPC allowed).
std::vector<Var> ordinaryDrive() {
    return {{"P", 4}, {"n1", 1450}, {"i", 2}, {"c2", 1.4}, {"laufz", 25000}, {"STATU", 0, 0}, {"dw1", 0, 0}};
}

std::vector<Var> ordinaryVBeltDrive() {
    std::vector<Var> vbelt = ordinaryDrive();
    for (Var v : {Var{"c2min", 1}, Var{"c2max", 3}, Var{"n2max", 760}, Var{"n2min", 690}, Var{"stdSc", 1},
                  Var{"StdLa", 1}, Var{"RTG1", 1}})
        vbelt.push_back(v);
    for (int k = 1; k < 4; ++k)
        vbelt.push_back({"SK" + std::to_string(k), 1}); // SPA, SPB, SPC after SPZ
    return vbelt;
}

// An ordinary drive for each engine, with the solutions file its engine writes.
struct DeliveredCase {
    const Engine* engine;
    std::vector<Var> drive;
    const char* solutionsFile;
};

std::vector<DeliveredCase> deliveredCases() {
    const std::vector<Var> common = ordinaryDrive();
    std::vector<Var> ribbed = common;
    for (Var v : {Var{"c2min", 1}, Var{"c2max", 3}, Var{"stdSc", 1}, Var{"StdLa", 1}, Var{"RTG1", 1}})
        ribbed.push_back(v);
    for (int k = 1; k < 5; ++k)
        ribbed.push_back({"PR" + std::to_string(k), 1});
    std::vector<Var> timing = common;
    for (Var v : {Var{"Tc2pl", 1.5}, Var{"Tc2mi", 0.2}, Var{"iplus", 3}, Var{"imin", 3}, Var{"ssjn", 1},
                  Var{"lrsjn", 1}, Var{"riemt", 0}})
        timing.push_back(v);
    for (int k = 1; k < 36; ++k) // the profile slots of the delivered golden run: 1, 13, 22, 27
        timing.push_back({"R" + std::to_string(k), (k == 1 || k == 13 || k == 22 || k == 27) ? 1.0 : 0.0});
    return {{&kVBelt, ordinaryVBeltDrive(), "RESULTAT/RESKEIL.DAT"},
            {&kRibbed, ribbed, "RESULTAT/RESRIPP.DAT"},
            {&kTiming, timing, "RESULTAT/RESZAHN.DAT"}};
}

// The real engines with their real design search on the delivered price files and catalogue: each writes
// solutions for an ordinary drive and hands the exchange to its results table.
TEST_F(EngineRun, DeliveredCatalogueGivesSolutionsAndStartsTheResultsTable) {
    const auto catalogue = installDeliveredData();

    for (const DeliveredCase& c : deliveredCases()) {
        SCOPED_TRACE(c.engine->program);
        fs::remove(dir / "started.log");
        fs::remove(dir / "ui.log");
        installEngine(c.engine->program);
        installPeers({c.engine->resultsTable, c.engine->protocolViewer});
        fillTable(c.drive, 40);

        const platform::ChainRun result = run(c.engine->program);

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_TRUE(holdsLine(file("started.log"), c.engine->resultsTable)) << file("riemen.log");
        const std::string solutions = file(c.solutionsFile);
        EXPECT_GE(std::count(solutions.begin(), solutions.end(), '\n'), 3) << file("riemen.log");
        EXPECT_EQ(solutions.find("nan"), std::string::npos);
        EXPECT_EQ(solutions.find("inf"), std::string::npos);
        EXPECT_EQ(file("ui.log").find("failure"), std::string::npos) << file("ui.log");
        KALDOR_DLL6_Intern_DelVar();
    }
}

// A range typed after the assistant set the centre distance outside it: the real engines design within the range,
// with every solution's centre distance inside it, instead of finding none, and write the centre distance they
// started from (the middle of the range) into the form's `a`; one inside the range stays as the form gave it. A
// range the wrong way round is an input fault that names both ends, and the form keeps its centre distance.
TEST_F(EngineRun, CentreDistanceOutsideItsRangeIsDesignedFromTheMiddleAndShown) {
    const auto catalogue = installDeliveredData();
    const struct {
        double a, amin, amax;
        double shownA;         // the form's `a` after the run
        const char* fault;     // the fault of error.txt; nullptr: the run designs
    } cases[] = {
        {375, 600, 800, 700, nullptr},  // below the range
        {650, 600, 800, 650, nullptr},  // inside it
        {900, 600, 800, 700, nullptr},  // above it
        {500, 600, 400, 500, "\tShortest centre distance above the longest: 600 > 400\r\n"},
    };
    for (const DeliveredCase& c : deliveredCases()) {
        if (c.engine == &kTiming) // its range is a tolerance around its centre distance
            continue;
        for (const auto& range : cases) {
            SCOPED_TRACE(std::string(c.engine->program) + " a " + std::to_string(range.a) + " in " +
                         std::to_string(range.amin) + ".." + std::to_string(range.amax));
            fs::remove(dir / "started.log");
            fs::remove(dir / "error.txt");
            fs::remove(dir / c.solutionsFile);
            installEngine(c.engine->program);
            installPeers({c.engine->resultsTable, c.engine->protocolViewer, "anzeig"});
            std::vector<Var> drive = c.drive;
            for (Var v : {Var{"a", range.a}, Var{"amin", range.amin}, Var{"amax", range.amax}})
                drive.push_back(v);
            fillTable(drive, 30);

            const platform::ChainRun result = run(c.engine->program);

            ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
            EXPECT_EQ(slot("a").Wert, range.shownA);
            EXPECT_EQ(slot("a").Status, 2);
            if (range.fault) {
                EXPECT_TRUE(holdsLine(startedHolding("anzeig error.txt"), "anzeig error.txt"));
                EXPECT_NE(file("error.txt").find(range.fault), std::string::npos) << file("error.txt");
                EXPECT_FALSE(fs::exists(dir / c.solutionsFile));
                KALDOR_DLL6_Intern_DelVar();
                continue;
            }
            EXPECT_TRUE(holdsLine(file("started.log"), c.engine->resultsTable)) << file("ui.log");
            std::vector<double> centreDistances;
            const fs::path solutions = dir / c.solutionsFile;
            if (c.engine == &kRibbed) {
                if (auto read = engines::readRibbedSolutions(solutions))
                    for (const engines::RibbedSolution& s : read.value())
                        centreDistances.push_back(s.anom);
            } else if (auto read = engines::readVBeltSolutions(solutions)) {
                for (const engines::VBeltSolution& s : read.value())
                    centreDistances.push_back(s.anom);
            }
            EXPECT_FALSE(centreDistances.empty()) << file("riemen.log");
            for (double a : centreDistances) {
                EXPECT_GE(a, range.amin);
                EXPECT_LE(a, range.amax);
            }
            KALDOR_DLL6_Intern_DelVar();
        }
    }
}

// The V-belt and ribbed-belt engines on an ordinary drive end in their real results tables, whose dialog lists
// the engine's solutions in every language and sorts them; OK on a line leaves that drive in the form's variables
// (its figure, order texts and header font), and update mode transfers the same drive again without a window.
TEST_F(EngineRun, VBeltAndRibbedEnginesEndInTheRealResultsTable) {
    std::vector<Var> vbelt = ordinaryVBeltDrive();
    for (const char* name : {"zgew", "rtext", "s1tex", "typme", "prb", "pgb", "atext"})
        vbelt.push_back({name, 0, 0});
    vbelt.push_back({"preis", 1});
    std::vector<Var> ribbed = ordinaryDrive();
    for (Var v : {Var{"c2min", 1}, Var{"c2max", 3}, Var{"stdSc", 1}, Var{"StdLa", 1}, Var{"RTG1", 1}, Var{"preis", 1}})
        ribbed.push_back(v);
    for (int k = 1; k < 5; ++k)
        ribbed.push_back({"PR" + std::to_string(k), 1});
    for (const char* name : {"zgew", "lwst", "rtext", "s1tex", "typme", "pgb", "atext"})
        ribbed.push_back({name, 0, 0});
    struct Road {
        const Engine* engine;
        std::vector<Var> drive;
        std::vector<std::pair<int, const char*>> dialogs; // the results dialog of each language
        const char* figure;                               // a figure of the chosen drive
        const char* typePrefix;                           // how the chosen type begins (nullptr: not checked)
        const char* headerFont;                           // how the header file for the form begins
        std::string update;                               // the run of update mode
    };
    const Road roads[] = {
        {&kVBelt, vbelt,
         {{40, "ANZEIG_MELDUNG"}, {30, "USA_ANZEIG_MELDUNG"}, {36, "FR_ANZEIG_MELDUNG"}, {109, "ES_ANZEIG_MELDUNG"},
          {112, "SE_ANZEIG_MELDUNG"}},
         "dw1", nullptr, "{-11, 0, 0, 0, 400", std::string(kVBelt.resultsTable) + " Update"},
        {&kRibbed, ribbed,
         {{40, "ANZEIG_MELDUNG"}, {30, "EN_ANZEIG_MELDUNG"}, {36, "FR_ANZEIG_MELDUNG"}, {109, "ES_ANZEIG_MELDUNG"},
          {112, "SW_ANZEIG_MELDUNG"}},
         "lwst", "LUMOKRIK", "{-11, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 34, Arial, 1}",
         std::string(kRibbed.program) + " Update"},
    };
    fs::copy(fs::path(SUITE_SOURCE_DIR) / "data/PREIS", dir / "PREIS", fs::copy_options::recursive);
    for (const Road& road : roads) {
        installEngine(road.engine->program);
        install(fs::path(SUITE_BUILD_DIR) / road.engine->resultsTable, road.engine->resultsTable);
        installPeers({road.engine->protocolViewer});
        for (const auto& [language, dialog] : road.dialogs) {
            SCOPED_TRACE(std::string(road.engine->program) + " " + std::to_string(language));
            fs::remove(dir / "ui.log");
            fs::remove(dir / "FORMULAR" / "vorspann.txt");
            fillTable(road.drive, language);

            const platform::ChainRun result =
                run(road.engine->program, std::string("dialog ") + dialog + "\nclick 1104\nselect 1000 1\nclick 1\n");

            ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
            EXPECT_TRUE(holdsLine(file("ui.log"), std::string("dialog ") + dialog)) << file("ui.log");
            const std::string listed = file("FORMULAR/ERGEBNIS.TXT");
            EXPECT_NE(listed.find("\r\n 1) "), std::string::npos) << listed;
            EXPECT_EQ(listed.find('~'), std::string::npos) << listed;
            // the second line of the sorted list is in the form: its number, its figure, its order texts
            std::vector<int> numbers; // solution numbers in list order
            std::istringstream lines(listed);
            for (std::string line; std::getline(lines, line);)
                if (line.size() > 3 && line[2] == ')')
                    numbers.push_back(std::stoi(line.substr(0, 2)));
            ASSERT_GE(numbers.size(), 2u) << listed;
            EXPECT_EQ(slot("zgew").Status, 2);
            EXPECT_EQ(slot("zgew").Wert, numbers[1] - 1) << listed;
            EXPECT_EQ(slot(road.figure).Status, 2);
            EXPECT_GT(slot(road.figure).Wert, 0);
            const std::string rtext = slot("rtext").Text;
            EXPECT_EQ(rtext.rfind("- ", 0), 0u) << rtext;
            EXPECT_NE(std::string(slot("s1tex").Text), "");
            if (road.typePrefix) {
                EXPECT_EQ(std::string(slot("typme").Text).rfind(road.typePrefix, 0), 0u) << slot("typme").Text;
            }
            EXPECT_NE(std::string(slot("atext").Text), "");
            EXPECT_NE(std::string(slot("pgb").Text), "");
            EXPECT_EQ(file("FORMULAR/vorspann.txt").rfind(road.headerFont, 0), 0u) << file("FORMULAR/vorspann.txt");

            // update mode: the form hands the kept choice over again; the same drive comes back without a window
            const double figure = slot(road.figure).Wert;
            std::vector<Var> again = road.drive;
            for (Var& v : again)
                if (v.name == "zgew")
                    v = {"zgew", slot("zgew").Wert};
            KALDOR_DLL6_Intern_DelVar();
            fillTable(again, language);
            fs::remove(dir / "ui.log");
            ASSERT_EQ(run(road.update).end, platform::ChainEnd::released);
            EXPECT_EQ(file("ui.log").find("ANZEIG_MELDUNG"), std::string::npos) << file("ui.log");
            EXPECT_EQ(slot(road.figure).Status, 2);
            EXPECT_EQ(slot(road.figure).Wert, figure);
            EXPECT_EQ(std::string(slot("rtext").Text), rtext);
            KALDOR_DLL6_Intern_DelVar();
        }
    }
}

// The timing-belt engine on an ordinary drive ends in the real results table: its dialog lists the engine's
// solutions in every language, sorts them by speed and transfers the chosen one; update mode transfers it again.
TEST_F(EngineRun, TimingEngineEndsInTheRealResultsTable) {
    const auto catalogue = installDeliveredData();
    installEngine(kTiming.program);
    install(fs::path(SUITE_BUILD_DIR) / "tbtable", "tbtable");
    installPeers({kTiming.protocolViewer});
    std::vector<Var> timing = ordinaryDrive();
    for (Var v : {Var{"Tc2pl", 1.5}, Var{"Tc2mi", 0.2}, Var{"iplus", 3}, Var{"imin", 3}, Var{"ssjn", 1},
                  Var{"lrsjn", 1}, Var{"riemt", 0}})
        timing.push_back(v);
    for (int k = 1; k < 36; ++k)
        timing.push_back({"R" + std::to_string(k), (k == 1 || k == 13 || k == 22 || k == 27) ? 1.0 : 0.0});
    for (const char* name : {"zgew", "lwst", "v"})
        timing.push_back({name, 0, 0});
    const struct {
        int language;
        const char* dialog;
    } cases[] = {{40, "ANZEIG_MELDUNG"},
                 {30, "EN_ANZEIG_MELDUNG"},
                 {36, "FR_ANZEIG_MELDUNG"},
                 {109, "ES_ANZEIG_MELDUNG"},
                 {112, "SW_ANZEIG_MELDUNG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fs::remove(dir / "ui.log");
        fillTable(timing, c.language);

        const platform::ChainRun result =
            run(kTiming.program, std::string("dialog ") + c.dialog + "\nclick 1128\nclick 1\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_TRUE(holdsLine(file("ui.log"), std::string("dialog ") + c.dialog)) << file("ui.log");
        const std::string listed = file("FORMULAR/ERGEBNIS.TXT");
        EXPECT_NE(listed.find("\r\n 1 "), std::string::npos) << listed;
        EXPECT_EQ(listed.find('~'), std::string::npos) << listed;
        // The slowest solution, the first line after the sort, is transferred.
        EXPECT_EQ(slot("STATU").Wert, 1);
        EXPECT_GT(slot("lwst").Wert, 0);
        const double speed = slot("v").Wert, chosen = slot("zgew").Wert;
        EXPECT_GT(speed, 0);

        // Update mode transfers the kept choice again, without a window.
        std::vector<Var> again = timing;
        for (Var& v : again)
            if (v.name == "zgew")
                v = {"zgew", chosen};
        KALDOR_DLL6_Intern_DelVar();
        fillTable(again, c.language);
        fs::remove(dir / "ui.log");
        ASSERT_EQ(run(kTiming.program + std::string(" Update")).end, platform::ChainEnd::released);
        EXPECT_EQ(slot("STATU").Wert, 1);
        EXPECT_EQ(slot("v").Wert, speed);
        EXPECT_EQ(slot("zgew").Wert, chosen);
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace

// A solutions file that cannot be written (here a folder stands at its name) is reported as what it is, naming
// the file and the reason; the run ends as an engine's error ends, without a results table and
// without a no-solution question.
TEST_F(EngineRun, SolutionsFileThatCannotBeWrittenIsReportedAndTheExchangeEnded) {
    const auto catalogue = installDeliveredData();
    for (const DeliveredCase& c : deliveredCases()) {
        SCOPED_TRACE(c.engine->program);
        fs::remove(dir / "started.log");
        fs::remove(dir / "ui.log");
        fs::remove_all(dir / c.solutionsFile);
        fs::create_directories(dir / c.solutionsFile);
        installEngine(c.engine->program);
        installPeers({c.engine->resultsTable, c.engine->protocolViewer});
        fillTable(c.drive, 30);

        const platform::ChainRun result = run(c.engine->program, "messagebox ok\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        const std::string log = file("ui.log");
        const std::string report =
            "The solutions file " + (dir / c.solutionsFile).string() + " cannot be written: Is a directory";
        EXPECT_NE(log.find("| " + report + " -> ok"), std::string::npos) << log;
        EXPECT_EQ(log.find("NEW_CALC"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(dir / "started.log")) << file("started.log");
        EXPECT_NE(file("riemen.log").find(report), std::string::npos);
        EXPECT_EQ(file("riemen.log").find("No solution found"), std::string::npos);
        fs::remove_all(dir / c.solutionsFile);
        KALDOR_DLL6_Intern_DelVar();
    }
}

// A damaged catalogue database (random bytes, or cut to a third) is reported as a catalogue that cannot be read,
// with its data source and file, in the program's language; no search runs on it.
TEST_F(EngineRun, DamagedTimingCatalogueIsReportedInTheProgramsLanguage) {
    fs::copy(fs::path(SUITE_SOURCE_DIR) / "data/PREIS", dir / "PREIS", fs::copy_options::recursive);
    platform::testing::SqliteDataSource catalogue("ZERVOLAN_ZAHNRIEMEN32");
    const std::string delivered = [] {
        std::ifstream in(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }();
    const std::string noise = platform::testing::noiseBytes(delivered.size());
    struct Case {
        const char* damage;
        std::string bytes;
        int language;
        const char* report;
    };
    const Case cases[] = {{"random bytes", noise, 30, "The catalogue ZERVOLAN_ZAHNRIEMEN32 ("},
                          {"cut to a third", delivered.substr(0, delivered.size() / 3), 30,
                           "The catalogue ZERVOLAN_ZAHNRIEMEN32 ("},
                          {"cut to a third", delivered.substr(0, delivered.size() / 3), 40,
                           "Der Katalog ZERVOLAN_ZAHNRIEMEN32 ("}};
    installEngine(kTiming.program);
    installPeers({kTiming.resultsTable, kTiming.protocolViewer});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.damage) + " " + std::to_string(c.language));
        std::ofstream(catalogue.databaseFile(), std::ios::binary | std::ios::trunc) << c.bytes;
        fs::remove(dir / "started.log");
        fs::remove(dir / "ui.log");
        fillTable(deliveredCases()[2].drive, c.language);

        const platform::ChainRun result = run(kTiming.program, "messagebox ok\n");

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        const std::string log = file("ui.log");
        const std::string named = std::string(c.report) + catalogue.databaseFile().string() + ")";
        EXPECT_NE(log.find(named), std::string::npos) << log;
        EXPECT_NE(log.find("messagebox ZERVOLAN | " + std::string(c.report)), std::string::npos) << log;
        EXPECT_EQ(log.find("Keine Scheibenwerte"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(dir / "started.log")) << file("started.log");
        KALDOR_DLL6_Intern_DelVar();
    }
}

// Two hosts on one suite directory, each with its own exchange table, start the V-belt road (the real engine and
// the real results table). The result folder is held while both start, so that they meet: one road waits in
// the wait dialog until the other's results table has handed back, and each form gets the drive of its own
// power, the drive it gets when it runs alone.
class TwoRoads : public EngineRun {
protected:
    void SetUp() override {
        EngineRun::SetUp();
        fs::copy(fs::path(SUITE_SOURCE_DIR) / "data/PREIS", dir / "PREIS", fs::copy_options::recursive);
        installEngine(kVBelt.program);
        install(fs::path(SUITE_BUILD_DIR) / "vbtable", "vbtable");
        installPeers({kVBelt.protocolViewer});
    }

    // The arguments of road_host for the ordinary V-belt drive of `powerKw`.
    QStringList roadArguments(double powerKw) const {
        QStringList arguments{(dir / "vbeltcalc").c_str(), "40"};
        for (const Var& v : ordinaryVBeltDrive()) {
            const double value = v.name == "P" ? powerKw : v.value;
            arguments << QString::fromStdString(v.name + "=" + (v.status == 0 ? "" : std::to_string(value)));
        }
        for (const char* name : {"zgew", "rtext", "s1tex", "atext", "preis"})
            arguments << QString(name) + "=";
        return arguments << "--" << "dw1" << "dw2" << "zgew" << "rtext" << "s1tex" << "P";
    }

    // A road running: the host process, and its scripted child's files (named after the host).
    struct Road {
        std::unique_ptr<QProcess> process;
        platform::testing::ScriptedChild child;
        std::size_t logFrom = 0;
    };

    // Starts a road of the host named `host` with its script.
    Road startRoad(const std::string& host, double powerKw, const std::string& script) const {
        Road road{std::make_unique<QProcess>(), platform::testing::ScriptedChild(dir.path(), host)};
        road.logFrom = road.child.writeScript(script);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each road's host opens a table of its own: one inherited from this process (a test before may have
        // opened it) would make the road a program of this process's exchange, released before it began.
        environment.remove(platform::varxch::kTableEnvVar);
        for (const auto& [name, value] : road.child.variables())
            environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        road.process->setProcessEnvironment(environment);
        road.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        road.process->setWorkingDirectory(dir.path().c_str());
        road.process->start((fs::path(SUITE_TEST_BIN_DIR) / "road_host").c_str(), roadArguments(powerKw));
        EXPECT_TRUE(road.process->waitForStarted(30000));
        return road;
    }

    // What the road's host printed once it ended; a failure its scripted child logged fails the test.
    static std::string finished(Road& road) {
        QProcess& process = *road.process;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return "timed out";
        }
        road.child.checkLog(road.logFrom);
        return process.readAllStandardOutput().toStdString();
    }

    static constexpr const char* kChooseFirst = "dialog ANZEIG_MELDUNG\nselect 1000 0\nclick 1\n";
};

TEST_F(TwoRoads, StartedTogetherEachGetsTheDriveOfItsOwnForm) {
    Road roadAloneA = startRoad("alone-a", 10, kChooseFirst);
    const std::string aloneA = finished(roadAloneA);
    Road roadAloneB = startRoad("alone-b", 40, kChooseFirst);
    const std::string aloneB = finished(roadAloneB);
    ASSERT_EQ(aloneA.rfind("released\n", 0), 0u) << aloneA << roadAloneA.child.log();
    ASSERT_EQ(aloneB.rfind("released\n", 0), 0u) << aloneB << roadAloneB.child.log();
    ASSERT_NE(aloneA, aloneB); // 10 kW and 40 kW give other drives

    // The results tables of the runs alone give the folder up as they end, just after they released the exchange.
    std::optional<platform::FolderLock> held(std::in_place);
    for (int i = 0; i < 500 && held->tryLock(dir / "RESULTAT").value() != platform::FolderLock::Attempt::Taken; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(held->held());
    fs::remove(dir / "riemen.log");
    const std::string solutionsOfTheLastRoad = file("RESULTAT/RESKEIL.DAT");
    auto roadA = startRoad("a", 10, kChooseFirst);
    auto roadB = startRoad("b", 40, kChooseFirst);
    // Both wait: neither has touched the engine's files.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(roadA.process->state(), QProcess::Running);
    EXPECT_EQ(roadB.process->state(), QProcess::Running);
    EXPECT_FALSE(fs::exists(dir / "riemen.log"));
    EXPECT_EQ(file("RESULTAT/RESKEIL.DAT"), solutionsOfTheLastRoad);
    held.reset();

    EXPECT_EQ(finished(roadA), aloneA) << roadA.child.log();
    EXPECT_EQ(finished(roadB), aloneB) << roadB.child.log();
}

TEST_F(TwoRoads, AWaitingRoadCanBeCancelledAndLeavesTheOtherRoadsFiles) {
    dir.write("RESULTAT/RESKEIL.DAT", "the other road's solutions\r\n");
    platform::FolderLock held;
    ASSERT_EQ(held.tryLock(dir / "RESULTAT").value(), platform::FolderLock::Attempt::Taken);

    Road road = startRoad("a", 10, "dialog WARTEN\nescape\n");
    const std::string output = finished(road);

    EXPECT_EQ(output.rfind("released\n", 0), 0u) << output << road.child.log();
    EXPECT_EQ(file("RESULTAT/RESKEIL.DAT"), "the other road's solutions\r\n");
    EXPECT_EQ(road.child.log().find("ANZEIG_MELDUNG"), std::string::npos) << road.child.log();
}
