// The main function of every test program: GoogleTest, where a failure logged while a test runs (a control call
// that failed, a release that went wrong), in the test's process or in a program it started without a script,
// fails that test.
#include "platform/base/failure_log.h"
#include "platform/testing/failures_of_children.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const auto folder = platform::testing::enterTestFolder(); // before anything reads the environment
    testing::InitGoogleTest(&argc, argv);
    platform::testing::keepEnvironmentPerTest();
    platform::testing::collectFailuresOfChildren(folder);
    platform::FailureWatch loggedFailures([](const std::string& message) { ADD_FAILURE() << "logged: " << message; });
    const int result = RUN_ALL_TESTS();
    return platform::testing::reportFailuresOfChildrenLeft() ? 1 : result;
}
