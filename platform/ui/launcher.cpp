// The shared start-up and top-level error report of the suite's programs.
#include "platform/ui/launcher.h"

#include "platform/base/encoding.h"
#include "platform/base/failure_log.h"
#include "platform/base/numbers.h"
#include "platform/base/under_test.h"
#include "platform/ui/deferred_icons.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scripted_driver.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace platform::ui {
namespace {

// What the on-demand creation needs: Qt keeps references to argc and argv for the application's lifetime.
struct WindowSystem {
    int* argc = nullptr;
    char** argv = nullptr;
    std::string title;
    std::unique_ptr<QApplication> application;
};

WindowSystem& windowSystem() {
    static WindowSystem system;
    return system;
}

void createApplication(WindowSystem& system) {
    system.application = std::make_unique<QApplication>(*system.argc, system.argv);
    platform::useCNumericLocale();
    QApplication::setApplicationName(QString::fromStdString(system.title));
    deferRarelyShownIcons();
    showWaitingCursors();
}

// Ends the application object that runProgram made, on every way out of it.
struct ApplicationEnd {
    ~ApplicationEnd() {
        WindowSystem& system = windowSystem();
        system.application.reset();
        system.argc = nullptr;
        system.argv = nullptr;
    }
};

} // namespace

void ensureWindowSystem() {
    if (QCoreApplication::instance())
        return;
    WindowSystem& system = windowSystem();
    if (!system.argc)
        return;
    createApplication(system);
}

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
    WindowSystem& system = windowSystem();
    system.argc = &argc;
    system.argv = argv;
    system.title = info.title;
    ApplicationEnd end;
    if (info.windows == WindowSystemStart::AtStart)
        createApplication(system);
    else
        platform::useCNumericLocale();

    auto driver = ScriptedDriver::fromEnvironment();
    if (!driver) {
        std::fprintf(stderr, "%s: %s\n", info.title.c_str(), driver.error().c_str());
        return info.failureExitCode;
    }
    // Without a script no log of the program's reaches the test that started it: the failures it logs go to the
    // test program.
    std::optional<FailureWatch> failuresToTheTest;
    if (!*driver && runsUnderTest())
        failuresToTheTest.emplace(
            [title = info.title](const std::string& message) { handFailureToTheTest(title, message); });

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
    ensureWindowSystem();
    messageBox(nullptr, "Unexpected error: " + utf8ToCp1252(failure), utf8ToCp1252(info.title), MessageButtons::Ok,
               MessageIcon::Error);
    return info.failureExitCode;
}

} // namespace platform::ui
