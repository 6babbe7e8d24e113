// c2condrib: the special operating conditions of a ribbed-belt drive, temperatures in degrees Celsius.
#include "common/window/launcher.h"
#include "dialogs/plain/c2condrib/c2condrib.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"c2condrib", 1}, c2condrib::run); }
