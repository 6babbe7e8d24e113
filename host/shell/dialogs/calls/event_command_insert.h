// An event command that no button carries: a `Text` record without a region that the form runs at its event.
#pragma once

#include "host/shell/dialogs/calls/program_call_dialogs.h"

#include <string>

namespace host {

// The kinds of unplaced event commands, by their `RgnNr`.
inline constexpr int kProgramEventCommand = -2;
inline constexpr int kDllEventCommand = -3;

// Inserts the event command `command` of kind `rgnNr` into the open form: `Height` the event number,
// `Width` the language-change flag, `FaceName` the label (text 301 "Program interface" when the settings'
// label is empty), the other font fields and `Color` 0. False after text 161 when the record could not be
// written (the form stays as it was).
bool insertEventCommand(int rgnNr, const std::string& command, const ProgramCallSettings& settings);

} // namespace host
