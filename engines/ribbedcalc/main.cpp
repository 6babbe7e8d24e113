// ribbedcalc: the ribbed-belt drive design engine.
#include "common/window/launcher.h"
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "engines/ribbedcalc/ribbed_main.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"ribbedcalc", 1}, [](const platform::ui::ProgramArguments& args) {
        return engines::RibbedMain(args, engines::DesignAllRibbedProfiles);
    });
}
