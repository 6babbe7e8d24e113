// A results table as a real process on a real exchange table: the program and the suite's data files in a
// program directory, the host's table filled as a form fills it, the run answered by a UI script, and the
// host's wait for the released exchange.
#pragma once

#include "platform/process/exchange_wait.h"
#include "platform/process/program_start.h"
#include "platform/testing/exchange_table.h"
#include "platform/testing/scripted_run.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace results::testing {

inline constexpr const char* kResultFontLine = "{-11, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 49, Courier New, 1}";

class ProgramRun : public ::testing::Test {
protected:
    using Var = platform::testing::TableVar;

    explicit ProgramRun(std::string program) : program_(std::move(program)) {}

    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "results_program_runs";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "data"))
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".dlg")
                fs::copy_file(entry.path(), dir / entry.path().filename());
        fs::create_directories(dir / "RESULTAT");
        fs::create_directories(dir / "FORMULAR");
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / program_, dir / program_);
    }

    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    static void fillTable(const std::vector<Var>& vars, double language) { platform::testing::fillTable(vars, language); }
    static const DLL6Variable& slot(const std::string& name) { return platform::testing::slot(name); }
    static double value(int index) { return KALDOR_Init_DLL6(nullptr)[index].Wert; }

    // Starts "<program> <tail>" with the script, a new log, and waits until it ends or releases the exchange; a
    // failure the program logged fails the test unless the test reads it, a section of the script it left unused
    // always.
    platform::ChainRun run(const std::string& commandTail = "", const std::string& script = "",
                           platform::testing::ChildFailures failures = platform::testing::ChildFailures::FailTheTest) const {
        std::filesystem::remove(dir / "ui.log");
        const std::string commandLine = (dir / program_).string() + (commandTail.empty() ? "" : " " + commandTail);
        return child_.runChain(commandLine, script, [] { return KALDOR_DLL6_Working(); }, {}, failures);
    }

    // Starts the program without a host's exchange; true when it ends by itself within five seconds.
    bool endsOutsideAHost() const {
        child_.writeScript("");
        platform::StartOptions start;
        start.workingDirectory = dir.path();
        start.environment = child_.environment();
        start.environment.push_back("SUITE_VARXCH_SHM=");
        auto pid = platform::startProgram((dir / program_).string(), start);
        EXPECT_TRUE(pid) << pid.error();
        if (!pid)
            return false;
        for (int i = 0; i < 500; ++i) {
            if (::kill(*pid, 0) != 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    platform::testing::TempDir dir;

private:
    std::string program_;
    platform::testing::ScriptedChild child_{dir.path()};
};

} // namespace results::testing
