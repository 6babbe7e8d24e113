// timingcalc: the timing-belt drive design engine.
#include "common/window/launcher.h"
#include "engines/timingcalc/ruriveri/timing_design.h"
#include "engines/timingcalc/timing_main.h"

int main(int argc, char* argv[]) {
    // The window system comes with the first window or box: a run that ends without one (not started by a
    // form, inputs refused) needs no display.
    return common::runProgram(argc, argv, {"timingcalc", 1, platform::ui::WindowSystemStart::OnDemand},
                              [](const platform::ui::ProgramArguments& args) {
                                  return engines::TimingMain(args, engines::DesignAllProfiles);
                              });
}
