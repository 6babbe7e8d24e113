// The timing-belt assistant's run.
#include "dialogs/framework/tbassist/tbassist.h"

#include "common/assistant_run.h"
#include "common/message_sink.h"
#include "dialogs/framework/tbassist/assistant.h"
#include "dialogs/framework/tbassist/pages.h"

namespace tbassist {

int run(dialogs::framework::FrameworkRun& run) {
    run.ensureWindows();
    DriveData drive;
    if (drive.WerteAusFormularLesen(run.form()) == 0) {
        common::showMessage("Fehler WerteAusFormularLesen", std::string(kProgramTitle));
        drive.SetDefaults();
    }
    if (!platform::ui::loadProgramTemplatesOrReport(tbassistDialogs()))
        return 1;
    const int sprachIndex = run.sprachIndex();
    const int languageCode = run.languageCode();
    const RunEnd end = runAssistant(
        drive, run.form(), sprachIndex,
        [&](int page, DriveData& data, int& nextPage) {
            return showPage(page, data, sprachIndex, nextPage, languageCode);
        },
        [] { return common::startEngineFromAssistant("timingcalc.exe"); });
    switch (end) {
    case RunEnd::EngineStarted:
        run.handOn();
        return 0;
    case RunEnd::EngineFailed:
        // The host would wait for ever for a release that no engine will make.
        run.release();
        return 1;
    case RunEnd::Cancelled:
        // What the pages before the cancel wrote is not taken: the form keeps its values.
        run.releaseUnchanged();
        return 0;
    }
    return 0;
}

} // namespace tbassist
