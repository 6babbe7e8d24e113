// c2cond: the special operating conditions of a V-belt drive, temperatures in degrees Fahrenheit.
#include "common/window/launcher.h"
#include "dialogs/plain/c2cond/c2cond.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"c2cond", 1}, c2cond::run); }
