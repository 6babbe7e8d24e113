// A full ribbed-belt design pass over the delivered catalogue: all five profiles, solutions file written.
#include "bench/belt_design_pass.h"
#include "engines/ribbedcalc/design/ribbed_design.h"

namespace {

// Arg: bush kind (0 bored pulleys, 1 taper bushes).
void BM_RibbedDesignAllProfiles(benchmark::State& state) {
    engines::RibbedInputs inputs;
    inputs.power = 5500;
    inputs.speed1 = 2900;
    inputs.ratio = 2.5;
    inputs.serviceFactor = 1.3;
    inputs.c2Min = 1.1;
    inputs.c2Max = 2.5;
    inputs.ratioMin = 2.2;
    inputs.ratioMax = 2.8;
    inputs.laufz = 25000;
    inputs.standardPulleysOnly = 1;
    inputs.standardLengthsOnly = 1;
    inputs.bushKind = static_cast<int>(state.range(0));
    inputs.profileFlags.fill(1);
    bench::runBeltDesignPasses(state, inputs, "messripp.txt", "RESRIPP.DAT", engines::DesignAllRibbedProfiles);
}
BENCHMARK(BM_RibbedDesignAllProfiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
