// The suite's launcher: the window layer's start-up with the message sink every program shows its boxes through.
//
//     int main(int argc, char* argv[]) {
//         return common::runProgram(argc, argv, {"vbtable"}, [](const platform::ui::ProgramArguments& args) {
//             return vbtable::run(args);
//         });
//     }
#pragma once

#include "common/message_sink.h"
#include "platform/ui/launcher.h"

namespace common {

// As platform::ui::runProgram; while the program runs, `messages` is the installed message sink (by default
// one that shows message boxes; the host passes its own with the error box).
int runProgram(int argc, char* argv[], const platform::ui::ProgramInfo& info,
               const platform::ui::ProgramFunction& program, MessageSink* messages = nullptr);

} // namespace common
