// The launcher that every program's main() hands over to.
//
//     int main(int argc, char* argv[]) {
//         return platform::ui::runProgram(argc, argv, {"vbtable"}, [](const platform::ui::ProgramArguments& args) {
//             return vbtable::run(args);
//         });
//     }
//
// runProgram creates the QApplication (at start, or on demand: see WindowSystemStart), sets LC_NUMERIC to "C" right
// after (platform::useCNumericLocale), makes the program directory known, installs the scripted driver named in
// SUITE_UI_SCRIPT (see scripted_driver.h) or, started by a test without one, hands the failures it logs to the test
// program (platform/base/under_test.h), runs the program and returns its exit code. An exception that escapes the
// program is reported (standard error and a message box captioned with the program's title) and ends it with
// `failureExitCode`. Releasing the exchange table and other resources is the program's own business (RAII inside its
// function), so that it happens on every path.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

// When a program's window system (the QApplication) is created.
enum class WindowSystemStart {
    AtStart,  // before the program runs
    OnDemand, // at the first ensureWindowSystem(): a program that shows nothing runs without a display
};

struct ProgramInfo {
    std::string title;        // the program's name, for error reports and the application object
    int failureExitCode = -1; // returned after an uncaught exception or a broken driver script
    WindowSystemStart windows = WindowSystemStart::AtStart;
};

struct ProgramArguments {
    std::vector<std::string> arguments; // argv[1..]
    // The command tail as one text: the arguments joined by single blanks.
    std::string commandTail() const;
};

using ProgramFunction = std::function<int(const ProgramArguments& arguments)>;

int runProgram(int argc, char* argv[], const ProgramInfo& info, const ProgramFunction& program);

// Creates the window system of a program started with WindowSystemStart::OnDemand, once; does nothing when an
// application object exists already (also in a test that made its own). Call it before the first window or
// message box.
void ensureWindowSystem();

} // namespace platform::ui
