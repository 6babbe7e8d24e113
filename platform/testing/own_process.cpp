// This test program started again as a child, for one test alone.
#include "platform/testing/own_process.h"

#include "platform/base/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace platform::testing {
namespace {

// The test a child process runs, set in the child's environment.
constexpr const char* kOwnProcessVariable = "SUITE_TEST_OWN_PROCESS";

// Pointers into the strings' own buffers, ended by a null as argv and envp require. They stay
// valid only while `texts` lives unchanged.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (auto& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

// The running executable is found through /proc/self/exe. The child's standard output and error
// both go to one temporary file, which is read back after the child ends and then removed.
ProgramRun runThisProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    ProgramRun run;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string outputPattern = (fs::temp_directory_path(ec) / "test-output-XXXXXX").string();
    const int output = ::mkstemp(outputPattern.data());
    if (self.empty() || output < 0) {
        run.output = "cannot start this program again";
        return run;
    }
    std::vector<std::string> argumentTexts{self.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = environment;
    const auto argv = pointers(argumentTexts);
    const auto envp = pointers(environmentTexts);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, output, 2);
    pid_t child = 0;
    const int started = ::posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output);
    if (started == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal gets status -1; when spawning failed, the output names the
        // program instead.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (auto written = readFileBytes(outputPattern); written && started == 0)
        run.output = std::move(written).value();
    else if (started != 0)
        run.output = "cannot start " + self.string();
    fs::remove(outputPattern, ec);
    return run;
}

// In the child whose SUITE_TEST_OWN_PROCESS names this test, it returns false so the test body
// runs there. Everywhere else it reruns the program filtered to this test and returns true,
// telling the caller to skip its body.
bool ranInOwnProcess() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    if (const char* running = std::getenv(kOwnProcessVariable); running && name == running)
        return false;
    std::vector<std::string> environment;
    // An inherited variable is dropped so the child sees exactly one, naming this test.
    for (std::string& entry : currentEnvironment())
        if (!entry.starts_with(std::string(kOwnProcessVariable) + "="))
            environment.push_back(std::move(entry));
    environment.push_back(std::string(kOwnProcessVariable) + "=" + name);
    const ProgramRun run = runThisProgram({"--gtest_filter=" + name, "--gtest_color=no"}, environment);
    // A child that ran no test also exits with 0, so this test's RUN line must appear in its
    // output too.
    if (run.status != 0 || run.output.find("[ RUN      ] " + name + "\n") == std::string::npos)
        ADD_FAILURE() << "in a process of its own, " << name << " failed:\n" << run.output;
    return true;
}

} // namespace platform::testing
