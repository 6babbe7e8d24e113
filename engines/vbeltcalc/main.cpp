// vbeltcalc: the V-belt drive design engine.
#include "common/window/launcher.h"
#include "engines/vbeltcalc/design/vbelt_design.h"
#include "engines/vbeltcalc/vbelt_main.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"vbeltcalc", 1}, [](const platform::ui::ProgramArguments& args) {
        return engines::VBeltMain(args, engines::DesignAllTypes);
    });
}
