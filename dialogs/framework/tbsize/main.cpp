// TBSIZE: the width or the length of a timing belt.
#include "dialogs/framework/tbsize/belt_size_dialog.h"

int main(int argc, char* argv[]) {
    return dialogs::framework::runFrameworkProgram(argc, argv, tbsize::kProgram, tbsize::run);
}
