// c2gridv: the C2 grid of 24 buttons.
#include "common/window/launcher.h"
#include "dialogs/plain/c2gridv/c2gridv.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"c2gridv", 1}, c2gridv::run); }
