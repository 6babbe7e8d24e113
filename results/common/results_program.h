// What the results tables' programs share around the shell: the results dialog run on the program's list, the
// result file written with its failure reported once, the legend help, the reading of `preis` and the program's
// start from its templates.
#pragma once

#include "common/exchange_access.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"
#include "results/common/result_file.h"
#include "results/common/results_dialog.h"
#include "results/common/results_shell.h"

#include <string>
#include <vector>

namespace results {

// True when the first slot named `preis` holds 1 (as an int).
bool PricesEnabled(common::VariableSlots variables);

// The help page of a table's legend buttons: its topic and the help language by language code.
struct LegendHelp {
    const char* topic;
    const common::LanguageTable& languages;
};

// A results table whose dialog is the shared results dialog: the program gives its layout, help and list; this
// runs the dialog and writes the result file.
class ListedResultsTable : public ResultsTable, public ResultsList {
public:
    ListedResultsTable(const ResultsDialogLayout& layout, LegendHelp help) : layout_(layout), help_(help) {}

    int runDialog(const ResultsRun& run, const std::string& templateName) override;
    bool pricesEnabled() const override { return PricesEnabled(run().exchange.variables()); }
    bool rewriteResultFile(const std::vector<std::string>& lines) override {
        return writeResult(resultHeader(), lines);
    }
    // A help window that cannot show its page says so itself; the dialog goes on.
    void showLegendHelp(int helpContext) override;

protected:
    const ResultsRun& run() const { return *run_; }
    void setRun(const ResultsRun& run) { run_ = &run; }
    // Replaces the result file; a failure is reported once per run, and the list is shown all the same.
    bool writeResult(const std::vector<std::string>& header, const std::vector<std::string>& lines,
                     const char* fontLine = kResultFontLine);

private:
    const ResultsDialogLayout& layout_;
    LegendHelp help_;
    const ResultsRun* run_ = nullptr;
    bool reported_ = false;
};

// The whole program: loads the program's templates (a failure is reported and the exchange released, exit 1),
// then runResultsTable.
int runResultsProgram(const platform::ui::ProgramDialogs& dialogs, const ResultsTableDescriptor& descriptor,
                      ResultsTable& table, const platform::ui::ProgramArguments& arguments);

} // namespace results
