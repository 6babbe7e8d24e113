// c0grid: the C0 grid; the chosen factor goes into the form's c0.
#pragma once

#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

namespace c0grid {

const platform::ui::ProgramDialogs& gridDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace c0grid
