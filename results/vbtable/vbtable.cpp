// vbtable: the V-belt results table.
#include "results/vbtable/vbtable.h"

#include "common/int_conversion.h"
#include "common/message_sink.h"
#include "engines/common/solutions/solution_format.h"
#include "platform/help/help.h"
#include "results/common/result_file.h"
#include "results/vbtable/solution_transfer.h"
#include "results/vbtable/vbelt_list.h"

namespace vbtable {
namespace {

using results::ResultsRun;

class VBeltTable : public results::ResultsTable, public results::ResultsList {
public:
    int updateSolution(const ResultsRun& run) override {
        run_ = &run;
        const auto index = GetZgew(run);
        load();
        const int count = static_cast<int>(list_.solutions.size());
        if (count == 0)
            return count;
        // An index the list does not hold (a form value out of range or no number) transfers nothing: the texts
        // of "no solution" are written and the form is told why.
        if (!index || *index < 0 || *index >= count) {
            ClearSolutionTexts(run);
            common::messageSink().ask(invalidZgewText(run.languageCode, index, count), results::kNoSolutionCaption,
                                      common::MessageButtons::Ok, common::MessageIcon::Warning);
            return count;
        }
        TransferSolution(run, list_.solutions, *index);
        return count;
    }

    void clearSolutionTexts(const ResultsRun& run) override { ClearSolutionTexts(run); }

    int runDialog(const ResultsRun& run, const std::string& templateName) override {
        run_ = &run;
        results::ResultsDialogProcedure procedure(dialogLayout(), *this);
        platform::ui::Dialog dialog(templateName, &procedure);
        auto result = dialog.runModal();
        if (!result) {
            common::showMessage(result.error());
            return 0;
        }
        return *result;
    }

    std::vector<std::string> loadLines(platform::ui::Dialog& dialog) override {
        load();
        if (!list_.solutions.empty())
            dialog.setText(control::kUnits, list_.wholeNumbers ? kMetricUnits : kInchUnits).logIfFailed();
        return list_.lines;
    }

    std::vector<std::string> resultHeader() const override {
        return vbtable::resultHeader(run_->languageCode, list_.wholeNumbers);
    }

    bool pricesEnabled() const override { return PricesEnabled(run_->exchange.variables()); }

    bool rewriteResultFile(const std::vector<std::string>& lines) override { return write(resultHeader(), lines); }

    // A help window that cannot show its page says so itself; the dialog goes on.
    void showLegendHelp(int helpContext) override {
        platform::help::showHelp(platform::help::contextTopic("keilriem", helpContext),
                                 helpLanguage(run_->languageCode));
    }

    void transferSolution(int index) override {
        if (index >= 0 && index < static_cast<int>(list_.solutions.size()))
            TransferSolution(*run_, list_.solutions, index);
    }

private:
    // Reads the list and writes the result file (the header only when there are solutions).
    void load() {
        list_ = readSolutionList(run_->directory, pricesEnabled());
        if (!list_.solutions.empty() || results::HasSolutionFile(run_->directory, engines::solution_format::kVBeltFile))
            write(list_.solutions.empty() ? std::vector<std::string>() : resultHeader(), list_.lines);
    }

    // A result file that cannot be written is reported once; the list is shown all the same.
    bool write(const std::vector<std::string>& header, const std::vector<std::string>& lines) {
        auto written = results::writeResultFile(run_->directory, header, lines);
        if (!written && !reported_) {
            reported_ = true;
            common::showMessage(written.error(), std::nullopt, common::MessageIcon::Warning);
        }
        return written.ok();
    }

    const ResultsRun* run_ = nullptr;
    SolutionList list_;
    bool reported_ = false;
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
    using From = results::SortColumn::From;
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
        // The solution number first; the ten values last, counted from the end (a designation may hold blanks).
        {{1, From::Start, 0},
         {2, From::End, 9},
         {3, From::End, 8},
         {4, From::End, 7},
         {5, From::End, 6},
         {6, From::End, 5},
         {7, From::End, 4},
         {8, From::End, 3},
         {9, From::End, 2},
         {10, From::End, 1},
         {11, From::End, 0},
         {12, From::Start, 0}},
        kPrice,
        {{kRedLegend, {255, 0, 0}, 11}, {kVioletLegend, {255, 0, 255}, 12}},
    };
    return layout;
}

const platform::ui::ProgramDialogs& programDialogs() {
    using namespace control;
    static const std::vector<int> ids{results::kSolutionList,
                                      kUnits,
                                      platform::ui::IDOK,
                                      platform::ui::IDCANCEL,
                                      kSection,
                                      kLength,
                                      kBelts,
                                      kDw1,
                                      kDw2,
                                      kCentre,
                                      kSpeed2,
                                      kBeltSpeed,
                                      kServiceFactor,
                                      kShaftLoad,
                                      kPrice,
                                      kNumber,
                                      kRedLegend,
                                      kVioletLegend};
    static const platform::ui::ProgramDialogs dialogs{
        "vbtable.dlg",
        {{"SOLUTIONS", results::kSolutionList},
         {"UNITS", kUnits},
         {"COL_SECTION", kSection},
         {"COL_LENGTH", kLength},
         {"COL_BELTS", kBelts},
         {"COL_D1", kDw1},
         {"COL_D2", kDw2},
         {"COL_CENTRE", kCentre},
         {"COL_N2", kSpeed2},
         {"COL_SPEED", kBeltSpeed},
         {"COL_C2", kServiceFactor},
         {"COL_SHAFTLOAD", kShaftLoad},
         {"COL_PRICE", kPrice},
         {"COL_NUMBER", kNumber},
         {"LEGEND_RED", kRedLegend},
         {"LEGEND_VIOLET", kVioletLegend}},
        {{"ANZEIG_MELDUNG", ids}, {"USA_ANZEIG_MELDUNG", ids}},
    };
    return dialogs;
}

const char* helpLanguage(int languageCode) {
    static const common::LanguageTable languages(
        {{{0, 40}, "de"}, {{30, 31}, "en"}, {{36}, "fr"}, {{109}, "es"}, {{112}, "sv"}}, "en");
    return languages.choose(languageCode);
}

bool PricesEnabled(common::VariableSlots variables) {
    const auto slot = common::findSlot(variables, "preis");
    if (!slot)
        return false;
    const auto value = common::toInt(variables[static_cast<size_t>(*slot)].Wert);
    return value && *value == 1;
}

int run(const platform::ui::ProgramArguments& arguments) {
    VBeltTable table;
    if (!platform::ui::loadProgramTemplatesOrReport(programDialogs())) {
        common::ExchangeSession exchange; // released on the way out
        return 1;
    }
    return results::runResultsTable(descriptor(), table, arguments);
}

} // namespace vbtable
