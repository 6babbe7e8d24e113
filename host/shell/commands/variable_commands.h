// The commands of the Variables menu: define, edit, delete and the overview, each followed by its rule for
// the open form.
#pragma once

#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

int defineVariablesCommand(HostProgram& program, const platform::ui::Window* owner);
int editVariablesCommand(HostProgram& program, const platform::ui::Window* owner);
int deleteVariablesCommand(HostProgram& program, const platform::ui::Window* owner);
int variableOverviewCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
