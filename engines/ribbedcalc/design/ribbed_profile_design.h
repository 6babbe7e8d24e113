// The drive design of one ribbed-belt profile: every admissible two-pulley drive into the solutions file.
#pragma once

#include "engines/common/pricefiles/price_file_cache.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/common/solutions/solution_file.h"

#include <filesystem>
#include <string_view>

namespace engines {

// Preselection results.
inline constexpr int kProfileAdmissible = 400;
inline constexpr int kSpeedAboveProfileLimit = 403;

// `CheckProfileLimits`: 403 when speed 1 is above the profile's speed limit (strictly), else 400; 400 for a
// profile number outside 0..4. The design power is not tested (the profiles have no power limit).
int CheckProfileLimits(int profile, double designPowerW, double speed1Rpm);

// Flags of the ribbed engine that the design context does not carry.
struct RibbedDesignFlags {
    bool svmax = false; // with the processing-mode flag: no belt-speed limit
    bool sc2 = false;   // raise the service factor used to 0.8 of the resulting one
};

// Where a profile design writes its drives, and the flags it follows.
struct RibbedDesignTarget {
    const DesignContext* context = nullptr;
    mutable SolutionsFile solutionsFile; // RESULTAT/RESRIPP.DAT, open while the pass runs
    RibbedDesignFlags flags;
    PriceFileCache* priceFiles = nullptr; // the pass's price files in memory; read per profile when nullptr
};

// `DesignRibbedProfile`: tries the catalogue pulleys of the profile as driving pulleys, appends each
// admissible drive to the solutions file (adding to `solutions`) and counts the refused candidates in
// `counts`. Returns 1 when the profile's pulley or belt file cannot be read (message box "error reading data
// for belt-type <code>" with the file and why, under the program's caption), else 0.
int DesignRibbedProfile(int profile, std::string_view code, RibbedInputs inputs, double designPowerW, int& solutions,
                        RejectionCounts& counts, const RibbedDesignTarget& target);

} // namespace engines
