// defsender: the default sender of the address database into the form, without a window.
#include "addressbook/defsender/default_sender.h"
#include "common/window/launcher.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"defsender", 1},
                              [](const platform::ui::ProgramArguments&) { return addressbook::runDefaultSender(); });
}
