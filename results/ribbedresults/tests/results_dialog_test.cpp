// The ribbed results dialog on its own templates: every template and id, and the legend buttons' help.
#include "results/ribbedresults/ribbedresults.h"

#include "platform/ui/scripted_driver.h"
#include "platform/ui/template_registry.h"
#include "platform/ui/testing/template_check.h"
#include "results/common/testing/full_list.h"
#include "results/ribbedresults/ribbed_list.h"

#include <gtest/gtest.h>

namespace ribbedresults {
namespace {

using platform::ui::DialogDriver;
using platform::ui::ScriptedDriver;

// Hands the program's whole dialog list to the shared template check, so every language's template
// must load and serve the program.
TEST(RibbedResultsTemplates, EveryLanguageOpens) {
    platform::ui::testing::expectTemplatesServeProgram(programDialogs());
}

// Stands in for the results list: it serves two fixed lines and records each help context, each
// rewritten order and the transferred index, so the test can check what the dialog asked of it.
class FakeList : public results::ResultsList {
public:
    std::vector<std::string> lines{
        " 1) PK       1200   6  100.0  200.0   450    725 ~R  55.0~   1.45     850   107.00",
        " 2) PJ        900  ~R12~   40.0   80.0 ~R  250~    725    7.6   1.45     300     ----"};
    std::vector<int> helpContexts;
    std::vector<std::vector<std::string>> rewritten;
    std::optional<int> transferred;

    std::vector<std::string> loadLines(platform::ui::Dialog&) override { return lines; }
    std::vector<std::string> resultHeader() const override { return {"header"}; }
    bool pricesEnabled() const override { return true; }
    bool rewriteResultFile(const std::vector<std::string>& sorted) override {
        rewritten.push_back(sorted);
        return true;
    }
    void transferSolution(int index) override { transferred = index; }
    void showLegendHelp(int context) override { helpContexts.push_back(context); }
};

// Every template opens; the legend buttons ask for contexts 10 and 11; the column buttons sort by the shown
// values, marks or not; OK hands on the solution of the selected line.
TEST(RibbedResultsDialog, LegendsHelpColumnsSortAndOkHandsOnTheSelectedSolution) {
    // The script runs inside runModal: two legend clicks, then a ribs sort that keeps the order
    // and a dw1 sort that swaps it. So list row 1 then holds " 1)", the solution with index 0, and
    // OK transfers that one.
    platform::ui::testing::testApplication();
    ASSERT_TRUE(platform::ui::loadProgramTemplates(programDialogs(), SUITE_BUILD_DIR));
    for (const char* name :
         {"ANZEIG_MELDUNG", "EN_ANZEIG_MELDUNG", "FR_ANZEIG_MELDUNG", "ES_ANZEIG_MELDUNG", "SW_ANZEIG_MELDUNG"}) {
        SCOPED_TRACE(name);
        FakeList list;
        ScriptedDriver driver;
        driver.onDialog(name, [](DialogDriver& d) {
            EXPECT_TRUE(d.click(control::kRedLegend));
            EXPECT_TRUE(d.click(control::kVioletLegend));
            EXPECT_TRUE(d.click(control::kRibs)); // 6 before 12
            EXPECT_TRUE(d.click(control::kDw1));  // 40 before 100
            // Row 1 is counted after the dw1 sort, when it shows lines[0]; that is why the
            // transfer below expects 0 and not 1.
            EXPECT_TRUE(d.select(results::kSolutionList, 1));
            EXPECT_TRUE(d.click(platform::ui::IDOK));
        });
        results::ResultsDialogProcedure procedure(dialogLayout(), list);
        platform::ui::Dialog dialog(name, &procedure);
        auto result = dialog.runModal();
        // A run that returns no value becomes -1, so it cannot match the expected 1.
        EXPECT_EQ(result ? *result : -1, 1);
        EXPECT_EQ(list.helpContexts, (std::vector<int>{10, 11}));
        ASSERT_EQ(list.rewritten.size(), 2u);
        EXPECT_EQ(list.rewritten[0], list.lines);
        // The second rewrite is the dw1 sort: 40.0 comes before 100.0, so the lines are swapped.
        EXPECT_EQ(list.rewritten[1], (std::vector<std::string>{list.lines[1], list.lines[0]}));
        EXPECT_EQ(list.transferred, 0);
    }
}

// Twenty priced lines, the longest the list shows, fit beside the vertical scroll bar.
TEST(RibbedResultsDialog, FullListShowsItsLinesWholeBesideTheScrollBar) {
    platform::ui::testing::testApplication();
    ASSERT_TRUE(platform::ui::loadProgramTemplates(programDialogs(), SUITE_BUILD_DIR));
    engines::RibbedSolution solution;
    solution.sectionCode = "PK";
    solution.lwst = 1200;
    solution.z = 12;
    solution.dw1 = 100;
    solution.dw2 = 200;
    solution.anom = 450;
    solution.n2a = 725;
    solution.v = 15.5;
    solution.c2Res = 1.45;
    solution.sa = 850;
    // Twelve ribs at 833 give 9996, plus 1 and 1 for the pulleys: 9998.00.
    solution.beltPrice = 833; // a rib: the drive's price 9998.00, the widest its column holds
    solution.pulley1Price = 1;
    solution.pulley2Price = 1;
    FakeList list;
    list.lines.clear();
    for (int i = 0; i < 20; ++i)
        list.lines.push_back(listLine(solution, i, true));
    // The twentieth line, numbered "20)" and carrying the widest price, is 79 characters once its
    // marks are stripped. That is the width the picture check must show whole.
    ASSERT_EQ(results::withoutMarks(list.lines.back()).size(), 79u) << list.lines.back();
    ScriptedDriver driver;
    driver.onDialog("EN_ANZEIG_MELDUNG", [](DialogDriver& d) {
        results::testing::expectLinesShownWhole(d, "ribbedresults-full-list.png");
        EXPECT_TRUE(d.click(platform::ui::IDCANCEL));
    });
    results::ResultsDialogProcedure procedure(dialogLayout(), list);
    platform::ui::Dialog dialog("EN_ANZEIG_MELDUNG", &procedure);
    EXPECT_TRUE(dialog.runModal());
}

} // namespace
} // namespace ribbedresults
