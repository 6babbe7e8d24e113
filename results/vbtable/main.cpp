// vbtable: the V-belt results table.
#include "common/window/launcher.h"
#include "results/vbtable/vbtable.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"vbtable", 1}, vbtable::run); }
