// anzeig, protokol: the suite's read-only text viewer under the names the engines start it by.
#include "common/window/launcher.h"
#include "engines/textviewer/text_viewer.h"

int main(int argc, char* argv[]) { return common::runProgram(argc, argv, {"textviewer", 1}, engines::runTextViewer); }
