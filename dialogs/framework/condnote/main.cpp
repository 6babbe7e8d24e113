// condnote: the special-conditions note and the choice texts of a form, rewritten without a window.
#include "dialogs/framework/common/framework_program.h"
#include "dialogs/framework/condnote/condnote.h"

int main(int argc, char* argv[]) {
    static constexpr dialogs::framework::FrameworkProgram program{"condnote",
                                                                  dialogs::framework::CommandLineRule::AlwaysSilent};
    return dialogs::framework::runFrameworkProgram(argc, argv, program, [](dialogs::framework::FrameworkRun& run) {
        condnote::ConditionData data;
        condnote::ReadFormVariables(run.form(), data);
        condnote::WriteConditionTexts(run.form(), data);
        return 0;
    });
}
