// tbassist: the timing-belt assistant's run on the framework skeleton.
#pragma once

#include "dialogs/framework/common/framework_program.h"

namespace tbassist {

inline constexpr dialogs::framework::FrameworkProgram kProgram{"tbassist",
                                                               dialogs::framework::CommandLineRule::Ignored};

// Reads the form, runs the pages and, on Finish, writes the drive data and starts the design engine on the
// open exchange. The exchange is released on Cancel and when the engine cannot be started.
int run(dialogs::framework::FrameworkRun& run);

} // namespace tbassist
