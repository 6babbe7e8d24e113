// vprofile: the section chooser on the form's exchange; its writes are those of the chooser, in place.
#include "dialogs/plain/vprofile/vprofile.h"

#include "dialogs/plain/common/profile_dialog.h"


namespace vprofile {

const platform::ui::ProgramDialogs& profileDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"vprofile.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    using namespace dialogs::plain;
    const PlainProgramRow& row = *plainProgram("vprofile");
    return runPlainProgram(row, profileDialogs(), [](PlainRun& program) {
        // The slots are found before the procedure is built, since it is given them along with
        // vars and setup; all of them live only inside this lambda.
        const ProfileSlots profile = findProfileSlots(program.vars);
        KeilriemenProfilDlgProc::Setup setup;
        setup.user = ProfileUser::Profile;
        // The mode comes from the status of the bearb slot, not its value.
        setup.mode = profileMode(program.vars.status(profile.bearb), true);
        setup.language = program.language;
        setup.lengths = findProfileLengths(program.vars);
        KeilriemenProfilDlgProc procedure(program.vars, profile, setup);
        platform::ui::Dialog dialog(ResourceNameForLanguage("KEILRIEMEN_EINGABE", program.row, program.language),
                                    &procedure);
        // A missing result becomes exit value 0; otherwise the value the dialog ended with is
        // returned.
        auto result = dialog.runModal();
        if (!result)
            return 0;
        return *result;
    });
}

} // namespace vprofile
