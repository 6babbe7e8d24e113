// The launcher that every program's main() hands over to.
//
//     int main(int argc, char* argv[]) {
//         return platform::ui::runProgram(argc, argv, {"vbtable"}, [](const platform::ui::ProgramArguments& args) {
//             return vbtable::run(args);
//         });
//     }
//
// runProgram creates the QApplication, sets LC_NUMERIC to "C" right after (platform::useCNumericLocale), makes the
// program directory known, installs the scripted driver named in SUITE_UI_SCRIPT (see scripted_driver.h), runs
// the program and returns its exit code. An exception that escapes the program is reported (standard error and a
// message box captioned with the program's title) and ends it with `failureExitCode`. Releasing the exchange
// table and other resources is the program's own business (RAII inside its function), so that it happens on
// every path.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

struct ProgramInfo {
    std::string title;        // the program's name, for error reports and the application object
    int failureExitCode = -1; // returned after an uncaught exception or a broken driver script
};

struct ProgramArguments {
    std::vector<std::string> arguments; // argv[1..]
    // The command tail as one text: the arguments joined by single blanks.
    std::string commandTail() const;
};

using ProgramFunction = std::function<int(const ProgramArguments& arguments)>;

int runProgram(int argc, char* argv[], const ProgramInfo& info, const ProgramFunction& program);

} // namespace platform::ui
