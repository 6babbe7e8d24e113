// Runs a plain dialog program as a process on a real exchange table filled as a form fills it, its dialogs
// answered by a script.
#pragma once

#include "platform/process/exchange_wait.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/exchange_table.h"
#include "platform/testing/scripted_run.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace dialogs::plain::testing {

using Var = platform::testing::TableVar;

class ProgramRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "plain_program_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(fs::path(SUITE_BUILD_DIR)))
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".dlg")
                fs::copy_file(entry.path(), dir / entry.path().filename());
        for (const char* sub : {"FORMULAR", "RESULTAT", "PREIS"})
            fs::copy(fs::path(SUITE_BUILD_DIR) / sub, dir / sub, fs::copy_options::recursive);
    }

    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // Copies a program of the suite (or a test helper) into the program directory once.
    void install(const std::string& program, const std::filesystem::path& from = SUITE_BUILD_DIR,
                 const std::string& as = "") const {
        const std::string name = as.empty() ? program : as;
        if (!std::filesystem::exists(dir / name))
            std::filesystem::copy_file(from / program, dir / name);
    }

    static void fillTable(const std::vector<Var>& vars, double language) { platform::testing::fillTable(vars, language); }
    static const DLL6Variable& slot(const std::string& name, int nth = 0) { return platform::testing::slot(name, nth); }
    static std::string text(const std::string& name, int nth = 0) { return platform::testing::slotText(name, nth); }

    // Starts the program and waits until it released the exchange; a failure the program logged fails the test.
    platform::ChainRun run(const std::string& commandLine, const std::string& script) const {
        return child_.runChain((dir / commandLine).string(), script, [] { return KALDOR_DLL6_Working(); });
    }

    // Runs the program without waiting for the exchange and returns its exit code (-1000 when it did not end);
    // a failure the program logged fails the test.
    int exitCode(const std::string& program, const std::string& script) const {
        const std::size_t logFrom = child_.writeScript(script);
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : child_.variables())
            environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString((dir / program).string()), {});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return -1000;
        child_.checkLog(logFrom);
        return static_cast<signed char>(process.exitCode() & 0xFF);
    }

    // Saves a picture of `layout` in each language, on a table filled with `form`, and closes it with Cancel;
    // `swedish` is the prefix of the Swedish template.
    void captureEveryLanguage(const std::string& program, const std::string& layout, const std::vector<Var>& form,
                              const std::string& swedish) {
        for (const auto& [language, prefix] : std::vector<std::pair<double, std::string>>{
                 {40, ""}, {30, "EN_"}, {36, "FR_"}, {109, "ES_"}, {112, swedish}}) {
            fillTable(form, language);
            const platform::ChainRun result =
                run(program, "dialog " + prefix + layout + "\n" +
                                 captures.captureLine(program + "_" + prefix + layout + ".png") + "click 2\n");
            ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
            KALDOR_DLL6_Intern_DelVar();
        }
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    platform::testing::TempDir dir;
    // Where the pictures of the dialogs go.
    platform::testing::CaptureFolder captures;

private:
    platform::testing::ScriptedChild child_{dir.path()};
};

} // namespace dialogs::plain::testing
