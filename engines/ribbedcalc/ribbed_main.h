// The ribbed-belt engine program: from the opening of the exchange to the start of ribbedresults.
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "platform/ui/launcher.h"

#include <functional>

namespace engines {

using RibbedDesignSearch =
    std::function<int(RibbedInputs, int price, int& solutions, RejectionCounts&, const DesignContext&)>;

// The program: update mode when the command line is not empty. Runs `design` for each design pass
// (DesignAllRibbedProfiles in the program). Returns the exit code (0 when the results table did not start).
int RibbedMain(const platform::ui::ProgramArguments& arguments, const RibbedDesignSearch& design);

} // namespace engines
