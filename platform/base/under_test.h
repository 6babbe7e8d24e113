// Whether the process runs in a test: a test program, and every program it starts, names the folder of its run in
// an environment variable. Windows that wait for a user must not wait there.
#pragma once

#include <string>

namespace platform {

// The variable that names the folder of a test's run (set by the test programs and cmake/hermetic_test.sh).
inline constexpr const char* kTestFolderVariable = "SUITE_TEST_FOLDER";

// The variable that names the file where the programs a test program started hand it the failures they log (set by
// the test programs, inherited by every program they start).
inline constexpr const char* kChildFailuresVariable = "SUITE_CHILD_FAILURES";

bool runsUnderTest();

// Hands a failure that `program`, started by a test program, logged to that test program: the line
// "<program>: <message>" appended to the file kChildFailuresVariable names. Nothing when none is named.
void handFailureToTheTest(const std::string& program, const std::string& message);

} // namespace platform
