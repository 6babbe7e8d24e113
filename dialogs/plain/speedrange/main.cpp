// speedrange: the speed and ratio range dialog.
#include "common/window/launcher.h"
#include "dialogs/plain/speedrange/speedrange.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"speedrange", 1}, speedrange::run); }
