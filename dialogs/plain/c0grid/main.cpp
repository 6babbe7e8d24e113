// c0grid: the C0 grid.
#include "common/window/launcher.h"
#include "dialogs/plain/c0grid/c0grid.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"c0grid", 1}, c0grid::run); }
