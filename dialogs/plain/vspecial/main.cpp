// vspecial: order texts and gross prices of a V-belt drive's special designs.
#include "common/window/launcher.h"
#include "dialogs/plain/vspecial/vspecial.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"vspecial", 1}, vspecial::run); }
