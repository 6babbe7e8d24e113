// startpanel: the suite's start screen, which starts the host with one of the project forms.
#include "common/window/launcher.h"
#include "startpanel/start_panel.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"startpanel", 1}, startpanel::runStartPanel);
}
