// The main function of every test program: GoogleTest, where a failure logged while a test runs (a control call
// that failed, a release that went wrong) fails that test.
#include "platform/base/failure_log.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::testing::enterTestFolder(); // before anything reads the environment
    testing::InitGoogleTest(&argc, argv);
    platform::testing::keepEnvironmentPerTest();
    platform::FailureWatch loggedFailures([](const std::string& message) { ADD_FAILURE() << "logged: " << message; });
    return RUN_ALL_TESTS();
}
