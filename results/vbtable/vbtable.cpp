// vbtable: the V-belt results table.
#include "results/vbtable/vbtable.h"

#include "engines/common/solutions/solution_format.h"
#include "results/common/results_dialog.h"
#include "results/common/results_program.h"
#include "results/vbtable/solution_transfer.h"
#include "results/vbtable/vbelt_list.h"

#include <cstdio>

namespace vbtable {
namespace {

using results::ResultsRun;

const common::LanguageTable& helpLanguages() {
    static const common::LanguageTable languages(
        {{{0, 40}, "de"}, {{30, 31}, "en"}, {{36}, "fr"}, {{109}, "es"}, {{112}, "sv"}}, "en");
    return languages;
}

class VBeltTable : public results::ListedResultsTable {
public:
    VBeltTable() : ListedResultsTable(dialogLayout(), {"keilriem", helpLanguages()}) {}

    int updateSolution(const ResultsRun& run) override {
        setRun(run);
        const auto index = GetZgew(run);
        load();
        const int count = static_cast<int>(list_.solutions.size());
        if (count == 0)
            return count;
        // An index the list does not hold (a form value out of range or no number) transfers nothing: the texts
        // of "no solution" are written. Update mode shows no window, so a stale index never blocks a silent run.
        if (!index || *index < 0 || *index >= count) {
            std::fprintf(stderr, "vbtable: no solution %d among %d\n", index.value_or(-1), count);
            ClearSolutionTexts(run);
            return count;
        }
        TransferSolution(run, list_.solutions, *index);
        return count;
    }

    void clearSolutionTexts(const ResultsRun& run) override { ClearSolutionTexts(run); }

    std::vector<std::string> loadLines(platform::ui::Dialog& dialog) override {
        load();
        if (!list_.solutions.empty()) {
            // In the list's font the units stand over their columns, whatever font the dialog has.
            dialog.setFont(control::kColumnUnits, results::listFont()).logIfFailed();
            dialog.setText(control::kColumnUnits, columnUnits(list_.wholeNumbers)).logIfFailed();
        }
        return list_.lines;
    }

    std::vector<std::string> resultHeader() const override {
        return vbtable::resultHeader(run().languageCode, list_.wholeNumbers);
    }

    void transferSolution(int index) override {
        if (index >= 0 && index < static_cast<int>(list_.solutions.size()))
            TransferSolution(run(), list_.solutions, index);
    }

private:
    // Reads the list and writes the result file (the header only when there are solutions).
    void load() {
        list_ = readSolutionList(run().directory, pricesEnabled());
        results::reportUnreadableSolution(list_.unreadable, static_cast<int>(list_.solutions.size()),
                                          run().languageCode);
        if (!list_.solutions.empty() || results::HasSolutionFile(run().directory, engines::solution_format::kVBeltFile))
            writeResult(list_.solutions.empty() ? std::vector<std::string>() : resultHeader(), list_.lines);
    }

    SolutionList list_;
};

} // namespace

const results::ResultsTableDescriptor& descriptor() {
    static const results::ResultsTableDescriptor d{
        engines::solution_format::kVBeltFile,
        common::LanguageVariant::ThirtyBecomesThirtyOne,
        common::LanguageTable({{{0, 40}, "messkeil.txt"},
                               {{30, 31}, "en_messk.txt"},
                               {{36}, "fr_messk.txt"},
                               {{109}, "es_messk.txt"},
                               {{112}, "se_messk.txt"}},
                              "en_messk.txt"),
        common::LanguageTable({{{0, 40}, "ANZEIG_MELDUNG"},
                               {{31}, "USA_ANZEIG_MELDUNG"},
                               {{36}, "FR_ANZEIG_MELDUNG"},
                               {{109}, "ES_ANZEIG_MELDUNG"},
                               {{112}, "SE_ANZEIG_MELDUNG"}},
                              "USA_ANZEIG_MELDUNG"),
        results::UpdateWithoutSolutions::ClearSolutionTexts,
        results::MissingSolutionsFile::ShowMessage87,
    };
    return d;
}

const results::ResultsDialogLayout& dialogLayout() {
    using namespace control;
    static const results::ResultsDialogLayout layout{
        {{kSection, 1},
         {kLength, 2},
         {kBelts, 3},
         {kDw1, 4},
         {kDw2, 5},
         {kCentre, 6},
         {kSpeed2, 7},
         {kBeltSpeed, 8},
         {kServiceFactor, 9},
         {kShaftLoad, 10},
         {kPrice, 11},
         {kNumber, 12}},
        results::numberAndTenValueColumns(),
        kPrice,
        {{kRedLegend, {255, 0, 0}, 11}, {kVioletLegend, {255, 0, 255}, 12}},
    };
    return layout;
}

const platform::ui::ProgramDialogs& programDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"vbtable.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments& arguments) {
    VBeltTable table;
    return results::runResultsProgram(programDialogs(), descriptor(), table, arguments);
}

} // namespace vbtable
