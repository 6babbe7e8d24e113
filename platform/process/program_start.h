// Starting a program from a Windows-style command text, without a shell.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

// Whether a started program stays in the chain of programs that the waiting host watches.
enum class ChainMembership {
    inherit, // keeps the chain pipe this process inherited (a program that carries the exchange on)
    leave,   // gets no chain pipe (a viewer that may outlive the exchange)
};

struct StartOptions {
    // The started program's working directory; empty: the directory the program lies in.
    std::filesystem::path workingDirectory;
    ChainMembership chain = ChainMembership::inherit;
    // Extra "NAME=value" entries of the program's environment, besides this process's own.
    std::vector<std::string> environment;
    // A descriptor of this process that the program inherits at the same number (-1: none).
    int inheritedFd = -1;
};

// Starts the program of `commandText` (split by splitCommandLine, the program found by resolveProgram with
// the working directory of the options) with the arguments as an argument vector, in its own session and
// working directory, with this process's environment. The program runs on its own; it is reaped when it
// ends. Returns its process id, or an error whose message quotes the command as written.
Result<pid_t> startProgram(std::string_view commandText, const StartOptions& options = {});

} // namespace platform
