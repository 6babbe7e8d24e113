// vspecial: order texts and gross prices of a V-belt drive's special designs.
#pragma once

#include "platform/ui/launcher.h"

namespace vspecial {

int run(const platform::ui::ProgramArguments& arguments);

} // namespace vspecial
