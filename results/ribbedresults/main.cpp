// ribbedresults: the ribbed-belt results table.
#include "common/window/launcher.h"
#include "results/ribbedresults/ribbedresults.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"ribbedresults", 1}, ribbedresults::run); }
