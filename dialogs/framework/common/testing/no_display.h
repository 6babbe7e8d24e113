// While it lives, programs started from the test find no window platform: one that opens a window fails.
#pragma once

#include "platform/testing/sqlite_data_source.h"

namespace dialogs::framework::testing {

class NoDisplay {
private:
    platform::testing::ScopedEnvironmentVariable platform_{"QT_QPA_PLATFORM", "no-such-platform"};
};

} // namespace dialogs::framework::testing
