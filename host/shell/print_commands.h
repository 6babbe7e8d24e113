// The print and preview commands of the main window.
#pragma once

#include "host/draw/form_printing.h"
#include "host/shell/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

// Message 376.
inline constexpr const char* kDriveChangedNoPrint =
    "You have changed the drive details since the last drive calculation.\nThis prevents you printing or "
    "saving.\nPlease start a new calculation!";

// Prints `art` of the open form after the print options. The pages of a form with an unchecked calculation
// (`GetStatu` 0) are refused with message 376. The pages go into a PDF file named after the form, in its
// directory. 1 when printed, else 0 (a failed print has shown why).
int printCommand(HostProgram& program, const platform::ui::Window* owner, DruckArt art);
// The page preview of the open form; 1 when shown.
int previewCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
