// ribbedcalc: the ribbed-belt drive design engine.
#include "common/window/launcher.h"
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "engines/ribbedcalc/ribbed_main.h"

int main(int argc, char* argv[]) {
    // The window system comes with the first window or box: a run that ends without one (not started by a
    // form, inputs refused) needs no display.
    return common::runProgram(argc, argv, {"ribbedcalc", 1, platform::ui::WindowSystemStart::OnDemand},
                              [](const platform::ui::ProgramArguments& args) {
                                  return engines::RibbedMain(args, engines::DesignAllRibbedProfiles);
                              });
}
