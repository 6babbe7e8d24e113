// The design of one V-belt section: every admissible drive of the section into the solutions file.
#pragma once

#include "engines/common/pricefiles/bush_files.h"
#include "engines/common/pricefiles/price_file_cache.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/common/solutions/solution_file.h"

#include <string_view>

namespace engines {

// Flags of the V-belt engine that the design context does not carry.
struct VBeltDesignFlags {
    bool secondProcessingMode = false; // BEARB with status 2
    bool svmax = false;                // with a processing-mode flag: no belt-speed limit
    bool sc2 = false;                  // raise the service factor used to 0.8 of the resulting one
};

// Counters of the rejected candidates (the index into RejectionCounts).
namespace rejection {
inline constexpr int kServiceFactor = 0;
inline constexpr int kPulley1Diameter = 1;
inline constexpr int kPulley2Diameter = 2;
inline constexpr int kShaft1 = 3;
inline constexpr int kShaft2 = 4;
inline constexpr int kPulleyWidth = 5;
inline constexpr int kSpeed2 = 6;
inline constexpr int kGeometry = 7;
inline constexpr int kShaftLoad = 8;
inline constexpr int kBeltCount = 9;
inline constexpr int kBeltSpeed = 10;
} // namespace rejection

// What one pass shares between the sections: the price files read once, the solutions file kept open.
struct VBeltPass {
    const DesignContext& context;
    VBeltDesignFlags flags;
    BushCatalog& bushes;
    PriceFileCache& priceFiles;
    SolutionsFile& solutionsFile; // RESULTAT/RESKEIL.DAT of the program directory
};

// `DesignBeltType`: tries the section's catalogue pulleys as driving pulleys and appends every drive that
// passes all checks to the pass's solutions file, adding to
// `solutions`; each refused candidate adds 1 to one counter. Returns 1 when the section's pulley or belt
// file cannot be read (after a message box), else 0.
int DesignBeltType(int section, int group, std::string_view code, VBeltInputs inputs, double designPowerW,
                   int& solutions, RejectionCounts& counts, const VBeltPass& pass);

} // namespace engines
