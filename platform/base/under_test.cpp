#include "platform/base/under_test.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool runsUnderTest() {
    const char* folder = std::getenv(kTestFolderVariable);
    return folder && *folder;
}

void handFailureToTheTest(const std::string& program, const std::string& message) {
    const char* file = std::getenv(kChildFailuresVariable);
    if (!file || !*file)
        return;
    std::string line = program + ": " + message;
    std::replace(line.begin(), line.end(), '\n', ' ');
    line += '\n';
    // One write in append mode: the lines of programs that hand theirs in at the same time do not mix.
    const int out = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(out, line.data(), line.size());
    ::close(out);
}

} // namespace platform
