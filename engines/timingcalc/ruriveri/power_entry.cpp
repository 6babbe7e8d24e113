// The installed power entry of the timing engine.
#include "engines/timingcalc/ruriveri/power_entry.h"

#include "engines/timingcalc/ruriveri/power_entry_dialog.h"

namespace engines {

namespace {
PowerEntryDialog& dialogEntry() {
    static PowerEntryDialog entry;
    return entry;
}
PowerEntry* installed = nullptr;
} // namespace

PowerEntry& powerEntry() {
    return installed ? *installed : dialogEntry();
}

PowerEntry* installPowerEntry(PowerEntry* entry) {
    PowerEntry* previous = installed;
    installed = entry;
    return previous;
}

int RunPowerEntryDialog(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) {
    double power = 0, width = 0;
    if (!powerEntry().ask(request, power, width))
        return 0;
    nominalPower = power;
    beltWidth = width;
    return 1;
}

} // namespace engines
