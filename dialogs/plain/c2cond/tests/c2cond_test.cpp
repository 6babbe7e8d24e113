// c2cond as a process on a real exchange table: the dialog confirmed, cleared, cancelled, the rebuild without a
// window, outside a host, and its templates.
#include "dialogs/plain/c2cond/c2cond.h"

#include "dialogs/plain/common/operating_conditions.h"
#include "dialogs/plain/common/testing/forms.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

namespace {

namespace control = dialogs::plain::condition_control;
using dialogs::plain::testing::conditionForm;
using platform::ui::testing::scriptLine;

// Adds flag() to the shared program-run fixture for reading the thirteen condition flags.
class ConditionsRun : public dialogs::plain::testing::ProgramRun {
protected:
    // Reads the flags as consecutive slots starting at C2Bed, so position 0 is C2Bed itself and
    // position 12 is the last flag.
    double flag(int position) const { return (&slot("C2Bed"))[position].Wert; }
};

// Loads the V-belt variant's templates for every language.
TEST(ConditionsTemplates, EveryLanguageOpens) {
    platform::ui::testing::expectTemplatesServeProgram(
        dialogs::plain::conditionDialogs(dialogs::plain::vBeltConditions()));
}

// Drives C2BedingungDlgProc directly inside a test application, with no exchange table or program
// run.
TEST(ConditionsDialog, EachBoxEnablesItsEditsAndTheTwoTemperaturesExcludeEachOther) {
    using platform::ui::DialogDriver;
    platform::ui::testing::testApplication();
    const dialogs::plain::ConditionsVariant& variant = dialogs::plain::vBeltConditions();
    ASSERT_TRUE(platform::ui::loadProgramTemplates(dialogs::plain::conditionDialogs(variant), SUITE_BUILD_DIR).ok());
    dialogs::plain::Conditions conditions;
    // Flags 2, 5 and 11 and the angle "30." are set before the dialog opens; the first check below
    // shows which controls this state enables.
    conditions.flags[2] = conditions.flags[11] = conditions.flags[5] = true;
    conditions.angle = "30.";
    platform::ui::ScriptedDriver driver;
    driver.onDialog("C2_BEDINGUNG", [](DialogDriver& d) {
        // Returns the enabled ids in the order they are given, so each expected vector must follow
        // the order of all.
        auto enabled = [&](std::initializer_list<int> ids) {
            std::vector<int> on;
            for (int id : ids)
                if (*d.dialog().isEnabled(id))
                    on.push_back(id);
            return on;
        };
        const auto all = {control::kHorizontal, control::kVertical,   control::kOblique, control::kAngle,
                          control::kT,          control::kTmin,       control::kTmax,    control::kHumidityValue,
                          control::kSolid,      control::kLiquid,     control::kGaseous, control::kSolidText,
                          control::kLiquidText, control::kGaseousText};
        EXPECT_EQ(enabled(all), (std::vector<int>{control::kHorizontal, control::kVertical, control::kOblique,
                                                  control::kAngle, control::kT}));
        // Choosing horizontal leaves every other control as it was and disables only the angle
        // edit.
        ASSERT_TRUE(d.click(control::kHorizontal));
        EXPECT_EQ(enabled(all),
                  (std::vector<int>{control::kHorizontal, control::kVertical, control::kOblique, control::kT}));
        // Clicking one temperature box unchecks the other, in both directions; the third click
        // leaves the range chosen.
        ASSERT_TRUE(d.click(control::kTemperatureRange));
        EXPECT_FALSE(*d.dialog().isChecked(control::kTemperatureExact));
        ASSERT_TRUE(d.click(control::kTemperatureExact));
        EXPECT_FALSE(*d.dialog().isChecked(control::kTemperatureRange));
        ASSERT_TRUE(d.click(control::kTemperatureRange));
        // These three clicks clear the arrangement box and check humidity and media, so the
        // arrangement controls go off and the range, humidity and medium checkboxes come on.
        ASSERT_TRUE(d.click(control::kArrangement));
        ASSERT_TRUE(d.click(control::kHumidity));
        ASSERT_TRUE(d.click(control::kMedia));
        EXPECT_EQ(enabled(all), (std::vector<int>{control::kTmin, control::kTmax, control::kHumidityValue,
                                                  control::kSolid, control::kLiquid, control::kGaseous}));
        ASSERT_TRUE(d.click(control::kGaseous));
        EXPECT_EQ(enabled(all),
                  (std::vector<int>{control::kTmin, control::kTmax, control::kHumidityValue, control::kSolid,
                                    control::kLiquid, control::kGaseous, control::kGaseousText}));
        // After solid is checked, only solid's text edit is enabled, and gaseous's text goes off
        // again.
        ASSERT_TRUE(d.click(control::kSolid));
        EXPECT_EQ(enabled(all),
                  (std::vector<int>{control::kTmin, control::kTmax, control::kHumidityValue, control::kSolid,
                                    control::kLiquid, control::kGaseous, control::kSolidText}));
        // setText is expected to fail on the angle edit, which was disabled above.
        EXPECT_FALSE(d.setText(control::kAngle, "45"));
        ASSERT_TRUE(d.click(control::kVBeltOk));
    });
    dialogs::plain::C2BedingungDlgProc procedure(conditions, variant, 40);
    platform::ui::Dialog dialog("C2_BEDINGUNG", &procedure);
    // runModal returns 0, while the closing button's id is read from procedure.code().
    EXPECT_EQ(*dialog.runModal(), 0);
    EXPECT_EQ(procedure.code(), control::kVBeltOk);
    // The flags are written back on OK; flags 3, 6, 7, 8 and 12 are set.
    EXPECT_EQ(conditions.flags, (std::array<bool, 13>{false, false, false, true, false, false, true, true, true, false,
                                                      false, false, true}));
    EXPECT_EQ(conditions.angle, "30.") << "a disabled edit keeps its text";
}

// Starts in German (40) with only flag 6 set; checking the exact temperature and entering 200
// triggers the message box that the script confirms.
TEST_F(ConditionsRun, OkWritesFlagsValuesAndTheSummaryAndWarnsOfAHotDrive) {
    install("c2cond");
    fillTable(conditionForm({6}), 40);
    const platform::ChainRun result =
        run("c2cond", std::string("dialog C2_BEDINGUNG\n") + scriptLine("check", control::kArrangement, "1") +
                          scriptLine("check", control::kHorizontal, "1") +
                          scriptLine("check", control::kTemperatureExact, "1") +
                          scriptLine("text", control::kT, "200") + scriptLine("text", control::kHumidityValue, "95") +
                          scriptLine("click", control::kVBeltOk) + "messagebox ok\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_NE(file("ui.log").find("Zervolan | Temperaturen erfordern"), std::string::npos) << file("ui.log");
    // After this script, flags 2, 3, 5 and 6 are expected to be set and 0, 1, 4, 7 and 12 clear.
    for (int position : {2, 3, 5, 6})
        EXPECT_EQ(flag(position), 1.0) << position;
    for (int position : {0, 1, 4, 7, 12})
        EXPECT_EQ(flag(position), 0.0) << position;
    EXPECT_EQ(slot("Tempe").Wert, 200.0);
    EXPECT_EQ(slot("LuftF").Wert, 95.0);
    // C2BOp is expected to hold 100 with status 2 after this OK.
    EXPECT_EQ(slot("C2BOp").Wert, 100.0);
    EXPECT_EQ(slot("C2BOp").Status, 2);
    EXPECT_EQ(text("C2BT1"), "* horizontale Anordnung");
    EXPECT_EQ(text("C2BT2"), "* Umgebungstemperatur T: 200\xb0"
                             "F");
    // The humidity line replaces the special-design note; the fourth line stays free for a medium.
    EXPECT_EQ(text("C2BT3"), "* Luftfeuchtigkeit relativ: 95%");
    EXPECT_EQ(text("C2BT4"), "");
    // The own variable keeps its text through the run.
    EXPECT_EQ(text("own"), "mine");
}

// In English (30), Nothing clears flags 0 and 6, stores 101 in C2BOp and still writes the humidity
// of 70.
TEST_F(ConditionsRun, NothingClearsTheFlagsAndCancelWritesNothing) {
    install("c2cond");
    fillTable(conditionForm({0, 6}), 30);
    platform::ChainRun result =
        run("c2cond", "dialog EN_C2_BEDINGUNG\n" + scriptLine("text", control::kHumidityValue, "70") +
                          scriptLine("click", control::kNothing));
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(flag(0), 0.0);
    EXPECT_EQ(flag(6), 0.0);
    EXPECT_EQ(slot("C2BOp").Wert, 101.0);
    EXPECT_EQ(slot("LuftF").Wert, 70.0);
    EXPECT_EQ(text("C2BT1"), "Nothing");
    EXPECT_EQ(text("C2BT2"), "");
    KALDOR_DLL6_Intern_DelVar();

    // In French (36), the run closes with control 2. Flag 0 stays set, LuftF keeps the form's 80
    // instead of the 70 typed, and C2BT1 keeps "alt", so nothing is written.
    fillTable(conditionForm({0, 6}), 36);
    result = run("c2cond", "dialog FR_C2_BEDINGUNG\n" + scriptLine("check", control::kSwitching, "0") +
                               scriptLine("text", control::kHumidityValue, "70") + "click 2\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(flag(0), 1.0);
    EXPECT_EQ(slot("LuftF").Wert, 80.0);
    EXPECT_EQ(text("C2BT1"), "alt");
}

// In Spanish (109), a liquid medium with an 80-character text closes through kNothingGiven; the
// run is expected to show the "Consultar" message and write the text to MFlus in full.
TEST_F(ConditionsRun, SpecialMediaAskForAdviceAndTheLongestTextsComeBackWhole) {
    install("c2cond");
    std::vector<dialogs::plain::testing::Var> form = conditionForm({});
    const std::string eighty(80, 'x');
    const std::string script = "dialog ES_C2_BEDINGUNG\n" + scriptLine("check", control::kMedia, "1") +
                               scriptLine("check", control::kLiquid, "1") +
                               scriptLine("text", control::kLiquidText, eighty) +
                               scriptLine("click", control::kNothingGiven) + "messagebox ok\n";
    fillTable(form, 109);
    const platform::ChainRun result = run("c2cond", script);
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_NE(file("ui.log").find("Condiciones especiales: Consultar"), std::string::npos) << file("ui.log");
    EXPECT_EQ(text("MFlus"), eighty);
    // The summary's first line is expected to be eight asterisks, and flag 7 is cleared.
    EXPECT_EQ(text("C2BT1"), "********");
    EXPECT_EQ(flag(7), 0.0);
}

// A rebuild of a dialog that never ran (C2BOp 0) clears the flags but summarises them as they were read.
TEST_F(ConditionsRun, RebuildWithoutAWindowSummarisesTheFlagsItClears) {
    install("c2cond");
    fillTable(conditionForm({1, 5}, 300), 40);
    // The command tail "rebuild" runs without a window, so the log must contain no dialog.
    const platform::ChainRun result = run("c2cond rebuild", "");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
    EXPECT_EQ(flag(1), 0.0);
    EXPECT_EQ(flag(5), 0.0);
    EXPECT_EQ(slot("C2BOp").Wert, 0.0);
    // The summary is built from flags 1 and 5 and the temperature of 300 as they were read, and it
    // shows the temperature with its trailing point.
    EXPECT_EQ(text("C2BT1"), "* Rollen (Sonderausf\xfchrung!?)");
    EXPECT_EQ(text("C2BT2"), "* Umgebungstemperatur T: 300.\xb0"
                             "F");
    EXPECT_EQ(text("C2BT3"), "(Sonderausf\xfchrung!)");
}

// Drops entries 1 through 13 from the form before filling the table. The run must still keep own's
// value 7 and text, and write the switching line into C2BT1.
TEST_F(ConditionsRun, AFormWithoutTheFlagsLosesNoOtherVariable) {
    install("c2cond");
    std::vector<dialogs::plain::testing::Var> form = conditionForm({});
    form.erase(form.begin() + 1, form.begin() + 14);
    fillTable(form, 40);
    const platform::ChainRun result =
        run("c2cond", "dialog C2_BEDINGUNG\n" + scriptLine("check", control::kSwitching, "1") +
                          scriptLine("click", control::kVBeltOk));
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("own").Wert, 7.0);
    EXPECT_EQ(text("own"), "mine");
    EXPECT_EQ(text("C2BT1"), "* Schaltung");
}

TEST_F(ConditionsRun, TheHelpButtonOpensTheDesignHintsOfTheFormsLanguage) {
    install("c2cond");
    // The help tree is copied next to the installed program so that the help button has pages to
    // open.
    std::filesystem::copy(std::filesystem::path(SUITE_BUILD_DIR) / "help", dir / "help",
                          std::filesystem::copy_options::recursive);
    fillTable(conditionForm({}), 36);
    const platform::ChainRun result =
        run("c2cond", "dialog FR_C2_BEDINGUNG\n" + scriptLine("click", control::kHelp) + "click 2\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    // With a French form (36), the help button is expected to log the French page for context 10.
    EXPECT_NE(file("ui.log").find("window help fr/keilriem.html#context-10"), std::string::npos) << file("ui.log");
}

// Without a host the program is expected to end with 1 and log no dialog.
TEST_F(ConditionsRun, OutsideAHostItEndsWithOneAndShowsNothing) {
    install("c2cond");
    EXPECT_EQ(exitCode("c2cond", ""), 1);
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

TEST_F(ConditionsRun, PicturesOfEveryLanguage) {
    install("c2cond");
    // Pictures the dialog in each language with flags 2, 7, 8, 11 and 12 set.
    captureEveryLanguage("c2cond", "C2_BEDINGUNG", conditionForm({2, 11, 12, 7, 8}), "SW_");
}

} // namespace
