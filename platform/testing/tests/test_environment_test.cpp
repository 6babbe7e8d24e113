// A test program's own folder: made by the program when no launcher made one, taken over when one did, removed at
// the end; and a test that leaves the environment or an ODBC ini file changed fails. The program runs itself as
// the child, one test of it chosen by a filter.
#include "platform/testing/test_environment.h"

#include "platform/base/text_file.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/testing/own_process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// Where the child test writes what it found; unset, the child tests do nothing.
constexpr const char* kReportVariable = "SUITE_TEST_ENVIRONMENT_REPORT";
// Set, the child test changes what a test must leave as it found it.
constexpr const char* kLeaveVariable = "SUITE_TEST_ENVIRONMENT_LEAVE";

const char* const kFolderVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                        "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "ODBCINI",       "ODBCSYSINI",
                                        "TMPDIR",         kTestFolderVariable};

// This process's environment without the variables that name the folder of the run.
std::vector<std::string> environmentWithoutFolder() {
    std::vector<std::string> kept;
    for (const std::string& text : currentEnvironment()) {
        const std::string name = text.substr(0, text.find('='));
        if (!name.starts_with("XDG_") && !name.starts_with("ODBC") && name != "HOME" && name != "TMPDIR" &&
            name != kTestFolderVariable && name != kReportVariable && name != kLeaveVariable)
            kept.push_back(text);
    }
    return kept;
}

// The "NAME=value" lines of a report.
std::map<std::string, std::string> reportOf(const fs::path& file) {
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

// The child: writes the folders it was given and its driver list into the report.
TEST(TestEnvironment, ChildReportsWhereItRuns) {
    const char* report = std::getenv(kReportVariable);
    if (!report)
        GTEST_SKIP() << "runs as the child of the tests below";
    std::ofstream out(report);
    for (const char* name : kFolderVariables)
        out << name << "=" << (std::getenv(name) ? std::getenv(name) : "(unset)") << "\n";
    const char* systemFolder = std::getenv("ODBCSYSINI");
    const auto list = readFileBytes(fs::path(systemFolder ? systemFolder : "/etc") / "odbcinst.ini");
    out << "driver list logs on=" << (list && odbc::withDriverLogsOff(*list) ? "yes" : "no") << "\n";
    out << "driver list size=" << (list ? list->size() : 0) << "\n";
}

// The child: a test that leaves what it must not.
TEST(TestEnvironment, ChildLeavesTheEnvironmentChanged) {
    if (!std::getenv(kLeaveVariable))
        GTEST_SKIP() << "runs as the child of the tests below";
    ::setenv("SUITE_LEFT_BEHIND", "1", 1);
    std::ofstream(odbc::userOdbcIniFile(), std::ios::app) << "[LEFT_BEHIND]\nPort=1\n";
}

TEST(TestEnvironment, AProgramStartedWithoutTheLauncherRunsInAFolderOfItsOwnThatItRemoves) {
    TempDir outside;
    fs::create_directories(outside / "account");
    std::vector<std::string> environment = environmentWithoutFolder();
    environment.push_back("HOME=" + (outside / "account").string());
    environment.push_back("TMPDIR=" + outside.path().string());
    // A folder variable left from elsewhere, with the folders not in it, is not taken for a run's.
    environment.push_back(std::string(kTestFolderVariable) + "=" + (outside / "account").string());
    environment.push_back(std::string(kReportVariable) + "=" + (outside / "report.txt").string());

    const ProgramRun run = runThisProgram({"--gtest_filter=TestEnvironment.ChildReportsWhereItRuns"}, environment);

    ASSERT_EQ(run.status, 0) << run.output;
    auto report = reportOf(outside / "report.txt");
    const fs::path folder = report[kTestFolderVariable];
    EXPECT_EQ(folder.parent_path(), outside.path()) << "made in the temporary folder the program was given";
    EXPECT_TRUE(folder.filename().string().starts_with("suite-test.")) << folder;
    for (const char* name : kFolderVariables)
        EXPECT_TRUE(report[name].starts_with(folder.string() + "/") || report[name] == folder.string())
            << name << "=" << report[name];
    EXPECT_EQ(report["ODBCINI"], (folder / "home" / ".odbc.ini").string());
    EXPECT_EQ(report["driver list logs on"], "no");
    const auto systemList = readFileBytes("/etc/odbcinst.ini");
    if (systemList) {
        EXPECT_NE(report["driver list size"], "0") << "the system's drivers stay known";
    }
    EXPECT_FALSE(fs::exists(folder)) << "removed when the program ended";
    EXPECT_TRUE(fs::is_empty(outside / "account")) << "the account's home is left alone";
    for (const auto& entry : fs::directory_iterator(outside.path()))
        EXPECT_TRUE(entry.path().filename() == "account" || entry.path().filename() == "report.txt") << entry.path();
}

TEST(TestEnvironment, AProgramStartedInAFolderOfARunKeepsIt) {
    const char* folder = std::getenv(kTestFolderVariable);
    ASSERT_TRUE(folder) << "this program runs in a folder of its own too";
    TempDir outside;
    std::vector<std::string> environment = currentEnvironment();
    environment.push_back(std::string(kReportVariable) + "=" + (outside / "report.txt").string());

    const ProgramRun run = runThisProgram({"--gtest_filter=TestEnvironment.ChildReportsWhereItRuns"}, environment);

    ASSERT_EQ(run.status, 0) << run.output;
    auto report = reportOf(outside / "report.txt");
    for (const char* name : kFolderVariables)
        EXPECT_EQ(report[name], std::getenv(name)) << name;
    EXPECT_TRUE(fs::is_directory(folder)) << "the child leaves the folder to the run that made it";
}

TEST(TestEnvironment, ATestThatLeavesTheEnvironmentOrTheUsersDataSourcesChangedFails) {
    TempDir outside;
    std::vector<std::string> environment = environmentWithoutFolder();
    environment.push_back("TMPDIR=" + outside.path().string());
    // Where the child would write without a folder of its own.
    environment.push_back("HOME=" + outside.path().string());
    environment.push_back("ODBCINI=" + (outside / "odbc.ini").string());
    environment.push_back(std::string(kLeaveVariable) + "=1");

    const ProgramRun run =
        runThisProgram({"--gtest_filter=TestEnvironment.ChildLeavesTheEnvironmentChanged"}, environment);

    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("+ SUITE_LEFT_BEHIND=1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(".odbc.ini\" changed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] TestEnvironment.ChildLeavesTheEnvironmentChanged"), std::string::npos)
        << run.output;
}

} // namespace
} // namespace platform::testing
