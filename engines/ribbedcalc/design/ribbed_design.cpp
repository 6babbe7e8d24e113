// The ribbed-belt design search: the selected profiles in order, each preselected by its speed limit.
#include "engines/ribbedcalc/design/ribbed_design.h"

#include "common/message_sink.h"
#include "engines/common/ribbeddata/ribbed_profiles.h"
#include "engines/common/shell/engine_profile.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

namespace engines {

namespace {
// Message number looked up in context.messages for the protocol line of a selected profile that is
// not designed because speed 1 is above its limit.
constexpr int kMessageSpeedAboveLimit = 4;
}

int DesignAllRibbedProfiles(RibbedInputs inputs, int, int& solutions, RejectionCounts& counts,
                            const DesignContext& context) {
    // Nonzero svmax and sc2 become booleans; the target carries them to each profile, where svmax
    // can lift the belt-speed check and sc2 raises the service factor.
    const RibbedDesignFlags flags{context.svmax != 0, context.sc2 != 0};
    // For example, service factor 1.4 and power 5000 give 7000, which goes to both the speed
    // preselection and the profile design.
    const double designPower = inputs.serviceFactor * inputs.power;
    // One cache for the whole pass, reached by every profile design through the target's pointer.
    PriceFileCache priceFiles;
    const RibbedDesignTarget target{
        &context, platform::resolveForWrite(engineProfile(EngineKind::Ribbed).solutionsFile, context.programDirectory),
        flags, &priceFiles};
    // Once the solutions file reports a failure, the remaining profiles are not tried.
    for (int profile = 0; profile < kRibbedProfiles && !target.solutionsFile.failed(); ++profile) {
        if (inputs.profileFlags[static_cast<size_t>(profile)] == 0)
            continue;
        const std::string code(ribbedProfile(profile)->code);
        const int preselection =
            context.firstProcessingMode ? kProfileAdmissible : CheckProfileLimits(profile, designPower, inputs.speed1);
        if (context.debug) {
            const std::string note = platform::formatC("Vorauswahl Profil(%d) = %d", profile, preselection);
            if (context.debugLog)
                context.debugLog->write(note + "\n");
            common::showMessage(note);
        }
        if (preselection == kProfileAdmissible) {
            DesignRibbedProfile(profile, code, inputs, designPower, solutions, counts, target);
        } else if (context.protocol) {
            const std::string text = context.messages ? context.messages->text(kMessageSpeedAboveLimit) : std::string();
            context.protocol->print("%s: %s\n", code.c_str(), text.c_str());
        }
    }
    // Runs after every profile, so a write failure is reported once, through the callback only
    // when one is set; the return stays 0 either way.
    target.solutionsFile.finish();
    if (target.solutionsFile.failed() && context.solutionsNotWritten)
        context.solutionsNotWritten(target.solutionsFile.path(), target.solutionsFile.writeFailure());
    return 0;
}

} // namespace engines
