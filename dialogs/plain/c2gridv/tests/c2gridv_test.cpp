// c2gridv as a process on a real exchange table, and its templates.
#include "dialogs/plain/c2gridv/c2gridv.h"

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

// Button ids of the 24-button grid; the cases expect buttonId(4, 6) to write 1.8 and buttonId(1,
// 1) to write 1.1.
const dialogs::plain::GridMember grid = dialogs::plain::c2gridvMember();

class C2GridVRun : public dialogs::plain::testing::ProgramRun {};

TEST(C2GridVTemplates, EveryLanguageOpens) {
    platform::ui::testing::expectTemplatesServeProgram(c2gridv::gridDialogs());
}

TEST_F(C2GridVRun, ButtonsAndFreeInputFromOne) {
    struct Case {
        std::string script;
        double c2w;
    };
    install("c2gridv");
    // Button 2 leaves the starting 1.45; this grid refuses 0.95 and 0.5 as free entries, whereas
    // the c2grid test expects 0.95 to be taken.
    for (const Case& c : {Case{"dialog C2_EINGABE\n" + scriptLine("click", grid.buttonId(4, 6)), 1.8},
                          Case{"dialog C2_EINGABE\n" + scriptLine("click", grid.buttonId(1, 1)), 1.1},
                          Case{"dialog C2_EINGABE\nclick 2\n", 1.45},
                          // 0.95, empty and huge beyond a double are refused; 1,5 is 1.5 (a German decimal comma).
                          Case{"dialog C2_EINGABE\n" + scriptLine("click", c2::kFreeInput24) + "dialog FREI_EINGABE\n" +
                                   scriptLine("text", free_input::kFreeEdit, "0.95") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit) + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit, "1e999") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit, "1,5") + "click 1\n",
                               1.5},
                          // A refused value and then cancel: the grid stays open, nothing is written.
                          Case{"dialog C2_EINGABE\n" + scriptLine("click", c2::kFreeInput24) +
                                   "click 2\ndialog FREI_EINGABE\n" + scriptLine("text", free_input::kFreeEdit, "0.5") +
                                   "click 1\n"
                                   "click 2\n",
                               1.45}}) {
        SCOPED_TRACE(c.script);
        // One c2w at 1.45, which every refused or cancelled case must leave; language 40 opens the
        // unprefixed templates the scripts name.
        fillTable({{"c2w", 1.45}}, 40);
        const platform::ChainRun result = run("c2gridv", c.script);
        // A released end is required even for the case that is refused and then cancelled;
        // otherwise the error and the log are printed.
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_DOUBLE_EQ(slot("c2w").Wert, c.c2w);
        // Called after each case, before the next fillTable.
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(C2GridVRun, OutsideAHostItEndsWithOneAndShowsNothing) {
    install("c2gridv");
    // An empty script outside a host: exit code 1 and no dialog line in the log, so unlike c2grid
    // this program never opens its grid there.
    EXPECT_EQ(exitCode("c2gridv", ""), 1);
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

TEST_F(C2GridVRun, PicturesOfEveryLanguage) {
    install("c2gridv");
    // Each language number with the template prefix it must pick; 40 picks the unprefixed
    // C2_EINGABE.
    for (const auto& [language, prefix] :
         std::vector<std::pair<double, std::string>>{{40, ""}, {30, "EN_"}, {36, "FR_"}, {109, "ES_"}, {112, "SW_"}}) {
        fillTable({{"c2w", 1.45}}, language);
        // Captures the grid of that language and leaves it with button 2; the run must still end
        // released.
        const platform::ChainRun result =
            run("c2gridv", "dialog " + prefix + "C2_EINGABE\n" +
                               captures.captureLine("c2gridv_" + prefix + "C2_EINGABE.png") + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
