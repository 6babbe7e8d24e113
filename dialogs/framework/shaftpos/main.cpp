// SHAFTPOS: the arrangement of the shafts.
#include "common/window/launcher.h"
#include "dialogs/framework/shaftpos/shaft_position_dialog.h"

int main(int argc, char* argv[]) {
    const platform::ui::ProgramArguments arguments{{argv + 1, argv + argc}};
    if (shaftpos::isSilent(arguments))
        return shaftpos::runSilent();
    return common::runProgram(argc, argv, {"SHAFTPOS"}, shaftpos::runDialog);
}
