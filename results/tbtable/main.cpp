// tbtable: the timing-belt results table.
#include "common/window/launcher.h"
#include "results/tbtable/tbtable.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"tbtable", 1}, tbtable::run); }
