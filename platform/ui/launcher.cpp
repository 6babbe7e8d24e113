// The shared start-up and top-level error report of the suite's programs.
#include "platform/ui/launcher.h"

#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scripted_driver.h"

#include <QApplication>

#include <cstdio>
#include <exception>

namespace platform::ui {

std::string ProgramArguments::commandTail() const {
    std::string tail;
    for (const std::string& arg : arguments) {
        if (!tail.empty())
            tail += ' ';
        tail += arg;
    }
    return tail;
}

int runProgram(int argc, char* argv[], const ProgramInfo& info, const ProgramFunction& program) {
    QApplication application(argc, argv);
    platform::useCNumericLocale();
    QApplication::setApplicationName(QString::fromStdString(info.title));

    auto driver = ScriptedDriver::fromEnvironment();
    if (!driver) {
        std::fprintf(stderr, "%s: %s\n", info.title.c_str(), driver.error().c_str());
        return info.failureExitCode;
    }

    ProgramArguments arguments;
    for (int i = 1; i < argc; ++i)
        arguments.arguments.emplace_back(argv[i]);

    std::string failure;
    try {
        return program(arguments);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    std::fprintf(stderr, "%s: unexpected error: %s\n", info.title.c_str(), failure.c_str());
    messageBox(nullptr, "Unexpected error: " + utf8ToCp1252(failure), utf8ToCp1252(info.title), MessageButtons::Ok,
               MessageIcon::Error);
    return info.failureExitCode;
}

} // namespace platform::ui
