// tbassist: the timing-belt assistant.
#include "dialogs/framework/tbassist/tbassist.h"

int main(int argc, char* argv[]) {
    return dialogs::framework::runFrameworkProgram(argc, argv, tbassist::kProgram, tbassist::run);
}
