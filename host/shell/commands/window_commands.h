// Commands of the main window that need no window of their own: the help tips' colour, the debug listing,
// the material database program and the status toggle button's chooser.
#pragma once

#include "host/shell/program/editing_state.h"
#include "host/shell/view/form_view.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <optional>

namespace host {

// The tips' colour: the desktop's colour dialog at the view's tip colour; the choice becomes the view's. 1 after
// OK, 0 after Cancel.
int tipColourCommand(FormView& view, const platform::ui::Window* owner);

// The debug level: a counter for the program's run (the calculation writes trace files above 10).
// The debug key: the level goes up by one, the object listing D_V_DEBUG shows the records for that level, and
// after it a level above 20 starts again at 0. The level after the command.
int debugListCommand(const platform::ui::Window* owner);

// The material database program "ZIRIZODU.EXE" in `programDirectory` (the name in any case, with or without
// ".exe"); nothing when it is not there.
inline constexpr const char* kMaterialDatabaseProgram = "ZIRIZODU.EXE";
std::optional<std::filesystem::path> materialDatabaseProgram(const std::filesystem::path& programDirectory);
// Starts the material database program without arguments and without waiting for it; a program that is
// missing or does not start shows nothing. 1 when it was started.
int materialDatabaseCommand(const std::filesystem::path& programDirectory);

// The status toggle button: the status file chooser DLG_V_STATUS_UMSCHALTER starts from the tool settings'
// directory, file and caption and leaves its choice there; after OK the status toggle tool is the current tool
// (`RahmenWerkzeug` and `Werkzeug`; `VorigesWerkzeug` stays). Cancel changes nothing. 1 after OK.
int statusSwitchToolCommand(EditingSession& session, const platform::ui::Window* owner);

} // namespace host
