// The preselection of a section by its power and speed limits.
#include "engines/common/vbeltdata/vbelt_sections.h"

namespace engines {

namespace {
// vbeltSection returns &kVBeltSections[number], so each entry's number must equal its index. This
// check makes a reordered or skipped row fail the build.
consteval bool numbersMatchPositions() {
    for (int k = 0; k < kVBeltSectionCount; ++k)
        if (kVBeltSections[k].number != k)
            return false;
    return true;
}
static_assert(numbersMatchPositions());
} // namespace

// Power is checked before speed, so a section over both limits reports 401. A nullopt limit never
// fails, which makes DWK_SPB always admissible.
int CheckTypeLimits(int section, double designPowerW, double speed1Rpm) {
    const VBeltSection* data = vbeltSection(section);
    // A number outside 0..78 is not rejected here.
    if (!data)
        return kTypeAdmissible;
    if (data->powerLimitW && designPowerW > *data->powerLimitW)
        return kTypePowerAboveLimit;
    if (data->speedLimitRpm && speed1Rpm > *data->speedLimitRpm)
        return kTypeSpeedAboveLimit;
    return kTypeAdmissible;
}

} // namespace engines
