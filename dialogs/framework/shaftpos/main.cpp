// SHAFTPOS: the arrangement of the shafts.
#include "dialogs/framework/shaftpos/shaft_position_dialog.h"

int main(int argc, char* argv[]) {
    return dialogs::framework::runFrameworkProgram(argc, argv, shaftpos::kProgram, shaftpos::run);
}
