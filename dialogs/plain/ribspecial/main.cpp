// ribspecial: order texts and gross prices of a ribbed-belt drive's special designs.
#include "common/window/launcher.h"
#include "dialogs/plain/ribspecial/ribspecial.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"ribspecial", 1}, ribspecial::run); }
