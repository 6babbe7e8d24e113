// Script files of the scripted driver: their reader and a child process driven through the environment.
#include "platform/ui/scripted_driver.h"

#include "platform/base/text_file.h"
#include "platform/testing/own_process.h"
#include "platform/testing/scripted_run.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/testing/application.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

namespace fs = std::filesystem;

// Each case hands one script text to fromScript; the one valid script must leave its entries
// queued, and each bad one must fail with an error that contains the given fragment.
TEST(ScriptReader, NamesTheWrongLine) {
    struct Case {
        const char* script;
        const char* error; // empty: valid
    };
    const Case cases[] = {
        {"# comment\n\ndialog D_X\n  text 10 hello world\n  click 1\nmessagebox yes\n", ""},
        {"messagebox maybe\n", "line 1"},
        {"click 1\n", "outside a dialog"},
        {"dialog D_X\n  check 10\n", "line 2"},
        {"dialog D_X\n  frobnicate 10\n", "unknown command"},
        {"dialog\n", "template name"},
    };
    for (const Case& c : cases) {
        auto driver = ScriptedDriver::fromScript(c.script);
        // An empty fragment is found by its first byte, so only the first case takes this branch.
        if (*c.error == '\0') {
            EXPECT_TRUE(driver) << c.script << driver.error();
            // The valid script holds one dialog section, D_X with its text and click steps, and
            // one messagebox line, so each count is 1; the comment and the blank line add nothing.
            EXPECT_EQ((*driver)->pendingDialogs(), 1);
            EXPECT_EQ((*driver)->pendingAnswers(), 1);
            (*driver)->allowUnused(); // read, not served
        } else {
            // ASSERT ends the test here, so error() below is read only from a result that failed.
            ASSERT_FALSE(driver) << c.script;
            // Only a fragment is matched, so the wording around it may change without breaking the
            // test.
            EXPECT_NE(driver.error().find(c.error), std::string::npos) << driver.error();
        }
    }
}

// The exit status and log text of one child run; exitCode stays -1 when the child does not finish
// in time.
struct ChildRun {
    int exitCode = -1;
    std::string log;
};

// Writes the script into a fresh temporary directory, starts ui_script_child from the test binary
// directory with the script and log paths in its environment, and returns its exit code and
// whatever it logged.
ChildRun runChild(const std::string& script, const QStringList& arguments = {}) {
    platform::testing::TempDir dir;
    const auto scriptFile = dir.write("script.txt", script);
    const auto logFile = dir / "log.txt";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child open its windows with no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SUITE_UI_SCRIPT", QString::fromStdString(scriptFile.string()));
    env.insert("SUITE_UI_LOG", QString::fromStdString(logFile.string()));
    child.setProcessEnvironment(env);
    child.start(QString(SUITE_TEST_BIN_DIR) + "/ui_script_child", arguments);
    ChildRun run;
    // A child that is still running after 30000 ms gives exitCode -1 and an empty log, so the
    // caller's expectations fail.
    if (!child.waitForFinished(30000))
        return run;
    run.exitCode = child.exitCode();
    // A log file that was never written gives an empty log rather than an error.
    auto log = readFileBytes(logFile);
    run.log = log ? *log : std::string();
    return run;
}

TEST(ChildProcess, AnswersItsBoxesAndDialogsFromTheScriptFile) {
    testing::testApplication();
    // The script answers the Yes/No box with yes and types 42 into control 10 of CHILD_DIALOG
    // before Enter; the test expects that number back as the exit code.
    const ChildRun run = runChild("messagebox yes\ndialog CHILD_DIALOG\n  type 10 42\n  enter\n");
    EXPECT_EQ(run.exitCode, 42);
    // The log names the box and then the dialog, in the order the child met them.
    EXPECT_EQ(run.log, "messagebox uichild | Go on? -> yes\ndialog child_dialog\n");
}

TEST(ChildProcess, UnscriptedDialogsAndErrorsAreReportedAndEndTheRun) {
    testing::testApplication();
    // An empty script leaves the first box unanswered.
    const ChildRun unanswered = runChild("");
    EXPECT_EQ(unanswered.exitCode, 1) << "an unanswered Yes/No box answers No";
    EXPECT_NE(unanswered.log.find("failure unexpected message box"), std::string::npos);

    // With the argument missing, setText on control 11 fails, yet the run goes on: the failure is
    // logged before the dialog line, and the typed 7 still becomes the exit code.
    const ChildRun missing = runChild("messagebox yes\ndialog CHILD_DIALOG\n  type 10 7\n  enter\n", {"missing"});
    EXPECT_EQ(missing.exitCode, 7);
    EXPECT_EQ(missing.log, "messagebox uichild | Go on? -> yes\n"
                           "failure setText: dialog child_dialog, control 11: no such control\n"
                           "dialog child_dialog\n");

    // With the argument throw, the child's exception ends the run with 99 and its message in the
    // log.
    const ChildRun thrown = runChild("messagebox ok\n", {"throw"});
    EXPECT_EQ(thrown.exitCode, 99);
    EXPECT_NE(thrown.log.find("Unexpected error: broken on purpose"), std::string::npos);

    // A script that cannot be read, a click outside any dialog, also ends the run with 99.
    const ChildRun badScript = runChild("click 1\n");
    EXPECT_EQ(badScript.exitCode, 99);
}

// The shared run helper fails the test on a failure the child logged, and only on one of this run; a test that reads
// those lines itself still fails on a section of the script no program used.
TEST(ChildProcess, AFailureLineOfTheChildFailsTheRun) {
    testing::testApplication();
    platform::testing::TempDir dir;
    // The ScriptedChild works in its own temporary directory, with a copy of the child program
    // beside it.
    fs::copy_file(fs::path(SUITE_TEST_BIN_DIR) / "ui_script_child", dir / "ui_script_child");
    const platform::testing::ScriptedChild child(dir.path());
    const std::string script = "messagebox yes\ndialog CHILD_DIALOG\n  type 10 7\n  enter\n";
    // The end condition holds at once, so each runChain has nothing further to wait for.
    const auto chainEnded = [] { return true; };
    // In the default mode, the child's logged failure becomes one nonfatal failure of this test.
    EXPECT_NONFATAL_FAILURE(child.runChain("ui_script_child missing", script, chainEnded),
                            "failure setText: dialog child_dialog, control 11: no such control");
    EXPECT_EQ(platform::testing::failureLines(child.log()).size(), 1u) << child.log();

    // A run without the missing argument adds no failure line and raises no test failure.
    child.runChain("ui_script_child", script, chainEnded);
    EXPECT_EQ(platform::testing::failureLines(child.log()).size(), 1u) << "the earlier run's line stays in the log";
    // With TheTestReadsThem the same failure is still logged, now twice in all, but it is not
    // turned into a test failure.
    child.runChain("ui_script_child missing", script, chainEnded, {},
                   platform::testing::ChildFailures::TheTestReadsThem);
    EXPECT_EQ(platform::testing::failureLines(child.log()).size(), 2u) << child.log();
    EXPECT_NONFATAL_FAILURE(child.runChain("ui_script_child missing", script + "dialog NEVER_SHOWN\n", chainEnded, {},
                                           platform::testing::ChildFailures::TheTestReadsThem),
                            "never met at line 5: dialog NEVER_SHOWN");
}

// Set, the child test below starts the program without a script.
constexpr const char* kUnscriptedStartVariable = "SUITE_UI_TEST_UNSCRIPTED_START";

// The child of the test after it: a test that starts the program without a script, as one that forgot it does.
TEST(ChildProcess, StartsTheProgramWithoutAScript) {
    // Without the variable this test is skipped, so a plain run of the suite never starts the
    // program unscripted.
    if (!std::getenv(kUnscriptedStartVariable))
        GTEST_SKIP() << "runs as the child of the test below";
    testing::testApplication();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // With no SUITE_UI_SCRIPT, and no log path set either, the child meets its box with nothing to
    // answer it.
    env.remove("SUITE_UI_SCRIPT");
    child.setProcessEnvironment(env);
    child.start(QString(SUITE_TEST_BIN_DIR) + "/ui_script_child");
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 1) << "the box is answered No at once";
}

// The box such a program meets is a failure of the program, and it fails the test that started it.
TEST(ChildProcess, AFailureOfAProgramStartedWithoutAScriptFailsTheTest) {
    // Runs this test binary again, limited to the test above, with the variable added to the
    // current environment.
    std::vector<std::string> environment = platform::testing::currentEnvironment();
    environment.push_back(std::string(kUnscriptedStartVariable) + "=1");
    const platform::testing::ProgramRun run =
        platform::testing::runThisProgram({"--gtest_filter=ChildProcess.StartsTheProgramWithoutAScript"}, environment);
    // Status 1 means that the child test failed.
    EXPECT_EQ(run.status, 1) << run.output;
    // The failure names the program and the box it met, so the parent sees why the child test
    // failed.
    EXPECT_NE(run.output.find("a program the test started logged: uichild: unexpected message box \"Go on?\""),
              std::string::npos)
        << run.output;
}

TEST(ChildProcess, AScriptDrivesTheMainWindow) {
    testing::testApplication();
    platform::testing::TempDir dir;
    const auto picture = dir / "main.png";
    // With the argument frame the child shows its main window; the script steps through a menu
    // item, a tool button, two tabs of tab bar 1006 and a capture into picture.
    const ChildRun run = runChild("window main\n"
                                  "  menu 100\n"
                                  "  toolbutton 200\n"
                                  "  tab 1006 1\n"
                                  "  tab 1006 5\n"
                                  "  capture " +
                                      picture.string() +
                                      "\n"
                                      "  menu 57665\n",
                                  {"frame"});
    // The tab that does not exist is logged as a failure, and the run goes on to the capture,
    // whose file must exist afterwards.
    EXPECT_EQ(run.exitCode, 4) << run.log;
    EXPECT_EQ(run.log, "window main\nfailure click: tab bar 1006 has no tab 5\n");
    EXPECT_TRUE(std::filesystem::exists(picture));

    // A tab step with a control id but no index is a script error, not a step failure.
    const ChildRun bad = runChild("window main\n  tab 1006\n", {"frame"});
    EXPECT_EQ(bad.exitCode, 99) << "a wrong script line ends the run";
}

// The same table test as the dialog cases, for window sections and popup answers.
TEST(ScriptReader, WindowSectionsAndPopupAnswers) {
    struct Case {
        const char* script;
        const char* error; // empty: valid
    };
    // click is valid inside a dialog section but not inside a window section.
    const Case cases[] = {
        {"window main\n  menu 57600\n  toolbutton 40036\n  key 78 2\n  tab 1006 0\n  rightclick 100 3\n"
         "  doubleclick 100 3\n  capture x.png\n  close\npopup 40038\n",
         ""},
        {"window\n", "needs a name"},
        {"window main\n  menu\n", "line 2"},
        {"window main\n  tab 1006\n", "control id and an index"},
        {"window main\n  click 1\n", "unknown command"},
        {"popup load\n", "line 1"},
    };
    for (const Case& c : cases) {
        auto driver = ScriptedDriver::fromScript(c.script);
        if (*c.error == '\0') {
            EXPECT_TRUE(driver) << c.script << driver.error();
            // The popup line is an answer, not a window, so only the main section is counted.
            EXPECT_EQ((*driver)->pendingWindows(), 1);
            (*driver)->allowUnused(); // read, not served
        } else {
            ASSERT_FALSE(driver) << c.script;
            EXPECT_NE(driver.error().find(c.error), std::string::npos) << driver.error();
        }
    }
}

} // namespace
} // namespace platform::ui

namespace platform::ui {
namespace {

// View steps take a view id and a point, resize takes a width and a height, and command takes a
// command id.
TEST(ScriptReader, ViewMouseStepsTypingResizingAndCommands) {
    struct Case {
        const char* script;
        const char* error; // empty: valid
    };
    const Case cases[] = {
        {"window main\n  viewclick 59648 10 20\n  type 12.5\n  resize 800 600\n", ""},
        {"window main\n  viewclick 59648 10\n", "a view id and a point"},
        {"window main\n  resize 800\n", "a width and a height"},
        {"window main\n  viewpress 59648 10 20 2\n  viewdrag 59648 30 40\n  viewmove 59648 30 40\n"
         "  viewrelease 59648 30 40\n  viewrightclick 59648 5 5 1\n  command 32804\n",
         ""},
        {"window main\n  viewdrag 59648 30\n", "a view id and a point"},
        {"window main\n  viewrightclick x 1 2\n", "a view id and a point"},
        {"window main\n  command\n", "a command id"},
    };
    for (const Case& c : cases) {
        auto driver = ScriptedDriver::fromScript(c.script);
        if (*c.error == '\0') {
            // ASSERT here, since no pending counts are checked for these scripts.
            ASSERT_TRUE(driver) << c.script << driver.error();
            (*driver)->allowUnused(); // read, not served
        } else {
            ASSERT_FALSE(driver) << c.script;
            EXPECT_NE(driver.error().find(c.error), std::string::npos) << driver.error();
        }
    }
}

} // namespace
} // namespace platform::ui

namespace platform::ui {
namespace {

TEST(ScriptedDriver, WindowActionsWaitWhileAModalDialogIsOpen) {
    testing::testApplication();
    DialogTemplate login;
    login.name = "TEST_LOGIN";
    login.width = 100;
    login.height = 40;
    // A single default OK button with IDOK lets the dialog handler close the dialog.
    login.controls = {{IDOK, ControlKind::DefaultButton, "OK", 10, 10, 50, 14, 0}};
    ScriptedDriver driver;
    bool dialogOpen = false;
    bool acted = false;
    bool actedWhileOpen = false;
    // The window handler records whether the dialog was open when it ran; served during the wait
    // below, it would set actedWhileOpen.
    driver.onWindow("main", [&](WindowDriver&) {
        acted = true;
        actedWhileOpen = dialogOpen;
    });
    driver.onDialog("TEST_LOGIN", [&](DialogDriver& d) {
        // The events are served while the dialog waits, as a user's slow typing lets them.
        dialogOpen = true;
        // Events are served for 100 ms while dialogOpen is true, so a window action that did not
        // wait would run here.
        sleepServingEvents(100);
        dialogOpen = false;
        EXPECT_TRUE(d.click(IDOK));
    });
    FrameWindow frame("main");
    frame.show();
    Dialog dialog(login, nullptr);
    // runModal returns only after the handler clicks OK, with the frame as the dialog's owner.
    ASSERT_TRUE(dialog.runModal(&frame));
    // After the dialog has closed, the window action must still run within the wait.
    EXPECT_TRUE(waitUntil([&] { return acted; }, 10, 5000));
    EXPECT_FALSE(actedWhileOpen);
}

} // namespace
} // namespace platform::ui
