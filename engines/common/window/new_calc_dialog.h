// The dialog shown when a design pass found no drive: switch the standard options off and run again.
#pragma once

#include "engines/common/shell/engine_profile.h"

namespace engines {

inline constexpr int kNewCalculation = 1;
inline constexpr int kCancelCalculation = 0;

// Shows the no-solution dialog of the engine for the language code. The check boxes show and toggle the
// two option flags; the protocol button starts the engine's protocol viewer with riemen.log (the timing
// engine reports a failed start). Returns kNewCalculation, or kCancelCalculation when the user cancelled
// or closed the dialog.
int RunNewCalcDialog(const EngineProfile& profile, int languageCode, int& standardPulleysOnly,
                     int& standardLengthsOnly);

} // namespace engines
