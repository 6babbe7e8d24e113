// For tests of calls that fail on purpose: the failures such calls log, caught instead of failing the test.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// Runs `calls` and returns the message of every test failure they caused on this thread (a failure the
// platform layer logged becomes one), in order; none of them fails the running test.
inline std::vector<std::string> failuresOf(const std::function<void()>& calls) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        calls();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

} // namespace platform::testing
