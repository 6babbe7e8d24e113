// The timing-belt engine program: from the opening of the exchange to the start of the results table tbtable.
#pragma once

#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "platform/ui/launcher.h"

#include <functional>

namespace engines {

using TimingDesignSearch = std::function<int(TimingInputs, int price, int& solutions, TimingRejectionCounts&,
                                             double& powerEntered, double& widthEntered, const DesignContext&)>;

// The data source of the timing-belt catalogue.
inline constexpr const char* kTimingCatalogue = "ZERVOLAN_ZAHNRIEMEN32";

// The program: update mode when the command line is not empty. Opens the catalogue around each design
// pass and runs `design` (DesignAllProfiles in the program). Returns the exit code.
int TimingMain(const platform::ui::ProgramArguments& arguments, const TimingDesignSearch& design);

} // namespace engines
