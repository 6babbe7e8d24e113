// Status files (*.STA): lists of short names whose variables switch between input and output.
#pragma once

#include "host/model/calculation_context.h"

#include <filesystem>

namespace host {

// `StatusDateiLesen`: for the first word of every line that is neither empty nor begins with '#' (at
// most 39 bytes of a line are read), switches the variable of that short name: input (`VarTyp` 0, 1) to
// output (2), output to input (0); other kinds stay. An unknown short name shows message 193 in a message
// box captioned with the file name, and reading goes on. 1 when a variable was switched, else 0 (also
// when the file cannot be opened, without a message). The caller recompiles and recalculates.
int StatusDateiLesen(CalculationContext& context, const std::filesystem::path& file);

} // namespace host
