// The failures that the programs a test program starts hand to it (platform/base/under_test.h): those that no log
// of a script reaches, as a program started without a script logs them. Each fails the test that runs when it is
// read, at the latest at that test's end; one handed in after the last test fails the program.
#pragma once

#include <filesystem>

namespace platform::testing {

// Names a file in `folder` (the folder of the run) for this program's children in the environment, which every
// program it starts inherits, and reads it at the end of each test. Called in main before the tests run.
void collectFailuresOfChildren(const std::filesystem::path& folder);

// Fails the running test once for each failure a child handed in since the last reading.
void failOnFailuresOfChildren();

// Writes the failures handed in since the last reading to standard error; whether there were any. For the end of
// the program.
bool reportFailuresOfChildrenLeft();

} // namespace platform::testing
