#include "platform/base/under_test.h"

#include "platform/base/text_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
    // One write in append mode: the lines of programs that hand theirs in at the same time do not mix. A line that
    // cannot be handed in is not logged again, which would hand it in once more.
    if (const Status handed = appendToFile(file, line); !handed)
        std::fprintf(stderr, "%s\n%s\n", line.c_str(), handed.error().c_str());
}

} // namespace platform
