// Mailing the open form with the desktop's mail composer.
#pragma once

#include "host/shell/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

inline constexpr const char* kMailFormFile = "EMail.dlp";

// Mail the form file: nothing (0) when no form is open or no mail composer is there; else the form is written
// as EMail.dlp into a private mail folder and the composer opens with it attached (1). A form that cannot be
// written shows the writer's message; a composer that cannot be started, or ends failing, says so.
int mailFormCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
