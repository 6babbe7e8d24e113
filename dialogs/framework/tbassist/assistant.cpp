/*
 * Runs the assistant's page loop after clearing later results: each shown page picks the next one,
 * and Cancel or a page number outside 2 to 7 ends the run as Cancelled. Finish runs the form write
 * step and starts the engine, and any error text from the engine fails the run.
 */
#include "dialogs/framework/tbassist/assistant.h"

#include "common/message_sink.h"

namespace tbassist {

RunEnd runAssistant(DriveData& drive, dialogs::framework::FormData& form, int sprachIndex, const ShowPage& showPage,
                    const StartEngine& startEngine) {
    drive.ResetLaterResults(form);
    int nextPage = kFirstPage;
    int lastPageLeft = 0;
    for (;;) {
        if (nextPage == kFinish) {
            drive.WerteInFormularSchreiben(form, lastPageLeft, sprachIndex);
            if (startEngine()) {
                common::showMessage("Assistent: Fehler bei Start von Programm timingcalc.exe");
                return RunEnd::EngineFailed;
            }
            return RunEnd::EngineStarted;
        }
        if (nextPage < kFirstPage || nextPage > kLastPage)
            return RunEnd::Cancelled;
        const int page = nextPage;
        // A page that closes without choosing a target leaves kEnd here, so the range check ends
        // the run as Cancelled.
        nextPage = kEnd;
        if (showPage(page, drive, nextPage))
            return RunEnd::Cancelled;
        if (page >= 4)
            lastPageLeft = page;
    }
}

} // namespace tbassist
