// Whether the process runs in a test: a test program, and every program it starts, names the folder of its run in
// an environment variable. Windows that wait for a user must not wait there.
#pragma once

namespace platform {

// The variable that names the folder of a test's run (set by the test programs and cmake/hermetic_test.sh).
inline constexpr const char* kTestFolderVariable = "SUITE_TEST_FOLDER";

bool runsUnderTest();

} // namespace platform
