// The dialog templates of the engine programs: the wait dialog WARTEN and the no-solution dialogs.
#pragma once

#include "engines/common/shell/engine_profile.h"
#include "platform/ui/dialog_template.h"

#include <vector>

namespace engines {

// Control ids of the engines' dialogs.
namespace engine_control {
inline constexpr int kStatus = 1000;              // WARTEN: the status text
inline constexpr int kWaitText = 1001;            // WARTEN: "Bitte warten .."
inline constexpr int kStandardPulleysOnly = 1112; // no-solution dialog check boxes
inline constexpr int kStandardLengthsOnly = 1113;
inline constexpr int kShowProtocol = 1115;
} // namespace engine_control

// The templates of one engine: WARTEN and the five no-solution dialogs (texts differ a little by engine).
std::vector<platform::ui::DialogTemplate> engineTemplates(EngineKind kind);

// Adds them to the program's templates.
void registerEngineTemplates(EngineKind kind);

} // namespace engines
