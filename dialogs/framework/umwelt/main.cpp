// UMWELT: the operating conditions of a timing-belt drive.
#include "dialogs/framework/umwelt/operating_conditions_dialog.h"

int main(int argc, char* argv[]) {
    return dialogs::framework::runFrameworkProgram(argc, argv, umwelt::kProgram, umwelt::run);
}
