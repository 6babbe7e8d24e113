// Lumo: the belt-length program that a form starts on its exchange table.
#include "dialogs/framework/common/framework_program.h"

#include "dialogs/framework/Lumo/lumo_run.h"
#include "dialogs/framework/Lumo/pages.h"
#include "platform/base/program_dir.h"

int main(int argc, char* argv[]) {
    using namespace dialogs::framework;
    static const FrameworkProgram program{"Lumo", CommandLineRule::Ignored};
    return runFrameworkProgram(argc, argv, program, [](FrameworkRun& run) {
        const auto verzeichnis = platform::programDirectory();
        if (!run.startedByForm()) {
            // Ends at once, the exchange untouched; the temporary drawing is still created empty.
            lumo::LaufDateien dateien(verzeichnis);
            run.leaveUntouched();
            return 0;
        }
        run.ensureWindows();
        if (!platform::ui::loadProgramTemplatesOrReport(lumo::programDialogs()))
            return 1;
        lumo::LumoLauf(run.form(), verzeichnis);
        return 0; // the exchange is released when the run ends, after a cancel as after the finish
    });
}
