// UMWELT: the operating conditions of a timing-belt drive.
#include "common/window/launcher.h"
#include "dialogs/framework/umwelt/operating_conditions_dialog.h"

int main(int argc, char* argv[]) {
    const platform::ui::ProgramArguments arguments{{argv + 1, argv + argc}};
    if (!umwelt::dialogTemplate(arguments))
        return umwelt::runSilent();
    return common::runProgram(argc, argv, {"UMWELT"}, umwelt::runDialog);
}
