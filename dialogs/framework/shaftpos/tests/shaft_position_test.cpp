// SHAFTPOS: texts and rules as tables, the program on a real exchange table.
#include "dialogs/framework/shaftpos/shaft_position.h"
#include "dialogs/framework/shaftpos/shaft_position_dialog.h"

#include "common/testing/test_exchange.h"
#include "dialogs/framework/common/testing/no_display.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/base/encoding.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shaftpos {
namespace {

using common::testing::TestTable;
using dialogs::framework::FormData;
using dialogs::framework::testing::NoDisplay;
using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;

// Builds expected texts in the same Windows-1252 bytes the code under test produces.
std::string cp(const char* utf8) { return platform::utf8ToCp1252(utf8); }

TEST(ShaftPosRules, AngleLimits) {
    const struct {
        int arrangement;
        double angle;
        bool valid;
    } cases[] = {{kAngled, 90, true},   {kAngled, 0, false},    {kAngled, -5, false},  {kAngled, 91, false},
                 {kAngled, 0.01, true}, {kHorizontal, 0, true}, {kVertical, 90, true}, {kVertical, 90.5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(angleValid(c.arrangement, c.angle), c.valid) << c.arrangement << " " << c.angle;
}

TEST(ShaftPosRules, ArrangementTextsByLanguageCutAt39) {
    const struct {
        int arrangement, code;
        std::string angle;
        std::string text;
    } cases[] = {
        {kHorizontal, 30, "0", "horizontal"},
        {kVertical, 112, "90", "vertikalt"},
        {kAngled, 40, "30.00", cp("schräg; Winkel: 30.00°")},
        {kAngled, 0, "30", cp("schräg; Winkel: 30°")},
        {kAngled, 109, "45", cp("o inclinados; ángulo: 45°")},
        {kAngled, 36, "12345678901234567890", cp("inclinée; angle: 12345678901234567890°")},
        {kAngled, 36, "123456789012345678901", cp("inclinée; angle: 123456789012345678901°")},
        {kAngled, 36, "1234567890123456789012", cp("inclinée; angle: 1234567890123456789012")},
        {7, 40, "0", "Fehler Option"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arrangementText(c.arrangement, c.code, c.angle), c.text) << c.arrangement << " " << c.code;
    // A huge angle formats to hundreds of characters, and the result must still be exactly the cut
    // length.
    EXPECT_EQ(arrangementText(kAngled, 40, formattedAngle(1e300)).size(), kArrangementTextBytes);
}

TEST(ShaftPosRules, LabelsAndMessagesByLanguage) {
    EXPECT_EQ(labelTexts(30).angleLabel, "     Angle to the horizontal");
    EXPECT_EQ(labelTexts(0).angleLabel, "Winkel zur Horizontalen");
    EXPECT_EQ(labelTexts(0).caption, "");
    EXPECT_FALSE(labelTexts(0).cancel);
    EXPECT_FALSE(labelTexts(40).cancel);
    EXPECT_EQ(labelTexts(40).caption, "Anordnung der Wellen");
    EXPECT_EQ(labelTexts(109).cancel, "Cancelar");
    EXPECT_EQ(angleMessage(36).caption, cp("Entrer donnée"));
    EXPECT_EQ(angleMessage(31).text, cp("Bedingung: 0°< Winkel <= 90° "));
}

struct Written {
    std::vector<DLL6Variable> slots;
    // A name that is not in the slots returns a static empty slot, so a lookup never fails; its
    // fields are simply empty or zero.
    const DLL6Variable& operator()(const char* name) const {
        for (const DLL6Variable& s : slots)
            if (std::string(s.Kurz) == name)
                return s;
        static DLL6Variable none{};
        return none;
    }
};

// The slots are added in this order so that table[0] is SHAFTPOS and table[1] is alpha; each
// starts with the text "old", so a slot the rewrite misses would still show it. InPlaceWriter
// writes into out.slots, which is returned.
Written silentRun(double arrangement, double angle, int code) {
    TestTable table;
    for (const char* name : {"SHAFTPOS", "alpha", "warB1", "warB2", "WH8"})
        table.add(name, 0, 0, "old");
    table[0].Wert = arrangement;
    table[1].Wert = angle;
    Written out{std::vector<DLL6Variable>(table.slots().begin(), table.slots().end())};
    common::InPlaceWriter writer(out.slots);
    FormData form(out.slots, code, writer);
    rewriteTexts(form);
    return out;
}

TEST(ShaftPosSilent, RewritesEveryOutputInTheFormsLanguage) {
    Written w = silentRun(2, 30, 40);
    EXPECT_EQ(std::string(w("SHAFTPOS").Text), cp("schräg; Winkel: 30.00°"));
    EXPECT_EQ(w("SHAFTPOS").Wert, 2);
    EXPECT_EQ(w("alpha").Wert, 30);
    EXPECT_EQ(std::string(w("warB1").Text), "ACHTUNG");
    EXPECT_EQ(std::string(w("warB2").Text), cp("Welle schräg!"));
    EXPECT_EQ(w("WH8").Wert, 1.0);

    // Arrangement 5 is rewritten as horizontal with empty warnings; status 2 on WH8 shows the slot
    // was written.
    w = silentRun(5, 17, 30); // unknown arrangement: horizontal, the angle kept
    EXPECT_EQ(w("SHAFTPOS").Wert, 0);
    EXPECT_EQ(std::string(w("SHAFTPOS").Text), "horizontal");
    EXPECT_EQ(w("alpha").Wert, 17);
    EXPECT_EQ(std::string(w("warB1").Text), "");
    EXPECT_EQ(std::string(w("warB2").Text), "");
    EXPECT_EQ(w("WH8").Wert, 0.0);
    EXPECT_EQ(w("WH8").Status, 2);

    // The cut SHAFTPOS text must not affect warB2, which still holds the code-36 word for angled.
    w = silentRun(2, 1e300, 36); // a huge angle: the text is cut, nothing overruns
    EXPECT_EQ(std::string(w("SHAFTPOS").Text).size(), kArrangementTextBytes);
    EXPECT_EQ(std::string(w("warB2").Text), cp("inclinée"));
}

TEST(ShaftPosTemplates, TheTemplateOpens) { platform::ui::testing::expectTemplatesServeProgram(shaftPosDialogs()); }

class ShaftPosRun : public dialogs::plain::testing::ProgramRun {
protected:
    // SHAFTPOS and the warnings start with the text "alt", so a test can see whether anything was
    // written.
    static std::vector<Var> form(double arrangement, double angle) {
        return {{"SHAFTPOS", arrangement, 2, "alt"},
                {"alpha", angle},
                {"warB1", 0, 0, "alt"},
                {"warB2", 0, 0, "alt"},
                {"WH8", 0, 0}};
    }
};

TEST_F(ShaftPosRun, VerticalInAnEnglishFormAndAnInvalidAngleKeepsTheDialogOpen) {
    install("SHAFTPOS");
    fillTable(form(0, 0), 30);
    // Clicking the vertical radio presets 90, so OK passes without typing.
    auto result = run("SHAFTPOS", "dialog 102\n" + scriptLine("click", control::kVerticalRadio) + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("SHAFTPOS").Wert, 1.0);
    EXPECT_EQ(text("SHAFTPOS"), "vertical");
    EXPECT_EQ(slot("alpha").Wert, 90.0);
    EXPECT_EQ(text("warB1"), "ATTENTION!");
    EXPECT_EQ(text("warB2"), "vertical");
    EXPECT_EQ(slot("WH8").Wert, 1.0);
    KALDOR_DLL6_Intern_DelVar();

    // Angled with 91: the message, then 45 passes.
    fillTable(form(2, 20), 40);
    // The messagebox answer is queued first, ready for the message that the angle 91 raises; the
    // dialog stays open for the second text and OK.
    result = run("SHAFTPOS", "messagebox ok\ndialog 102\n" + scriptLine("text", control::kAngle, "91") + "click 1\n" +
                                 scriptLine("text", control::kAngle, "45") + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_NE(file("ui.log").find("Werteingabe"), std::string::npos) << file("ui.log");
    EXPECT_EQ(slot("alpha").Wert, 45.0);
    EXPECT_EQ(text("SHAFTPOS"), cp("schräg; Winkel: 45°"));
}

TEST_F(ShaftPosRun, UnknownArrangementWritesNothingUntilOneIsChosenAndCancelNothing) {
    install("SHAFTPOS");
    fillTable(form(7, 20), 40);
    // One message comes from onInitDialog for arrangement 7, the other from OK with no radio
    // checked; click 2 then cancels. The unchanged value, the text "alt" and status 0 show nothing
    // was written.
    auto result = run("SHAFTPOS", "messagebox ok\nmessagebox ok\ndialog 102\nclick 1\nclick 2\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(slot("SHAFTPOS").Wert, 7.0);
    EXPECT_EQ(text("SHAFTPOS"), "alt");
    EXPECT_EQ(slot("WH8").Status, 0);
}

TEST_F(ShaftPosRun, SilentModeWithoutADisplay) {
    install("SHAFTPOS");
    fillTable(form(1, 0), 112);
    const NoDisplay noDisplay;
    // Any command-line text selects the silent mode, so it runs with no display at all.
    const auto result = run("SHAFTPOS silent", "");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(text("SHAFTPOS"), "vertikalt");
    EXPECT_EQ(text("warB1"), "OBS!");
}

TEST_F(ShaftPosRun, OutsideAHostAndPictures) {
    install("SHAFTPOS");
    // This first run has no filled table before it and must still exit with 0; the loop then
    // captures the dialog once per language code and cancels each time.
    EXPECT_EQ(exitCode("SHAFTPOS", "dialog 102\n" + captures.captureLine("SHAFTPOS_102_outside.png") + "click 1\n"), 0);
    for (double code : {40.0, 30.0, 36.0, 112.0, 109.0}) {
        fillTable(form(2, 30), code);
        const std::string picture = "SHAFTPOS_102_" + std::to_string(static_cast<int>(code)) + ".png";
        const auto result = run("SHAFTPOS", "dialog 102\n" + captures.captureLine(picture) + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
} // namespace shaftpos
