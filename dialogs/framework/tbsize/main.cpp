// TBSIZE: the width or the length of a timing belt.
#include "common/window/launcher.h"
#include "dialogs/framework/common/form_session.h"
#include "dialogs/framework/tbsize/belt_size_dialog.h"

int main(int argc, char* argv[]) {
    const platform::ui::ProgramArguments arguments{{argv + 1, argv + argc}};
    // An empty command line shows nothing and writes nothing: the exchange is only released.
    if (tbsize::ParseModeArgument(arguments.commandTail()).start == tbsize::CommandLine::Start::Nothing) {
        dialogs::framework::FormSession session;
        return 0;
    }
    return common::runProgram(argc, argv, {"TBSIZE"}, tbsize::run);
}
