// ribbedresults: the ribbed-belt results table.
#include "results/ribbedresults/ribbedresults.h"

#include "results/ribbedresults/exchange_names.h"

#include "common/int_conversion.h"
#include "common/message_sink.h"
#include "engines/common/solutions/solution_format.h"
#include "results/common/results_program.h"
#include "results/common/slot_transfer.h"
#include "results/ribbedresults/ribbed_list.h"
#include "results/ribbedresults/solution_transfer.h"

#include <cstdio>

namespace ribbedresults {
namespace {

using results::ResultsRun;

const common::LanguageTable& helpLanguages() {
    static const common::LanguageTable languages(
        {{{0, 40}, "de"}, {{30}, "en"}, {{36}, "fr"}, {{109}, "es"}, {{112}, "sv"}}, "en");
    return languages;
}

class RibbedTable : public results::ListedResultsTable {
public:
    RibbedTable() : ListedResultsTable(dialogLayout(), {"rippenba", helpLanguages()}) {}

    // The form's `keilf`: a flat driven pulley.
    void prepare(const ResultsRun& run) override {
        setRun(run);
        results::SlotTransfer form(run.exchange.variables(), writer_);
        flatPulley_ = form.readInt(kRibbedresultsNames("keilf")).value_or(0) != 0;
    }

    int updateSolution(const ResultsRun& run) override {
        setRun(run);
        const auto index = results::GetZgew(run.exchange.variables());
        load();
        const int count = static_cast<int>(list_.solutions.size());
        if (count == 0)
            return count;
        // A kept index the list does not hold transfers nothing: the texts of "no solution" are written.
        if (!index || *index < 0 || *index >= count) {
            std::fprintf(stderr, "ribbedresults: no solution %d among %d\n", index.value_or(-1), count);
            clearSolutionTexts(run);
            return count;
        }
        transfer(*index);
        return count;
    }

    void clearSolutionTexts(const ResultsRun& run) override { ribbedresults::clearSolutionTexts(target(run)); }

    std::vector<std::string> loadLines(platform::ui::Dialog& dialog) override {
        load();
        dialog.setFont(control::kUnits, results::listFont()).logIfFailed();
        if (flatPulley_)
            dialog.setText(control::kDw2, "da2").logIfFailed();
        return list_.lines;
    }

    std::vector<std::string> resultHeader() const override {
        return ribbedresults::resultHeader(run().languageCode, flatPulley_);
    }

    void transferSolution(int index) override {
        if (index >= 0 && index < static_cast<int>(list_.solutions.size()))
            transfer(index);
    }

private:
    results::TransferTarget target(const ResultsRun& run) {
        return {run.exchange.variables(), writer_, run.languageCode, run.messages, run.directory};
    }

    void transfer(int index) {
        for (const std::string& name :
             ribbedresults::transferSolution(target(run()), list_.solutions, index, flatPulley_))
            std::fprintf(stderr, "ribbedresults: variable %s not written\n", name.c_str());
    }

    // Reads the list and writes the result file; a missing solutions file leaves the result file as it is.
    void load() {
        list_ = readSolutionList(run().directory, pricesEnabled());
        results::reportUnreadableSolution(list_.unreadable, static_cast<int>(list_.solutions.size()),
                                          run().languageCode);
        if (results::HasSolutionFile(run().directory, engines::solution_format::kRibbedFile))
            writeResult(resultHeader(), list_.lines);
    }

    common::ExchangeWriter writer_;
    SolutionList list_;
    bool flatPulley_ = false;
};

} // namespace

const results::ResultsTableDescriptor& descriptor() {
    static const results::ResultsTableDescriptor d{
        engines::solution_format::kRibbedFile,
        common::LanguageVariant::Plain,
        common::LanguageTable({{{0, 40}, "messripp.txt"},
                               {{30}, "en_messr.txt"},
                               {{36}, "fr_messr.txt"},
                               {{109}, "es_messr.txt"},
                               {{112}, "sw_messr.txt"}},
                              "en_messr.txt"),
        common::LanguageTable({{{40}, "ANZEIG_MELDUNG"},
                               {{30}, "EN_ANZEIG_MELDUNG"},
                               {{36}, "FR_ANZEIG_MELDUNG"},
                               {{109}, "ES_ANZEIG_MELDUNG"},
                               {{112}, "SW_ANZEIG_MELDUNG"}},
                              "EN_ANZEIG_MELDUNG"),
        results::UpdateWithoutSolutions::ClearSolutionTexts,
        results::MissingSolutionsFile::OpenDialog,
        common::kRibbedTableLayout,
    };
    return d;
}

const results::ResultsDialogLayout& dialogLayout() {
    using namespace control;
    static const results::ResultsDialogLayout layout{
        {{kNumber, 12},
         {kSection, 1},
         {kLength, 2},
         {kRibs, 3},
         {kDw1, 4},
         {kDw2, 5},
         {kCentre, 6},
         {kSpeed2, 7},
         {kBeltSpeed, 8},
         {kServiceFactor, 9},
         {kShaftLoad, 10},
         {kPrice, 11}},
        results::numberAndTenValueColumns(),
        kPrice,
        {{kRedLegend, {255, 0, 0}, 10}, {kVioletLegend, {255, 0, 255}, 11}},
    };
    return layout;
}

const platform::ui::ProgramDialogs& programDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"ribbedresults.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments& arguments) {
    RibbedTable table;
    return results::runResultsProgram(programDialogs(), descriptor(), table, arguments);
}

} // namespace ribbedresults
