#include "platform/base/under_test.h"

#include <cstdlib>

namespace platform {

bool runsUnderTest() {
    const char* folder = std::getenv(kTestFolderVariable);
    return folder && *folder;
}

} // namespace platform
