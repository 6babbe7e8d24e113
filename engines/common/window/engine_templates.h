// The dialog templates of the engine programs: the wait dialog WARTEN and the no-solution dialogs, read from
// the engine's template file ("vbeltcalc.dlg", "ribbedcalc.dlg", "timingcalc.dlg").
#pragma once

#include "engines/common/shell/engine_profile.h"
#include "platform/ui/template_file.h"

#include <filesystem>

namespace engines {

// The engine's template file.
const platform::ui::ProgramDialogs& engineDialogs(EngineKind kind);

// Adds them from the program directory; a failure is reported in a message box. False on failure.
bool registerEngineTemplates(EngineKind kind);

} // namespace engines
