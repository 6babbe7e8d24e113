// tbprofile: the timing-belt section chooser.
#include "common/window/launcher.h"
#include "dialogs/plain/tbprofile/tbprofile.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"tbprofile", 1}, tbprofile::run); }
