// speedrange: its rules as tables, the dialog in-process, the program on a real exchange table, its templates.
#include "dialogs/plain/speedrange/speedrange.h"

#include "dialogs/plain/common/testing/program_run.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

#include <cmath>
#include <functional>

namespace {

using namespace speedrange;
using dialogs::plain::testing::Var;
using platform::ui::DialogDriver;
using platform::ui::testing::scriptLine;

// Checks the dialog templates of every language through speedDialogs().
TEST(SpeedRangeTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(speedDialogs()); }

// Covers all nine state-and-box pairs, so each switch is tested from every state.
TEST(SpeedRangeRules, EachSwitchLeadsToItsState) {
    struct Case {
        Given from;
        int box;
        Given to;
    };
    for (const Case& c :
         {Case{Given::A, control::kN1Given, Given::C}, Case{Given::B, control::kN1Given, Given::C},
          Case{Given::C, control::kN1Given, Given::A}, Case{Given::A, control::kN2Given, Given::B},
          Case{Given::C, control::kN2Given, Given::B}, Case{Given::B, control::kN2Given, Given::C},
          Case{Given::B, control::kRatioGiven, Given::A}, Case{Given::C, control::kRatioGiven, Given::A},
          Case{Given::A, control::kRatioGiven, Given::B}})
        EXPECT_EQ(afterSwitch(c.from, c.box), c.to) << static_cast<int>(c.from) << " " << c.box;
}

// Checks the zero divisor, the kTiny boundary and a negative divisor against quotient's
// strictly-greater test.
TEST(SpeedRangeRules, NoneAsDivisorGivesNoInfinity) {
    EXPECT_EQ(quotient(1450, 725), 2.0);
    EXPECT_EQ(quotient(1450, 0), 0.0);
    EXPECT_EQ(quotient(1450, 0.00001), 0.0);
    EXPECT_EQ(quotient(1450, -5), 0.0);

    // With n2 = 0, both tolerance functions must leave imin 3 and iplus 4 as they are.
    SpeedValues values;
    values.n2 = 0;
    values.n2min = 950;
    values.n2max = 1050;
    values.imin = 3;
    values.iplus = 4;
    lowerToleranceFromLimit(values);
    upperToleranceFromLimit(values);
    EXPECT_EQ(values.imin, 3.0);
    EXPECT_EQ(values.iplus, 4.0);

    // With n2 = 1000, the limits 950 and 1050 give 5 percent each way, and updateLimits turns
    // those tolerances back into the same limits.
    values.n2 = 1000;
    lowerToleranceFromLimit(values);
    upperToleranceFromLimit(values);
    EXPECT_DOUBLE_EQ(values.imin, 5.0);
    EXPECT_DOUBLE_EQ(values.iplus, 5.0);
    updateLimits(values);
    EXPECT_DOUBLE_EQ(values.n2min, 950.0);
    EXPECT_DOUBLE_EQ(values.n2max, 1050.0);
}

// The prefix test is case sensitive, and an empty tail gives n1 the focus.
TEST(SpeedRangeRules, FocusFollowsTheCommandLine) {
    EXPECT_TRUE(focusOnN2("n2"));
    EXPECT_TRUE(focusOnN2("n2 x"));
    for (const char* tail : {"", "n1", "x", "n", "N2"})
        EXPECT_FALSE(focusOnN2(tail)) << tail;
}

class SpeedDialog : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The templates are loaded once per process through the static, and every SetUp asserts
        // the stored result.
        static const bool loaded = platform::ui::loadProgramTemplates(speedDialogs(), SUITE_BUILD_DIR).ok();
        ASSERT_TRUE(loaded);
    }
    // Runs the German dialog on `values` with `actions`; returns the dialog result.
    int runDialog(bool focusN2, const std::function<void(DialogDriver&)>& actions) {
        // The scripted actions run once the NBORDER dialog is open.
        platform::ui::ScriptedDriver driver;
        driver.onDialog("NBORDER", actions);
        // A fresh procedure is built on each run around the fixture's `values`, so tests inspect
        // both afterwards.
        procedure.emplace(values, focusN2);
        platform::ui::Dialog dialog("NBORDER", &*procedure);
        auto result = dialog.runModal();
        // A run with no modal result reports -1, which no dialog ending produces.
        return result ? *result : -1;
    }
    SpeedValues values;
    std::optional<NbOrderDlgProc> procedure;
};

TEST_F(SpeedDialog, EachStateComputesItsThirdValue) {
    // Starting in state A with n2 = 725, typing n1 = 1450 gives i = 2, shown as "2.000" by
    // "%5.3lf".
    values = {0, 725, 0, 0, 0, 0, 0};
    EXPECT_EQ(runDialog(false,
                        [](DialogDriver& d) {
                            ASSERT_TRUE(d.setText(control::kN1, "1450"));
                            EXPECT_EQ(*d.dialog().text(control::kRatio), "2.000");
                            // B: n1 and i given; i = 0 gives n2 and its limits 0.
                            ASSERT_TRUE(d.click(control::kRatioGiven));
                            EXPECT_FALSE(*d.dialog().isEnabled(control::kN2));
                            EXPECT_TRUE(*d.dialog().isEnabled(control::kRatio));
                            ASSERT_TRUE(d.setText(control::kRatio, "0"));
                            ASSERT_TRUE(d.setText(control::kN1, "1500"));
                            EXPECT_EQ(*d.dialog().text(control::kN2), "    0");
                            EXPECT_EQ(*d.dialog().text(control::kN2min), "    0");
                            EXPECT_EQ(*d.dialog().text(control::kN2max), "    0");
                            // C: n2 and i given; n1 = n2 * i.
                            ASSERT_TRUE(d.click(control::kN2Given));
                            ASSERT_TRUE(d.setText(control::kN2, "500"));
                            ASSERT_TRUE(d.setText(control::kRatio, "3"));
                            EXPECT_EQ(*d.dialog().text(control::kN1), " 1500");
                            ASSERT_TRUE(d.click(1));
                        }),
              1);
    EXPECT_EQ(procedure->given(), Given::C);
    EXPECT_DOUBLE_EQ(values.n1, 1500.0);
    EXPECT_DOUBLE_EQ(values.n2, 500.0);
    EXPECT_DOUBLE_EQ(values.i, 3.0);
}

TEST_F(SpeedDialog, ToleranceAndLimitFollowEachOtherAndNoneStaysFinite) {
    // In Tolerances mode, imin = 5 with n2 = 1000 gives n2min 950, shown without decimals.
    values = {1450, 1000, 0, 0, 0, 0, 0};
    EXPECT_EQ(runDialog(false,
                        [](DialogDriver& d) {
                            ASSERT_TRUE(d.setText(control::kImin, "5"));
                            EXPECT_EQ(*d.dialog().text(control::kN2min), "950");
                            // Switching to Limits enables the limit edits. n2max = 1100 then gives
                            // iplus = (1100 - 1000) / 1000 * 100 = 10.
                            ASSERT_TRUE(d.click(control::kLimitsMode));
                            EXPECT_TRUE(*d.dialog().isEnabled(control::kN2max));
                            EXPECT_FALSE(*d.dialog().isEnabled(control::kIplus));
                            ASSERT_TRUE(d.setText(control::kN2max, "1100"));
                            EXPECT_EQ(*d.dialog().text(control::kIplus), "10.0");
                            // n2 = 0: the tolerances keep what they held.
                            ASSERT_TRUE(d.setText(control::kN2, "0"));
                            ASSERT_TRUE(d.setText(control::kN2min, "900"));
                            ASSERT_TRUE(d.setText(control::kN2max, "1200"));
                            ASSERT_TRUE(d.click(1));
                        }),
              1);
    for (double v : {values.n1, values.n2, values.i, values.n2min, values.n2max, values.imin, values.iplus})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_DOUBLE_EQ(values.imin, 5.0);
    EXPECT_DOUBLE_EQ(values.iplus, 10.0);
    EXPECT_EQ(values.i, 0.0);
}

TEST_F(SpeedDialog, FocusGoesToItsEditOnceAndStaysWhereTheUserPutsIt) {
    // Runs once with each focus choice. The focus is moved to imin and a repaint is processed, and
    // the focus must stay on imin because paint gives it only once.
    for (bool n2 : {false, true}) {
        values = {1450, 725, 2, 700, 750, 3, 3};
        EXPECT_EQ(runDialog(n2,
                            [n2](DialogDriver& d) {
                                EXPECT_EQ(d.dialog().focusedControl(), n2 ? control::kN2 : control::kN1);
                                ASSERT_TRUE(d.dialog().setFocus(control::kImin));
                                ASSERT_TRUE(d.dialog().invalidate());
                                QCoreApplication::processEvents();
                                EXPECT_EQ(d.dialog().focusedControl(), control::kImin);
                                // Button 2 ends the dialog with 0.
                                ASSERT_TRUE(d.click(2));
                            }),
                  0);
    }
}

class SpeedRun : public dialogs::plain::testing::ProgramRun {
protected:
    // All eight variables carry status 2. n1a starts at 7 so that a run which leaves it alone can
    // be told apart.
    static std::vector<Var> form() {
        return {{"n1", 1450, 2},   {"n1a", 7, 2},     {"n2", 725, 2}, {"i", 2, 2},
                {"n2min", 700, 2}, {"n2max", 750, 2}, {"imin", 3, 2}, {"iplus", 4, 2}};
    }
};

// Language 40 opens NBORDER without a prefix. With n1 1500 and n2 500, i becomes 3. imin = 10
// gives n2min 500 - 50 = 450, and iplus 4 gives n2max 500 * 1.04 = 520.
TEST_F(SpeedRun, OkNothingGivenAndCancelWriteTheirColumns) {
    install("speedrange");
    fillTable(form(), 40);
    platform::ChainRun result = run("speedrange", "dialog NBORDER\n" + scriptLine("text", control::kN1, "1500") +
                                                      scriptLine("text", control::kN2, "500") +
                                                      scriptLine("text", control::kImin, "10") + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("n1").Wert, 1500.0);
    EXPECT_EQ(slot("n1a").Wert, 1500.0);
    EXPECT_EQ(slot("n2").Wert, 500.0);
    EXPECT_EQ(slot("i").Wert, 3.0);
    EXPECT_EQ(slot("n2min").Wert, 450.0);
    EXPECT_EQ(slot("n2max").Wert, 520.0);
    EXPECT_EQ(slot("imin").Wert, 10.0);
    EXPECT_EQ(slot("i").Status, 2);
    KALDOR_DLL6_Intern_DelVar();

    // Language 30 opens the EN_ template. The nothing-given button zeroes the five cleared slots
    // while n1a keeps 7 and the typed iplus 6 is written.
    fillTable(form(), 30);
    result = run("speedrange", "dialog EN_NBORDER\n" + scriptLine("text", control::kIplus, "6") +
                                   scriptLine("click", control::kNothingGiven));
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    for (const char* name : {"n1", "n2", "i", "n2min", "n2max"}) {
        EXPECT_EQ(slot(name).Status, 0) << name;
        EXPECT_EQ(slot(name).Wert, 0.0) << name;
    }
    EXPECT_EQ(slot("n1a").Wert, 7.0);
    EXPECT_EQ(slot("imin").Wert, 3.0);
    EXPECT_EQ(slot("iplus").Wert, 6.0);
    EXPECT_EQ(slot("iplus").Status, 2);
    KALDOR_DLL6_Intern_DelVar();

    // Language 112 opens the SE_ template. Cancel after typing n1 must leave the table's n1 and i
    // as they were.
    fillTable(form(), 112);
    result = run("speedrange", "dialog SE_NBORDER\n" + scriptLine("text", control::kN1, "3000") + "click 2\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("n1").Wert, 1450.0);
    EXPECT_EQ(slot("i").Wert, 2.0);
}

// n2 has status 0, so startValues takes it as 0. The typed limits then leave the tolerances at 3
// and 4, while n2min is written as typed.
TEST_F(SpeedRun, AVariableTheFormLacksIsNotWrittenAndNoneOfN2SendsNoInfinity) {
    install("speedrange");
    // No n1a, and n2 = 0 given with limits typed in: slot 0 (n1) gets only its own value.
    fillTable(
        {{"n1", 1450, 2}, {"n2", 0, 0}, {"i", 0, 2}, {"n2min", 0, 2}, {"n2max", 0, 2}, {"imin", 3, 2}, {"iplus", 4, 2}},
        40);
    const platform::ChainRun result = run("speedrange", "dialog NBORDER\n" + scriptLine("click", control::kLimitsMode) +
                                                            scriptLine("text", control::kN2min, "100") +
                                                            scriptLine("text", control::kN2max, "200") + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("n1").Wert, 1450.0);
    for (const char* name : {"n2", "i", "n2min", "n2max", "imin", "iplus"})
        EXPECT_TRUE(std::isfinite(slot(name).Wert)) << name;
    EXPECT_EQ(slot("imin").Wert, 3.0);
    EXPECT_EQ(slot("iplus").Wert, 4.0);
    EXPECT_EQ(slot("n2min").Wert, 100.0);
}

// Run with an empty command tail, the program must exit with 1 and log no dialog.
TEST_F(SpeedRun, OutsideAHostItReleasesAndEndsWithOne) {
    install("speedrange");
    EXPECT_EQ(exitCode("speedrange", ""), 1);
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

// Each language code is paired with its template prefix. Each run captures a picture and then
// cancels.
TEST_F(SpeedRun, PicturesOfEveryLanguage) {
    install("speedrange");
    for (const auto& [language, prefix] :
         std::vector<std::pair<double, std::string>>{{40, ""}, {30, "EN_"}, {36, "FR_"}, {109, "ES_"}, {112, "SE_"}}) {
        fillTable(form(), language);
        const platform::ChainRun result =
            run("speedrange", "dialog " + prefix + "NBORDER\n" +
                                  captures.captureLine("speedrange_" + prefix + "NBORDER.png") + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
