// The file where the programs a test program starts hand it their failures, read at the end of each test.
#include "platform/testing/failures_of_children.h"

#include "platform/base/text_file.h"
#include "platform/base/under_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace platform::testing {
namespace {

fs::path failureFile;
std::size_t readUpTo = 0; // the bytes of the file read so far, whole lines

// The lines the children appended since the last reading; a line still being written waits for the next.
std::vector<std::string> newFailures() {
    std::vector<std::string> lines;
    if (failureFile.empty())
        return lines;
    const auto bytes = readFileBytes(failureFile);
    if (!bytes)
        return lines; // none handed in yet
    for (std::size_t end = bytes->find('\n', readUpTo); end != std::string::npos; end = bytes->find('\n', readUpTo)) {
        lines.push_back(bytes->substr(readUpTo, end - readUpTo));
        readUpTo = end + 1;
    }
    return lines;
}

class FailuresOfChildrenReader : public ::testing::EmptyTestEventListener {
public:
    // A failure added here counts for the test that ends.
    void OnTestEnd(const ::testing::TestInfo&) override { failOnFailuresOfChildren(); }
};

} // namespace

void collectFailuresOfChildren(const fs::path& folder) {
    // A file of this process's own: a test program its test starts in the same folder collects its children's.
    failureFile = folder / ("child-failures-" + std::to_string(::getpid()) + ".log");
    ::setenv(kChildFailuresVariable, failureFile.c_str(), 1);
    // After the printer of the results: the end of a test reaches the listeners in reverse order, so a test this
    // one fails is printed as failed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailuresOfChildrenReader);
}

void failOnFailuresOfChildren() {
    for (const std::string& failure : newFailures())
        ADD_FAILURE() << "a program the test started logged: " << failure;
}

bool reportFailuresOfChildrenLeft() {
    const std::vector<std::string> left = newFailures();
    for (const std::string& failure : left)
        std::fprintf(stderr, "A program a test started logged after the tests: %s\n", failure.c_str());
    return !left.empty();
}

} // namespace platform::testing
