// c2condrib: the special operating conditions of a ribbed-belt drive, temperatures in degrees Celsius.
#pragma once

#include "platform/ui/launcher.h"

namespace c2condrib {

int run(const platform::ui::ProgramArguments& arguments);

} // namespace c2condrib
