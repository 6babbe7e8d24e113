// The program flow of the V-belt and ribbed-belt engines: one flow, and a table of what differs.
#pragma once

#include "common/exchange_session.h"
#include "common/fault_texts.h"
#include "common/message_sink.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/engine_profile.h"
#include "engines/common/shell/input_check.h"
#include "engines/common/shell/inputs.h"
#include "engines/common/shell/protocol.h"
#include "engines/common/shell/result_variables.h"
#include "engines/common/window/engine_run.h"
#include "engines/common/window/engine_templates.h"
#include "engines/common/window/new_calc_dialog.h"
#include "engines/common/window/program_starts.h"
#include "engines/common/window/wait_dialog.h"
#include "platform/base/string_table.h"
#include "platform/ui/event_loop.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engines {

// What sets one belt engine apart.
template <typename Inputs>
struct BeltEngine {
    EngineKind kind;
    // Reads the record and the loose flags from the exchange.
    std::function<std::pair<Inputs, BeltDriveFlags>(common::VariableSlots, const common::MessageFile&)> read;
    // Converts the inputs to metric units before they are prepared (none: no conversion).
    std::function<void(Inputs&)> toMetric;
    // Completes and checks the inputs; 1 when faults were written to the error file.
    std::function<int(Inputs&, const common::MessageFile&, const std::filesystem::path& errorFile)> prepareAndCheck;
    // One design pass.
    std::function<int(Inputs, int price, int& solutions, RejectionCounts&, const DesignContext&)> design;
    // Clears the result variables after input faults or a cancelled calculation.
    std::function<void(common::VariableSlots, common::VariableWriter&)> clearResults;
    // Reports a results table that did not start; returns the program's exit code.
    std::function<int(const std::string& command, const std::string& reason)> reportStartFailure;
    // When the exchange ends after a results table did not start: before the report, so that the host is not
    // left waiting on a box it may not see, or after it.
    enum class EndOfExchange { BeforeStartFailureReport, AfterStartFailureReport };
    EndOfExchange endAtStartFailure = EndOfExchange::AfterStartFailureReport;
};

// Runs the engine from the opening of the exchange to the start of its results table. `updateMode` is
// true when the program's command line was not empty. The exchange is ended on every way out, except after
// the results table started (it ends the exchange then). Returns the process exit code.
template <typename Inputs>
int runBeltEngine(const BeltEngine<Inputs>& engine, bool updateMode) {
    const EngineProfile& profile = engineProfile(engine.kind);
    common::ExchangeSession exchange;
    if (exchange.count() == 0) {
        exchange.leaveUntouched(); // not started by a form
        return 1;
    }
    if (!registerEngineTemplates(engine.kind))
        return 1;
    const int language = common::GetLanguageCode(exchange.table(), exchange.count(), profile.languageVariant);
    platform::programStrings().setLanguage(language); // message boxes without caption speak it
    std::optional<platform::ui::WaitCursor> waitCursor(std::in_place);
    common::MessageFile messages(common::kBeltMessageLayout);
    if (!loadEngineMessages(profile, language, messages))
        return 1;
    // The engine's files of the working directory and the result folder are shared by every host of the
    // suite: one calculation owns them from here until its results table has handed back.
    WaitDialog waitDialog(engine.kind, messages, language);
    platform::FolderLock resultFolder;
    if (!lockResultFolder(resultFolder, waitDialog, language)) {
        exchange.release();
        return 1;
    }
    deleteFilesOfEarlierRun(profile);

    auto [inputs, flags] = engine.read(exchange.variables(), messages);
    // In the form's units, before they become metric.
    const std::optional<double> centreDistanceFromRange = CentreDistanceFromRange(inputs);
    if (engine.toMetric)
        engine.toMetric(inputs);
    common::ExchangeWriter writer;
    if (engine.prepareAndCheck(inputs, messages, workingFile("error.txt")) != 0) {
        startViewer("anzeig.exe error.txt", language).logIfFailed();
        releaseRefusedRun(exchange, [&] { engine.clearResults(exchange.variables(), writer); });
        waitCursor.reset();
        return 1;
    }
    // The design starts from the middle of the range instead of the form's centre distance (unless a given belt
    // length dropped it): the form shows the one the design starts from.
    if (centreDistanceFromRange && inputs.centreDistanceStatus != 0)
        WriteStartingCentreDistance(exchange.variables(), writer, *centreDistanceFromRange);
    if (flags.debug)
        common::showMessage("DEBUG-Version", std::string("Zervolan"));
    emptySolutionsFile(profile);

    for (;;) {
        int solutions = 0;
        std::optional<std::string> notWritten; // the report when the solutions file cannot be written
        {
            DesignPassFiles files(flags.debug != 0);
            RejectionCounts counts{};
            DesignContext context = makeDesignContext(files, messages, flags.debug != 0, flags.processingMode1);
            context.secondProcessingMode = flags.processingMode2;
            context.svmax = flags.svmax;
            context.sc2 = flags.sc2;
            context.updateMode = updateMode;
            context.languageCode = language;
            context.showStatus = [&waitDialog](std::string_view text) { waitDialog.reportProgress(text); };
            context.escapePressed = [&waitDialog] { return waitDialog.escapePressed(); };
            context.solutionsNotWritten = [&](const std::filesystem::path& file, const std::string& reason) {
                notWritten = common::solutionsNotWrittenText(language, file, reason);
            };
            waitDialog.clearStatus();
            waitDialog.show();
            engine.design(inputs, flags.price, solutions, counts, context);
            if (notWritten)
                files.protocol.print("%s\n", notWritten->c_str());
            else
                WriteProtocolSummary(files.protocol, messages, solutions, counts);
        }
        waitDialog.close();
        if (notWritten) {
            waitCursor.reset();
            common::showMessage(*notWritten, std::nullopt, common::MessageIcon::Error);
            engine.clearResults(exchange.variables(), writer);
            exchange.release();
            return 1;
        }
        if (solutions > 0)
            break;
        if (RunNewCalcDialog(profile, language, inputs.standardPulleysOnly, inputs.standardLengthsOnly) !=
            kNewCalculation) {
            engine.clearResults(exchange.variables(), writer);
            return 1;
        }
        WriteBackOptions(exchange.variables(), writer, inputs.standardPulleysOnly, inputs.standardLengthsOnly,
                         inputs.bushKind);
    }

    const std::string command = resultsTableCommand(profile, updateMode);
    WriteBackOptions(exchange.variables(), writer, inputs.standardPulleysOnly, inputs.standardLengthsOnly,
                     inputs.bushKind);
    // The form is not marked designed here: the results table does that once a drive is chosen and transferred,
    // so that a list closed without a choice leaves the form's design status as it was.
    if (platform::Status started = startResultsTable(command, resultFolder); !started) {
        if (engine.endAtStartFailure == BeltEngine<Inputs>::EndOfExchange::BeforeStartFailureReport)
            exchange.release();
        return engine.reportStartFailure(command, started.error());
    }
    exchange.handOn();
    return 1;
}

} // namespace engines
