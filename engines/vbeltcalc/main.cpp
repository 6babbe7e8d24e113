// vbeltcalc: the V-belt drive design engine.
#include "common/window/launcher.h"
#include "engines/vbeltcalc/design/vbelt_design.h"
#include "engines/vbeltcalc/vbelt_main.h"

int main(int argc, char* argv[]) {
    // The window system comes with the first window or box: a run that ends without one (not started by a
    // form, inputs refused) needs no display.
    return common::runProgram(
        argc, argv, {"vbeltcalc", 1, platform::ui::WindowSystemStart::OnDemand},
        [](const platform::ui::ProgramArguments& args) { return engines::VBeltMain(args, engines::DesignAllTypes); });
}
