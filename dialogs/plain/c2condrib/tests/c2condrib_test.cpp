// c2condrib as a process: its OK code, its Celsius limits, its templates without a help button.
#include "dialogs/plain/c2condrib/c2condrib.h"

#include "dialogs/plain/common/operating_conditions.h"
#include "dialogs/plain/common/testing/forms.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

namespace control = dialogs::plain::condition_control;
using dialogs::plain::testing::conditionForm;
using platform::ui::testing::scriptLine;

// Uses the shared program-run fixture unchanged.
class RibbedConditionsRun : public dialogs::plain::testing::ProgramRun {};

// The ribbed variant's OK code is 4000, and each of the five language templates must contain that
// control and no help button.
TEST(RibbedConditionsTemplates, EveryLanguageOpensWithItsOkButtonAndNoHelpButton) {
    const dialogs::plain::ConditionsVariant& variant = dialogs::plain::ribbedConditions();
    const platform::ui::ProgramDialogs& dialogs = dialogs::plain::conditionDialogs(variant);
    platform::ui::testing::expectTemplatesServeProgram(dialogs);
    ASSERT_TRUE(platform::ui::loadProgramTemplates(dialogs, SUITE_BUILD_DIR).ok());
    EXPECT_EQ(variant.okCode, 4000);
    for (const char* name :
         {"C2_BEDINGUNG", "EN_C2_BEDINGUNG", "FR_C2_BEDINGUNG", "ES_C2_BEDINGUNG", "SW_C2_BEDINGUNG"}) {
        // The dialog is created without a procedure and modeless, only to look up its controls.
        platform::ui::Dialog dialog(name, nullptr);
        ASSERT_TRUE(dialog.createModeless().ok()) << name;
        EXPECT_TRUE(dialog.hasControl(variant.okCode)) << name;
        EXPECT_FALSE(dialog.hasControl(dialogs::plain::condition_control::kHelp)) << name;
        dialog.destroy();
        // The window goes with the next pass of the event loop, which the test never reaches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// In Swedish (112), a T of 60 passes without a message and 80 brings the special-conditions
// message, so the Celsius limit lies between the two.
TEST_F(RibbedConditionsRun, OkIsCode4000AndTheLimitsAreCelsius) {
    install("c2condrib");
    struct Case {
        const char* temperature;
        bool warned;
    };
    for (const Case& c : {Case{"60", false}, Case{"80", true}}) {
        fillTable(conditionForm({}), 112);
        const platform::ChainRun result =
            run("c2condrib", "dialog SW_C2_BEDINGUNG\n" + scriptLine("check", control::kTemperatureExact, "1") +
                                 scriptLine("text", control::kT, c.temperature) +
                                 scriptLine("click", control::kRibbedOk) + (c.warned ? "messagebox ok\n" : ""));
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_EQ(file("ui.log").find("S\xc3\xa4rskilda villkor") != std::string::npos, c.warned) << file("ui.log");
        // Either way, C2BOp holds 4000, flag 0 stays clear and flag 5 is set by the exact
        // temperature.
        EXPECT_EQ(slot("C2BOp").Wert, 4000.0);
        EXPECT_EQ(slot("C2Bed", 0).Wert, 0.0);
        EXPECT_EQ((&slot("C2Bed"))[5].Wert, 1.0);
        EXPECT_EQ(text("C2BT1"), std::string("* Omgivningstemperatur T: ") + c.temperature +
                                     "\xb0"
                                     "C");
        // The special-design note fills the second summary line only when the warning was shown.
        EXPECT_EQ(text("C2BT2"), c.warned ? "(Specialutf\xf6rande!)" : "");
        KALDOR_DLL6_Intern_DelVar();
    }
}

// With C2BOp at 4000 from an earlier OK and the command tail "x", no script is given. The run must
// still write the French summary line for the form's flags and keep flag 4 set.
TEST_F(RibbedConditionsRun, RebuildOfAFormerOkKeepsItsFrenchSummary) {
    install("c2condrib");
    std::vector<dialogs::plain::testing::Var> form = conditionForm({2, 4});
    for (auto& var : form)
        if (var.name == "C2BOp")
            var.value = 4000;
    fillTable(form, 36);
    const platform::ChainRun result = run("c2condrib x", "");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(text("C2BT1"), "* disposition verticale");
    EXPECT_EQ((&slot("C2Bed"))[4].Wert, 1.0);
}

// Without a host the ribbed program is expected to end with 1.
TEST_F(RibbedConditionsRun, OutsideAHostItEndsWithOne) {
    install("c2condrib");
    EXPECT_EQ(exitCode("c2condrib", ""), 1);
}

TEST_F(RibbedConditionsRun, PicturesOfEveryLanguage) {
    install("c2condrib");
    // Pictures every language with flags 2, 3, 5, 6, 7 and 9 set.
    captureEveryLanguage("c2condrib", "C2_BEDINGUNG", conditionForm({2, 3, 5, 6, 7, 9}), "SW_");
}

} // namespace
