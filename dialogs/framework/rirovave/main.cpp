// RIROVAVE: speeds, ratio and pulleys of a timing-belt drive.
#include "dialogs/framework/rirovave/speeds_dialog.h"

int main(int argc, char* argv[]) {
    return dialogs::framework::runFrameworkProgram(argc, argv, rirovave::kProgram, rirovave::run);
}
