// vprofile: the V-belt section chooser.
#include "common/window/launcher.h"
#include "dialogs/plain/vprofile/vprofile.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"vprofile", 1}, vprofile::run); }
