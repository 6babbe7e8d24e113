// What the results tables' programs share around the shell.
#include "results/common/results_program.h"

#include "common/exchange_session.h"
#include "common/int_conversion.h"
#include "common/message_sink.h"
#include "platform/help/help.h"
#include "platform/ui/message_box.h"
#include "results/common/results_names.h"

namespace results {

// A missing slot, or a value toInt cannot convert, gives false. Any value other than 1 also gives
// false.
bool PricesEnabled(common::VariableSlots variables) {
    const auto slot = common::findSlot(variables, kResultsNames("preis"));
    if (!slot)
        return false;
    const auto value = common::toInt(variables[static_cast<size_t>(*slot)].Wert);
    return value && *value == 1;
}

int ListedResultsTable::runDialog(const ResultsRun& run, const std::string& templateName) {
    // run_ is set before the dialog starts, because the dialog's callbacks (pricesEnabled,
    // writeResult, showLegendHelp) read it. The procedure holds references to layout_ and to this
    // object, and both outlive runModal.
    run_ = &run;
    ResultsDialogProcedure procedure(layout_, *this);
    platform::ui::Dialog dialog(templateName, &procedure);
    auto result = dialog.runModal();
    if (!result) {
        // A dialog that cannot run is reported and returns 0, the same as Cancel.
        common::showMessage(result.error());
        return 0;
    }
    return *result;
}

void ListedResultsTable::showLegendHelp(int helpContext) {
    platform::help::showHelp(platform::help::contextTopic(help_.topic, helpContext),
                             help_.languages.choose(run_->languageCode));
}

bool ListedResultsTable::writeResult(const std::vector<std::string>& header, const std::vector<std::string>& lines,
                                     const char* fontLine) {
    const auto written = writeResultFile(run_->directory, header, lines, fontLine);
    // reported_ limits the message to the first failure of this object. Each later failure still
    // returns false.
    if (!written && !reported_) {
        reported_ = true;
        common::showMessage(resultFileNotWrittenText(run_->languageCode, written.error()),
                            platform::ui::defaultMessageCaption(run_->languageCode), common::MessageIcon::Warning);
    }
    return written.ok();
}

int runResultsProgram(const platform::ui::ProgramDialogs& dialogs, const ResultsTableDescriptor& descriptor,
                      ResultsTable& table, const platform::ui::ProgramArguments& arguments) {
    // An ExchangeSession is created only on this failure path, so the exchange is released before
    // exit code 1.
    if (!platform::ui::loadProgramTemplatesOrReport(dialogs)) {
        common::ExchangeSession exchange; // released on the way out
        return 1;
    }
    return runResultsTable(descriptor, table, arguments);
}

} // namespace results
