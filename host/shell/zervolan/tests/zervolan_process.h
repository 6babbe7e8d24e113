// ZERVOLAN run as a process of its own in a test's copy of the suite: offscreen, with the test's home and
// settings folders, a dialog script (after the login at start) and the log the scripted driver writes.
#pragma once

#include "dialog_ids/BENUTZER_NAME.h"
#include "dialog_ids/START_BENUTZER_NAME.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/password_store.h"
#include "platform/testing/scripted_run.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <string>

namespace host::testing {

// How a run gets past the login at start.
enum class StartLogin {
    AsTester,     // the run logs in as the user "Tester" (user mode) before `script` acts
    AsTestMaster, // as AsTester, then the first action in the main window logs in again as master with a master
                  // password the test sets (a form is saved to its own file in master mode only)
    InTheScript,  // `script` answers START_BENUTZER_NAME itself
};

// The script lines that log in at start as the user "Tester".
inline const std::string kTesterLogin =
    "dialog START_BENUTZER_NAME\n" +
    platform::ui::testing::scriptLine("text", dialog_ids::start_benutzer_name::kName, "Tester") + "click 1\n";
// The master password of AsTestMaster runs.
inline constexpr const char* kTestMasterPassword = "RoadMaster";

// `script` with the lines of `login`.
inline std::string withLogin(const std::filesystem::path& dir, const std::string& script, StartLogin login) {
    if (login == StartLogin::InTheScript)
        return script;
    if (login == StartLogin::AsTester)
        return kTesterLogin + script;
    const platform::Status set = PasswordStore(dir / kPasswordFileName).setMaster(kTestMasterPassword);
    EXPECT_TRUE(set) << set.error();
    const std::string window = "window main\n";
    const std::size_t at = script.find(window);
    EXPECT_NE(at, std::string::npos) << "a master login needs a main window section";
    std::string changed = script;
    if (at != std::string::npos)
        changed.insert(at + window.size(), platform::ui::testing::scriptLine("menu", command::kNewUserName));
    return kTesterLogin + "dialog BENUTZER_NAME\n" +
           platform::ui::testing::scriptLine("text", dialog_ids::benutzer_name::kPassword, kTestMasterPassword) +
           "click 1\n" + changed;
}

// ZERVOLAN started in `dir` with `arguments`, its script and log named after `name` ("script.txt" and "ui.log"
// for the name "", "script-<name>.txt" and "ui-<name>.log" otherwise), so that two can run there at once.
// A "failure" line in its log, unless the test reads those lines itself, and a section of its script it left unused
// fail the test when it has ended, however it ended (also when it is ended with the object).
class ZervolanProcess {
public:
    ZervolanProcess(const std::filesystem::path& dir, const QStringList& arguments, const std::string& script,
                    StartLogin login = StartLogin::AsTester, const std::string& name = {},
                    platform::testing::ChildFailures failures = platform::testing::ChildFailures::FailTheTest)
        : child_(dir, name), failures_(failures), logFrom_(child_.writeScript(withLogin(dir, script, login))) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [variable, value] : child_.variables())
            env.insert(QString::fromStdString(variable), QString::fromStdString(value));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(dir.string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
        env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "data").string()));
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(QString::fromStdString(dir.string()));
        process_.start(QString::fromStdString((dir / "ZERVOLAN").string()), arguments);
    }
    ~ZervolanProcess() { end(); }

    // The exit code; -1, with the driver's log as the failure, when it has not ended within `timeoutMs`.
    int wait(int timeoutMs) {
        if (!process_.waitForFinished(timeoutMs)) {
            ADD_FAILURE() << "ZERVOLAN did not end\n" << log();
            end();
            return -1;
        }
        end();
        return process_.exitCode();
    }

    std::string log() const { return child_.log(); }

private:
    // Ends the process when it still runs, and checks its log once.
    void end() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
        if (!checked_)
            child_.checkLog(logFrom_, failures_);
        checked_ = true;
    }

    platform::testing::ScriptedChild child_;
    platform::testing::ChildFailures failures_;
    std::size_t logFrom_;
    QProcess process_;
    bool checked_ = false;
};

// Writes `script` to script.txt in `dir`, runs `dir`/ZERVOLAN with `arguments` there and gives its exit code;
// -1, with the driver's log as the failure, when it has not ended within `timeoutMs`.
inline int runZervolan(const std::filesystem::path& dir, const QStringList& arguments, const std::string& script,
                       int timeoutMs, StartLogin login = StartLogin::AsTester,
                       platform::testing::ChildFailures failures = platform::testing::ChildFailures::FailTheTest) {
    return ZervolanProcess(dir, arguments, script, login, {}, failures).wait(timeoutMs);
}

} // namespace host::testing
