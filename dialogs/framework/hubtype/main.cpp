// hubtype: the hub type of a V-belt drive's pulleys.
#include "common/window/launcher.h"
#include "dialogs/framework/hubtype/hub_type_dialog.h"

int main(int argc, char* argv[]) {
    const platform::ui::ProgramArguments arguments{{argv + 1, argv + argc}};
    if (hubtype::isSilent(arguments))
        return hubtype::runSilent();
    return common::runProgram(argc, argv, {"hubtype"}, hubtype::runDialog);
}
