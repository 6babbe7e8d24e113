// A test run alone in a process of this test program's own, for what a process does only once: the driver
// manager takes its driver list's folder at its first call and keeps it, and keeps what it read for a data
// source's name (20 seconds and longer, whatever ini file is current), so a test that depends on what it reads for
// a name another test of the program uses cannot share their process.
#pragma once

#include <string>
#include <vector>

namespace platform::testing {

struct ProgramRun {
    int status = -1; // the exit status; -1: it did not end normally or could not start
    std::string output; // standard output and standard error
};

// Runs this test program with `arguments` and the environment `environment` ("NAME=value", the whole of it), and
// waits for it to end.
ProgramRun runThisProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);

// This process's environment, "NAME=value".
std::vector<std::string> currentEnvironment();

// Runs the test that calls it in a child process of this program, alone, in the same folder of the run, and fails
// the test with the child's output when the child fails. Returns true in the calling process, whose test then
// returns at once, and false in the child, where the test goes on: called first in the test,
//     if (platform::testing::ranInOwnProcess())
//         return;
bool ranInOwnProcess();

} // namespace platform::testing
