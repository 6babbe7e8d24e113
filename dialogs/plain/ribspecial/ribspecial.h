// ribspecial: order texts and gross prices of a ribbed-belt drive's special designs.
#pragma once

#include "platform/ui/launcher.h"

namespace ribspecial {

int run(const platform::ui::ProgramArguments& arguments);

} // namespace ribspecial
