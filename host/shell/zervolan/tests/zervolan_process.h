// ZERVOLAN run as a process of its own in a test's copy of the suite: offscreen, with the test's home and
// settings folders, a dialog script and the log the scripted driver writes.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace host::testing {

// Writes `script` to script.txt in `dir`, runs `dir`/ZERVOLAN with `arguments` there and gives its exit code;
// -1, with the driver's log as the failure, when it has not ended within `timeoutMs`.
inline int runZervolan(const std::filesystem::path& dir, const QStringList& arguments, const std::string& script,
                       int timeoutMs) {
    std::ofstream(dir / "script.txt", std::ios::binary) << script;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LD_LIBRARY_PATH", SUITE_BUILD_DIR);
    env.insert("HOME", QString::fromStdString(dir.string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "data").string()));
    env.insert("SUITE_UI_SCRIPT", QString::fromStdString((dir / "script.txt").string()));
    env.insert("SUITE_UI_LOG", QString::fromStdString((dir / "ui.log").string()));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(dir.string()));
    process.start(QString::fromStdString((dir / "ZERVOLAN").string()), arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        std::ifstream log(dir / "ui.log", std::ios::binary);
        ADD_FAILURE() << "ZERVOLAN did not end\n" << std::string(std::istreambuf_iterator<char>(log), {});
        return -1;
    }
    return process.exitCode();
}

} // namespace host::testing
