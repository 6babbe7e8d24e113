// ZERVOLAN: the host program, which opens, calculates, shows and saves forms.
#include "common/window/launcher.h"
#include "host/shell/dialogs/common/shell_user_messages.h"
#include "host/shell/zervolan/host_main_window.h"

int main(int argc, char* argv[]) {
    host::ShellUserMessages messages;
    return common::runProgram(
        argc, argv, {"ZERVOLAN", 1},
        [](const platform::ui::ProgramArguments& arguments) { return host::runHost(arguments.arguments); }, &messages);
}
