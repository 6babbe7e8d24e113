// The V-belt engine program: from the opening of the exchange to the start of the results table vbtable.
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/input_check.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/common/window/belt_engine.h"
#include "platform/ui/launcher.h"

#include <functional>

namespace engines {

using VBeltDesignSearch =
    std::function<int(VBeltInputs, int price, int& solutions, RejectionCounts&, const DesignContext&)>;

// The engine's differences from the shared belt-engine flow; `standardParts` must outlive the result.
BeltEngine<VBeltInputs> vbeltEngine(const VBeltDesignSearch& design, const StandardParts& standardParts);

// The program: update mode when the command line is not empty. Runs `design` for each design pass
// (DesignAllTypes in the program). Returns the exit code.
int VBeltMain(const platform::ui::ProgramArguments& arguments, const VBeltDesignSearch& design);

} // namespace engines
