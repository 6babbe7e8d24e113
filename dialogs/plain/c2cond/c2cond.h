// c2cond: the special operating conditions of a V-belt drive, temperatures in degrees Fahrenheit.
#pragma once

#include "platform/ui/launcher.h"

namespace c2cond {

int run(const platform::ui::ProgramArguments& arguments);

} // namespace c2cond
