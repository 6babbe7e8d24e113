// anzeig, protokol: the suite's read-only text viewer under the names the engines start it by.
#include "engines/textviewer/text_viewer.h"

int main(int argc, char* argv[]) {
    return platform::ui::runProgram(argc, argv, {"textviewer", 1}, engines::runTextViewer);
}
