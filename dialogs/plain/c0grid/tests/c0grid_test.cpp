// c0grid as a process on a real exchange table, and its templates.
#include "dialogs/plain/c0grid/c0grid.h"

#include "dialog_ids/C0_EINGABE.h"
#include "dialog_ids/FREI_EINGABE.h"
#include "dialogs/plain/common/factor_grid.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

namespace {

namespace c0 = dialog_ids::c0_eingabe;
namespace free_input = dialog_ids::frei_eingabe;
using platform::ui::testing::scriptLine;

// Taken from the same c0gridMember() the program passes to showFactorGrid, so buttonId(row,
// column) yields the control ids that the running dialog has.
const dialogs::plain::GridMember grid = dialogs::plain::c0gridMember();

class C0GridRun : public dialogs::plain::testing::ProgramRun {};

// Opens each language's template from gridDialogs() and checks that it serves the program.
TEST(C0GridTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(c0grid::gridDialogs()); }

// Every case starts from a c0 of 1.6 and expects the value that the scripted clicks leave behind;
// the case that clicks control 2 expects 1.6 unchanged.
TEST_F(C0GridRun, ButtonsAndFreeInputAboveZero) {
    struct Case {
        std::string script;
        double c0;
    };
    install("c0grid");
    // In the free-input case, 0 and -1 are confirmed before 0.95, and only 0.95 is expected in c0,
    // so the first two confirmations must leave the input dialog open for the later script lines.
    for (const Case& c : {Case{"dialog C0_EINGABE\n" + scriptLine("click", grid.buttonId(3, 3)), 2.0},
                          Case{"dialog C0_EINGABE\n" + scriptLine("click", grid.buttonId(1, 3)), 1.4},
                          Case{"dialog C0_EINGABE\n" + scriptLine("click", grid.buttonId(4, 4)), 2.3},
                          Case{"dialog C0_EINGABE\nclick 2\n", 1.6},
                          Case{"dialog C0_EINGABE\n" + scriptLine("click", c0::kFreeInput) + "dialog FREI_EINGABE\n" +
                                   scriptLine("text", free_input::kFreeEdit, "0") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit, "-1") + "click 1\n" +
                                   scriptLine("text", free_input::kFreeEdit, "0.95") + "click 1\n",
                               0.95}}) {
        SCOPED_TRACE(c.script);
        // Refills the table on every pass with c0 at 1.6 and language code 0.
        fillTable({{"c0", 1.6}}, 0);
        const platform::ChainRun result = run("c0grid", c.script);
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_DOUBLE_EQ(slot("c0").Wert, c.c0);
        // Called at the end of every pass, before the next pass fills the table again.
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(C0GridRun, LanguagesTakeSuffixesAndAnyOtherCodeTakesGerman) {
    install("c0grid");
    for (const auto& [language, suffix] : std::vector<std::pair<double, std::string>>{
             {40, ""}, {30, "_EN"}, {36, "_FR"}, {109, "_ES"}, {112, "_SW"}, {7, ""}, {39.9, ""}}) {
        SCOPED_TRACE(language);
        // Removing the log makes each language's run write a fresh one.
        std::filesystem::remove(dir / "ui.log");
        fillTable({{"c0", 1.6}}, language);
        // The script names each dialog with the language's suffix, so a wrong template choice
        // fails on the dialog line; both dialogs are captured under suffixed file names.
        const platform::ChainRun result =
            run("c0grid", "dialog C0_EINGABE" + suffix + "\n" +
                              captures.captureLine("c0grid_C0_EINGABE" + suffix + ".png") +
                              scriptLine("click", c0::kFreeInput) + "click 2\n" + "dialog FREI_EINGABE" + suffix +
                              "\n" + captures.captureLine("c0grid_FREI_EINGABE" + suffix + ".png") + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

// Started through exitCode rather than run, the program is expected to end with 1 and never log a
// dialog.
TEST_F(C0GridRun, OutsideAHostItEndsWithOneAndShowsNothing) {
    install("c0grid");
    EXPECT_EQ(exitCode("c0grid", ""), 1);
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

} // namespace
