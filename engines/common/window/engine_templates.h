// The dialog templates of the engine programs: the wait dialog WARTEN and the no-solution dialogs, read from
// the engine's template file ("vbeltcalc.dlg", "ribbedcalc.dlg", "timingcalc.dlg").
#pragma once

#include "engines/common/shell/engine_profile.h"
#include "platform/ui/template_file.h"

#include <filesystem>

namespace engines {

// Control ids of the engines' dialogs.
namespace engine_control {
inline constexpr int kStatus = 1000;              // WARTEN: the status text
inline constexpr int kWaitText = 1001;            // WARTEN: "Bitte warten .."
inline constexpr int kStandardPulleysOnly = 1112; // no-solution dialog check boxes
inline constexpr int kStandardLengthsOnly = 1113;
inline constexpr int kShowProtocol = 1115;
} // namespace engine_control

// The engine's template file, the names of its ids there, and the ids the shared engine code uses (the timing
// engine adds its power entry dialog).
const platform::ui::ProgramDialogs& engineDialogs(EngineKind kind);

// Adds them from the program directory; a failure is reported in a message box. False on failure.
bool registerEngineTemplates(EngineKind kind);

} // namespace engines
