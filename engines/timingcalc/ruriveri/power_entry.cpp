// The installed power entry of the timing engine.
#include "engines/timingcalc/ruriveri/power_entry.h"

namespace engines {
namespace {

// Answers every request as Cancel, so a run with no installed entry goes on without the internal
// power entry.
class NoPowerEntry final : public PowerEntry {
public:
    bool ask(const PowerEntryRequest&, double&, double&) override { return false; }
};

} // namespace

// The values go to locals first, so a refused ask leaves the caller's outputs as they were.
int RunPowerEntryDialog(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) {
    double power = 0, width = 0;
    if (!common::installed<PowerEntry>().ask(request, power, width))
        return 0;
    nominalPower = power;
    beltWidth = width;
    return 1;
}

} // namespace engines

template <>
engines::PowerEntry& common::defaultImplementation<engines::PowerEntry>() {
    static engines::NoPowerEntry entry;
    return entry;
}
