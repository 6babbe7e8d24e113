// c2gridv: the C2 grid of 24 buttons; the chosen factor goes into the form's c2w.
#pragma once

#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

namespace c2gridv {

const platform::ui::ProgramDialogs& gridDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace c2gridv
