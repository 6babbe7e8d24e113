// The timing-belt engine program.
#include "engines/timingcalc/timing_main.h"

#include "common/exchange_session.h"
#include "common/fault_texts.h"
#include "common/message_sink.h"
#include "dblink/catalogue_check/catalogue_check.h"
#include "dblink/dblink.h"
#include "engines/common/shell/engine_profile.h"
#include "engines/common/shell/input_check.h"
#include "engines/common/shell/input_reader.h"
#include "engines/common/shell/result_variables.h"
#include "engines/common/window/engine_run.h"
#include "engines/common/window/engine_templates.h"
#include "engines/common/window/new_calc_dialog.h"
#include "engines/common/window/program_starts.h"
#include "engines/common/window/wait_dialog.h"
#include "engines/timingcalc/catalogue_opening.h"
#include "engines/timingcalc/power_entry_dialog.h"
#include "engines/timingcalc/ruriveri/catalogue_query.h"
#include "engines/timingcalc/ruriveri/timing_design.h"
#include "platform/base/numbers.h"
#include "platform/base/string_table.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"

#include <optional>
#include <string>
#include <vector>

namespace engines {
namespace {

// The catalogue library's message boxes go through the program's message sink.
int catalogueMessageBox(void*, const char* text, const char* caption, int icon) {
    // Every box is answered OK, so the library never sees a cancel. A null caption falls back to
    // the default Caption and a null text to an empty one, and only the library's warning icon is
    // carried over.
    common::Caption title;
    if (caption)
        title = caption;
    common::showMessage(text ? text : "", title,
                        icon == DBLINK_ICON_WARNING ? common::MessageIcon::Warning : common::MessageIcon::None);
    return platform::ui::IDOK;
}

// The outcome of the catalogue's opening, reported as the program reports it.
bool reportCatalogueOpening(const CatalogueOpening::Outcome& outcome) {
    // There are three outcomes. The catalogue opened; or the file could not be read, reported as
    // one fault; or the data source was not reached, reported with two plain messages.
    if (outcome.opened)
        return true;
    if (outcome.unreadable) {
        common::showFault(*outcome.unreadable);
        return false;
    }
    common::showMessage(platform::formatC("Kann DatenBank %s nicht \xF6"
                                          "ffnen!",
                                          kTimingCatalogue));
    common::showMessage("Open_Abfangen");
    return false;
}

bool closeTimingCatalogue() {
    // A nonzero result from Close_ODBC_DB counts as closed. Otherwise two messages are shown, and
    // the caller ends the run.
    if (Close_ODBC_DB(kTimingCatalogue) != 0)
        return true;
    common::showMessage(platform::formatC("Kann DatenBank %s nicht schlie\xDF"
                                          "en!",
                                          kTimingCatalogue));
    common::showMessage("Close_Abfangen");
    return false;
}

} // namespace

// Every path returns 1. The power dialog and the catalogue box handler are installed first, so
// they serve every power entry and catalogue call of the run.
int TimingMain(const platform::ui::ProgramArguments& arguments, const TimingDesignSearch& design) {
    PowerEntryDialog powerDialog;
    const common::ScopedInstall<PowerEntry> dialogEntry(powerDialog);
    DBLink_SetMessageBoxHandler(catalogueMessageBox, nullptr);
    const EngineProfile& profile = engineProfile(EngineKind::Timing);

    common::ExchangeSession exchange;
    if (exchange.count() == 0) {
        exchange.leaveUntouched(); // not started by a form
        return 1;
    }
    // The wait cursor is kept in an optional so it can be dropped before a viewer or a fault
    // shows; otherwise it ends with the function.
    std::optional<platform::ui::WaitCursor> waitCursor(std::in_place);
    // Update mode skips the error viewer, ends the loop after the first pass and writes no
    // internal power back.
    const bool updateMode = !arguments.commandTail().empty();
    if (!registerEngineTemplates(EngineKind::Timing))
        return 1;
    // The language comes from the exchange table and picks the message file and the wait dialog's
    // language.
    const int language = common::GetLanguageCode(exchange.table(), exchange.count(), profile.languageVariant);
    platform::programStrings().setLanguage(language); // message boxes without caption speak it
    common::MessageFile messages(common::kTimingMessageLayout);
    if (!loadEngineMessages(profile, language, messages))
        return 1;
    // The engine's files and the result folder are shared by every host of the suite: one calculation owns
    // them from here until its results table has handed back.
    WaitDialog waitDialog(EngineKind::Timing, messages, language);
    platform::FolderLock resultFolder;
    // Without the lock, the exchange is released and the run ends before any file of an earlier
    // run is deleted.
    if (!lockResultFolder(resultFolder, waitDialog, language)) {
        exchange.release();
        return 1;
    }
    deleteFilesOfEarlierRun(profile);

    auto [inputs, flags] = ReadTimingInputs(exchange.variables(), updateMode);
    common::ExchangeWriter writer;
    // A failed check writes its text to error.txt. Outside update mode a viewer is started to show
    // it, and the refused run is released with its results cleared.
    if (CheckTimingInputs(inputs, language, workingFile("error.txt")) != 0) {
        if (!updateMode && !startViewer("anzeig.exe error.txt", language))
            common::showMessage("Fehler bei Start von Programm anzeig.exe");
        releaseRefusedRun(exchange, [&] { ClearTimingResults(exchange.variables(), writer); });
        waitCursor.reset();
        return 1;
    }

    // These are passed by reference to every pass, so they hold what the last pass left. They are
    // written back only in internal mode outside update mode.
    double powerEntered = 0;
    double widthEntered = 0;
    // One connection for every pass of the run: opened for the first, closed after the last. It opens, and the
    // first pass's tables are read, while the wait dialog comes up.
    CatalogueOpening opening(kTimingCatalogue, language, CatalogueQueriesOfPass(inputs, flags.internalMode),
                             catalogueMessageBox, nullptr);
    // The opening is finished only once, on the first pass; later passes keep using the connection
    // that is still open.
    bool catalogueOpen = false;
    for (;;) {
        waitDialog.clearStatus();
        waitDialog.show();
        int solutions = 0;
        int searchResult = 0;
        std::optional<std::string> notWritten; // the report when the solutions file cannot be written
        {
            // The pass's files live in this block, so they go out of scope before the wait dialog
            // closes or a fault is shown.
            DesignPassFiles files(false);
            emptySolutionsFile(profile);
            // The counts start at zero for each pass and feed the protocol summary.
            TimingRejectionCounts counts{};
            // finish hands over the opening's outcome, and the library boxes held back during the
            // opening are shown here, on this thread.
            if (!catalogueOpen && !reportCatalogueOpening(opening.finish()))
                return 1;
            catalogueOpen = true;
            DesignContext context = makeDesignContext(files, messages, flags.debug != 0, flags.internalMode);
            context.updateMode = updateMode;
            context.languageCode = language;
            context.showStatus = [&waitDialog](std::string_view text) { waitDialog.reportProgress(text); };
            context.escapePressed = [&waitDialog] { return waitDialog.escapePressed(); };
            // The design search reports an unwritable solutions file here. The pass then puts that
            // report in the protocol instead of the summary, and the run ends with it as a fault.
            context.solutionsNotWritten = [&](const std::filesystem::path& file, const std::string& reason) {
                notWritten = common::solutionsNotWrittenText(language, file, reason);
            };
            searchResult = design(inputs, flags.price, solutions, counts, powerEntered, widthEntered, context);
            // From here on, every catalogue query is asked again rather than answered from what
            // the opening read ahead.
            opening.endReadAhead();
            // These are the same conditions that end the loop below, plus an unwritten file, so
            // the connection is closed exactly when no further pass follows.
            const bool lastPass = notWritten || solutions > 0 || updateMode || searchResult == kDesignEscaped;
            if (lastPass && !closeTimingCatalogue())
                return 1;
            if (notWritten)
                files.protocol.print("%s\n", notWritten->c_str());
            else
                WriteTimingProtocolSummary(files.protocol, messages, solutions, counts);
        }
        waitDialog.close();
        if (notWritten) {
            waitCursor.reset();
            common::showFault(*notWritten);
            ClearTimingResults(exchange.variables(), writer);
            exchange.release();
            return 1;
        }
        if (flags.debug)
            common::showMessage(platform::formatC("Anzahl L\xF6sungen: %d ", solutions));
        // Without a solution, update mode or Escape, the user is offered a new calculation with
        // the standard pulley and length options.
        if (solutions > 0 || updateMode || searchResult == kDesignEscaped)
            break;
        if (RunNewCalcDialog(profile, language, inputs.standardPulleysOnly, inputs.standardLengthsOnly) !=
            kNewCalculation) {
            // If the user declines, the catalogue is closed, the results are cleared and the
            // options are written back before the run ends.
            if (!closeTimingCatalogue())
                return 1;
            ClearTimingResults(exchange.variables(), writer);
            WriteBackTimingOptions(exchange.variables(), writer, messages, inputs.standardPulleysOnly,
                                   inputs.standardLengthsOnly, inputs.bushKind);
            return 1;
        }
        // If the user accepts, the options go back to the exchange and the loop runs another pass
        // on the connection that is still open.
        WriteBackTimingOptions(exchange.variables(), writer, messages, inputs.standardPulleysOnly,
                               inputs.standardLengthsOnly, inputs.bushKind);
    }

    if (flags.internalMode && !updateMode)
        WriteInternalPower(exchange.variables(), writer, powerEntered, widthEntered);
    WriteBackTimingOptions(exchange.variables(), writer, messages, inputs.standardPulleysOnly,
                           inputs.standardLengthsOnly, inputs.bushKind);
    // The results table is started while the result folder lock is held, and only after it has
    // started is the exchange handed on.
    if (!startResultsTable(resultsTableCommand(profile, updateMode), resultFolder)) {
        common::showMessage("Fehler bei Start von Programm tbtable.exe");
        return 1;
    }
    exchange.handOn();
    return 1;
}

} // namespace engines
