// c2grid: the C2 grid of 36 buttons.
#include "common/window/launcher.h"
#include "dialogs/plain/c2grid/c2grid.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"c2grid", 1}, c2grid::run); }
