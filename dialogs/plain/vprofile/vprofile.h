// vprofile: the section chooser that a form starts to change the sections of a calculation.
#pragma once

#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

namespace vprofile {

const platform::ui::ProgramDialogs& profileDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace vprofile
