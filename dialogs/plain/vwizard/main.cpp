// vwizard: the V-belt assistant.
#include "common/window/launcher.h"
#include "dialogs/plain/vwizard/vwizard.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"vwizard", 1}, vwizard::run); }
