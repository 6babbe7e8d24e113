// The V-belt design search over all selected sections.
#include "engines/vbeltcalc/design/vbelt_design.h"

#include "engines/common/pricefiles/bush_files.h"
#include "engines/common/solutions/solution_format.h"
#include "engines/common/vbeltdata/vbelt_sections.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

namespace engines {

namespace {

// Message numbers in the message file for the protocol line of a section refused by its limits.
constexpr int kSpeedAboveLimitMessage = 4;
constexpr int kPowerAboveLimitMessage = 5;

} // namespace

int DesignAllTypes(VBeltInputs inputs, int /*priceFlag*/, int& solutions, RejectionCounts& counts,
                   const DesignContext& context) {
    // Gathers the V-belt flags from the context once, so every section of the pass sees the same
    // values.
    const VBeltDesignFlags flags{context.secondProcessingMode, context.svmax != 0, context.sc2 != 0};
    // Example: 7457 W at service factor 1.2 gives 8948.4 W, the power the section limits and the
    // design use.
    const double designPowerW = inputs.serviceFactor * inputs.power;
    // One cache and one bush catalogue for the whole pass, so a price file shared by several
    // sections is read once.
    PriceFileCache priceFiles;
    BushCatalog bushes({context.programDirectory, context.protocol, context.messages, &priceFiles});
    SolutionsFile solutionsFile(platform::resolveForWrite(solution_format::kVBeltFile, context.programDirectory));
    const VBeltPass pass{context, flags, bushes, priceFiles, solutionsFile};
    for (const VBeltSection& section : kVBeltSections) {
        // Once a write to the solutions file has failed, no further section is designed.
        if (solutionsFile.failed())
            break;
        if (inputs.sectionFlags[static_cast<size_t>(section.number)] == 0)
            continue;
        // In the first processing mode the limit check is skipped and every selected section is
        // designed.
        const int preselection = context.firstProcessingMode
                                     ? kTypeAdmissible
                                     : CheckTypeLimits(section.number, designPowerW, inputs.speed1);
        if (context.debug && context.debugLog)
            context.debugLog->print("Vorauswahl Profil(%d) = %d\n", section.number, preselection);
        if (preselection == kTypeAdmissible) {
            DesignBeltType(section.number, section.group, section.code, inputs, designPowerW, solutions, counts, pass);
            continue;
        }
        // Any refusal other than power above the limit gets the speed message.
        const int message = preselection == kTypePowerAboveLimit ? kPowerAboveLimitMessage : kSpeedAboveLimitMessage;
        if (context.protocol) {
            const std::string code(section.code);
            const std::string text = context.messages ? context.messages->text(message) : std::string();
            context.protocol->print("%s: %s\n", code.c_str(), text.c_str());
        }
    }
    // Finishes the file before checking it, so that a failure at finishing is reported too; the
    // callback is the only report, and the return stays 0.
    solutionsFile.finish();
    if (solutionsFile.failed() && context.solutionsNotWritten)
        context.solutionsNotWritten(solutionsFile.path(), solutionsFile.writeFailure());
    return 0;
}

} // namespace engines
