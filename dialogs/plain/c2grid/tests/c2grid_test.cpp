// c2grid as a process on a real exchange table, and its templates.
#include "dialogs/plain/c2grid/c2grid.h"

#include "dialog_ids/C2_EINGABE.h"
#include "dialog_ids/FREI_EINGABE.h"
#include "dialogs/plain/common/factor_grid.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

namespace {

namespace c2 = dialog_ids::c2_eingabe;
namespace free_input = dialog_ids::frei_eingabe;
using platform::ui::testing::scriptLine;

// Gives the ids the scripts click: buttonId(row, column) names one button of the grid, and the
// cases below expect (6, 6) to write 2.0 and (5, 5) to write 1.7.
const dialogs::plain::GridMember grid = dialogs::plain::c2gridMember();

class C2GridRun : public dialogs::plain::testing::ProgramRun {};

TEST(C2GridTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(c2grid::gridDialogs()); }

TEST_F(C2GridRun, ButtonsWriteTheirFactorInPlaceAndCancelKeepsIt) {
    // One run: the script played against the dialogs, and the value expected afterwards in the
    // first c2w slot.
    struct Case {
        std::string script;
        double c2w;
    };
    install("c2grid");
    // Button 2 and closing the grid are both expected to leave 1.35, the value the table starts
    // with; only a grid button or an accepted free entry changes it.
    for (const Case& c : {Case{"dialog C2_EINGABE\n" + scriptLine("click", grid.buttonId(6, 6)), 2.0},
                          Case{"dialog C2_EINGABE\n" + scriptLine("click", grid.buttonId(5, 5)), 1.7},
                          Case{"dialog C2_EINGABE\nclick 2\n", 1.35}, Case{"dialog C2_EINGABE\nclose\n", 1.35},
                          // 0.95 is taken here (more than 0); 0 and text without a number are refused.
                          Case{"dialog C2_EINGABE\n" + scriptLine("click", c2::kFreeInput36) + "dialog FREI_EINGABE\n" +
                                   scriptLine("text", free_input::kFreeEdit36, "0") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit36, "abc") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit36, "-2") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit36, "0.95") + "click 1\n",
                               0.95}}) {
        SCOPED_TRACE(c.script);
        // Two c2w slots: the first, with status 3, is written in place, while the second (9) and
        // the unrelated x must stay as filled; language 40 opens the unprefixed templates the
        // scripts name.
        fillTable({{"x", 7}, {"c2w", 1.35, 3}, {"c2w", 9}}, 40);
        const platform::ChainRun result = run("c2grid", c.script);
        // Every case, cancel and close included, must end with the exchange released; otherwise
        // the error and the UI log are printed.
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_DOUBLE_EQ(slot("c2w").Wert, c.c2w);
        EXPECT_EQ(slot("c2w").Status, 3); // in place: the status stays
        EXPECT_DOUBLE_EQ(slot("c2w", 1).Wert, 9.0);
        EXPECT_DOUBLE_EQ(slot("x").Wert, 7.0);
        // Called at the end of each case, before the next fillTable.
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(C2GridRun, OutsideAHostTheGridIsShownAndNothingIsWritten) {
    install("c2grid");
    // No table is filled, so the program runs outside a host: it still opens the grid, as the log
    // shows, and ends with 1.
    EXPECT_EQ(exitCode("c2grid", "dialog C2_EINGABE\n" + scriptLine("click", grid.buttonId(6, 6))), 1);
    EXPECT_NE(file("ui.log").find("dialog C2_EINGABE"), std::string::npos) << file("ui.log");
}

TEST_F(C2GridRun, WithoutC2wAChosenFactorWritesNoOtherSlot) {
    install("c2grid");
    // A c2 and an a slot but no c2w: choosing a button must leave both at their values.
    fillTable({{"c2", 1.5}, {"a", 100}}, 0);
    const platform::ChainRun result = run("c2grid", "dialog C2_EINGABE\n" + scriptLine("click", grid.buttonId(6, 6)));
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_DOUBLE_EQ(slot("c2").Wert, 1.5);
    EXPECT_DOUBLE_EQ(slot("a").Wert, 100);
}

TEST_F(C2GridRun, LanguagesChooseTheirTemplates) {
    install("c2grid");
    // Each language number with the grid template it must open; 7, which is not among the others,
    // is expected to get the EN_ template.
    for (const auto& [language, name] : std::vector<std::pair<double, std::string>>{{0, "C2_EINGABE"},
                                                                                    {30, "EN_C2_EINGABE"},
                                                                                    {36, "FR_C2_EINGABE"},
                                                                                    {109, "ES_C2_EINGABE"},
                                                                                    {112, "SW_C2_EINGABE"},
                                                                                    {7, "EN_C2_EINGABE"}}) {
        SCOPED_TRACE(name);
        // Removed so that each language's log holds only its own run.
        std::filesystem::remove(dir / "ui.log");
        fillTable({{"c2w", 1.35}}, language);
        // The first three characters, e.g. FR_ of FR_C2_EINGABE, also prefix the free-input
        // template; the plain name has no prefix.
        const std::string prefix = name == "C2_EINGABE" ? std::string() : name.substr(0, 3);
        const platform::ChainRun result =
            run("c2grid", "dialog " + name + "\n" + captures.captureLine("c2grid_" + name + ".png") +
                              scriptLine("click", c2::kFreeInput36) + "click 2\ndialog " + prefix + "FREI_EINGABE\n" +
                              captures.captureLine("c2grid_" + prefix + "FREI_EINGABE.png") + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
