// timingcalc: the timing-belt drive design engine.
#include "common/window/launcher.h"
#include "engines/timingcalc/ruriveri/timing_design.h"
#include "engines/timingcalc/timing_main.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"timingcalc", 1}, [](const platform::ui::ProgramArguments& args) {
        return engines::TimingMain(args, engines::DesignAllProfiles);
    });
}
