// The suite's launcher over the window layer's start-up.
#include "common/window/launcher.h"

#include "common/window/message_box_sink.h"

namespace common {

int runProgram(int argc, char* argv[], const platform::ui::ProgramInfo& info,
               const platform::ui::ProgramFunction& program, MessageSink* messages) {
    // The sink lives inside the program function, so it is installed exactly while the program
    // runs. When the function returns, ScopedInstall puts back the earlier sink. `messages` is not
    // owned here, and the caller must keep it alive through the run.
    return platform::ui::runProgram(argc, argv, info, [&](const platform::ui::ProgramArguments& arguments) {
        MessageBoxSink messageBoxes;
        ScopedInstall<MessageSink> sink(messages ? *messages : messageBoxes);
        return program(arguments);
    });
}

} // namespace common
