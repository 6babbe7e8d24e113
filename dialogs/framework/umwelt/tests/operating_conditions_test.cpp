// UMWELT: the rules and summary lines as tables, the program on a real exchange table.
#include "dialogs/framework/umwelt/operating_conditions.h"
#include "dialogs/framework/umwelt/operating_conditions_dialog.h"

#include "common/testing/test_exchange.h"
#include "dialogs/framework/common/testing/no_display.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/base/encoding.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace umwelt {
namespace {

using common::testing::TestTable;
using dialogs::framework::FormData;
using dialogs::framework::testing::NoDisplay;
using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;

std::string cp(const char* utf8) { return platform::utf8ToCp1252(utf8); }

// The state keeps the German row, the value climate and nothing-given media; only the temperature
// fields are set.
DialogState values(bool t, double T, bool range, double Tmin, double Tmax) {
    DialogState s;
    s.tGiven = t;
    s.T = T;
    s.rangeGiven = range;
    s.Tmin = Tmin;
    s.Tmax = Tmax;
    return s;
}

// Each case gives the German start of the expected message, or nullptr for a pass; the bounds -30
// and 100 pass, while -31 and 120 fail.
TEST(UmweltRules, TemperatureChecks) {
    const struct {
        DialogState state;
        const char* starts; // nullptr: passes
    } cases[] = {
        {values(true, 120, false, 0, 0), "Zahnflachriemen"},
        {values(true, 100, false, 0, 0), nullptr},
        {values(true, -30, false, 0, 0), nullptr},
        {values(true, -31, false, 0, 0), "Zahnflachriemen"},
        {values(false, 0, false, 0, 150), nullptr},  // nothing in use
        {values(false, 500, true, 10, 40), nullptr}, // T not in use
        {values(true, 25, true, 10, 40), nullptr},
        {values(false, 0, true, 50, 50), nullptr},
        {values(false, 0, true, 60, 50), "Bedingung Tmax > Tmin"},
        {values(false, 0, true, 10, 101), "Zahnflachriemen"},
    };
    for (const auto& c : cases) {
        const auto message = CheckTemperatures(c.state);
        if (!c.starts) {
            EXPECT_FALSE(message) << c.state.T << " " << c.state.Tmin << " " << c.state.Tmax;
            continue;
        }
        ASSERT_TRUE(message);
        // rfind from position 0 returning 0 means the text starts with the expected prefix.
        EXPECT_EQ(message->text.rfind(cp(c.starts), 0), 0u) << message->text;
        // The order message also carries the range caption, so every failing case expects the
        // German caption.
        EXPECT_EQ(message->caption, "Hinweis");
    }
    // The Swedish row has an empty caption and a plain ASCII order text, so it compares without
    // conversion.
    DialogState swedish = values(false, 0, true, 60, 50);
    swedish.sprachIndex = 3;
    EXPECT_EQ(CheckTemperatures(swedish)->caption, "");
    EXPECT_EQ(CheckTemperatures(swedish)->text, "Villkor Tmax > Tmin\nKorrigera uppgifterna \n");
}

TEST(UmweltRules, SummaryLinesByChoiceAndLanguage) {
    // Sets language, climate and media choice on a copy and stores the description only for a
    // concrete medium.
    auto state = [](int sprach, DialogState s, int climate, int media, const char* description = "") {
        s.sprachIndex = sprach;
        s.climate = climate;
        s.mediaChoice = media;
        if (media <= kGaseous)
            s.media[static_cast<size_t>(media)] = description;
        return s;
    };
    DialogState humid = values(true, 25, false, 0, 0);
    humid.humidityGiven = true;
    humid.humidity = 60;
    const struct {
        DialogState state;
        std::vector<std::string> lines;
    } cases[] = {
        {state(0, values(true, 25, true, 10, 40), 0, kNoSpecialMedia),
         {cp("Umgebungstemperatur: Tmin = 10  °C - Tmax = 40  °C"), "kein Einfluss besonderer Medien"}},
        {state(1, humid, 0, kSolid, "dust"),
         {cp("Ambient temperature: T =   25°C"), "Relative humidity: 60  %", "Effects of contaminants: solid (dust)"}},
        {state(0, {}, kClimateNothingGiven, kMediaNothingGiven),
         {"klimatische Bedingungen: ********", "besondere Medien: ********"}},
        {state(2, {}, kNoClimaticEffects, kGaseous, "vapeur"),
         {"Aucune influence de conditions climatiques", cp("Influence d'éléments extérieurs: gases (vapeur)")}},
        {state(4, {}, kNoClimaticEffects, kLiquid, "agua"),
         {cp("Ninguna influencia de las condiciones climáticas"),
          cp("Influencia de ambientes especiales: húmedo (agua)")}},
        {state(7, {}, kClimateNothingGiven, kNoSpecialMedia), // unknown language: German
         {"klimatische Bedingungen: ********", "kein Einfluss besonderer Medien"}},
    };
    // Each case compares the whole list, so the number of lines (two or three) is checked too.
    for (const auto& c : cases)
        EXPECT_EQ(summaryLines(c.state), c.lines) << c.state.sprachIndex;

    // Numbers from a form in silent mode are not checked: a huge one makes a line that is cut.
    const auto lines = summaryLines(state(0, values(true, 1e300, false, 0, 0), 0, kNoSpecialMedia));
    // T 1e300 makes the first line far longer than 78 bytes, so only its length is checked.
    EXPECT_EQ(lines[0].size(), kSummaryLineBytes);
}

// Copies the table's slots so that a FormData can read and write them in place, and looks them up
// by name.
struct Form {
    TestTable table;
    std::vector<DLL6Variable> slots;

    explicit Form(const std::vector<Var>& vars) {
        for (const Var& v : vars)
            table.add(v.name, v.value, v.status, v.text);
        slots.assign(table.slots().begin(), table.slots().end());
    }
    // Returns the nth slot with that name, counting from 0, or a value-initialized slot when there
    // is none.
    const DLL6Variable& operator()(const std::string& name, int nth = 0) const {
        for (const DLL6Variable& s : slots)
            if (name == s.Kurz && nth-- == 0)
                return s;
        static DLL6Variable none{};
        return none;
    }
    std::string text(const std::string& name) const { return (*this)(name).Text; }
};

// The marks are named C2Bed and then m1 to m9 so that they form one run of slots. The names that
// follow start with text 'old', and the media start with status 2 and a description. This order
// puts Tempe at index 10, TMin at 11, TMax at 12 and LuftF at 13.
std::vector<Var> formVars(std::vector<double> marks) {
    std::vector<Var> vars{{"C2Bed", marks[0], 0}};
    for (size_t k = 1; k < marks.size(); ++k)
        vars.push_back({"m" + std::to_string(k), marks[k], 0});
    for (const char* name : {"Tempe", "TMin", "TMax", "LuftF", "WH3", "WH7", "C2BT2", "C2BT3", "C2BT4"})
        vars.push_back({name, 0, 0, "old"});
    vars.push_back({"MFest", 0, 2, cp("Staub und Späne aller Art")});
    vars.push_back({"MFlus", 0, 2, "Wasser"});
    vars.push_back({"MGas", 0, 2, "Dampf"});
    return vars;
}

TEST(UmweltSilent, RebuildsFromTheMarksAndValues) {
    // Marks 0 to 2 and mark 5 are set: all three values given under the value climate, with the
    // solid medium.
    std::vector<Var> vars = formVars({1, 1, 1, 0, 0, 1, 0, 0, 0, 0});
    vars[10].value = 25; // Tempe
    vars[11].value = 10;
    vars[12].value = 40;
    vars[13].value = 55;
    Form form(vars);
    common::InPlaceWriter writer(form.slots);
    FormData data(form.slots, 30, writer);
    rebuildOutputs(data);
    // Tempe is 0 because a given range replaces the single T.
    EXPECT_EQ(form("Tempe").Wert, 0.0);
    EXPECT_EQ(form("TMin").Wert, 10.0);
    EXPECT_EQ(form("TMax").Wert, 40.0);
    EXPECT_EQ(form("LuftF").Wert, 55.0);
    EXPECT_EQ(form("WH7").Wert, 1.0);
    EXPECT_EQ(form("WH3").Wert, 1.0);
    EXPECT_EQ(form.text("C2BT2"), cp("Ambient temperature - range: Tmin = 10  °C - Tmax = 40  °C"));
    EXPECT_EQ(form.text("C2BT3"), "Relative humidity: 55  %");
    // The description from the form is cut to 20 bytes.
    EXPECT_EQ(form.text("C2BT4"), cp("Effects of contaminants: solid (Staub und Späne alle)"));
    EXPECT_EQ(form.text("MFest"), cp("Staub und Späne alle"));
    // Unchosen media are written as a single space.
    EXPECT_EQ(form.text("MFlus"), " ");
    EXPECT_EQ(form.text("MGas"), " ");
    // The marks keep what they say; a mark the form held without a value now has one.
    EXPECT_EQ(form("C2Bed").Wert, 1.0);
    // C2Bed came with status 0, so its rewrite raises it to 2.
    EXPECT_EQ(form("C2Bed").Status, 2);
    EXPECT_EQ(form("m5").Wert, 1.0);
    EXPECT_EQ(form("m9").Wert, 0.0);
}

TEST(UmweltSilent, OnlyTGivenAndMissingVariablesAndAShortRun) {
    // The run ends with the form: four marks only, nothing beyond them is touched.
    Form form({{"TMin", 0, 0}, {"Tempe", 20}, {"C2Bed", 1, 1}, {"x", 0, 2, "keep"}, {"y", 1}, {"z", 0}});
    common::InPlaceWriter writer(form.slots);
    FormData data(form.slots, 40, writer);
    // C2Bed is the third of six slots, so its run is C2Bed, x, y and z. That means T given and
    // humidity given under the value climate, with T 20 and nothing-given media.
    rebuildOutputs(data);
    EXPECT_EQ(form("Tempe").Wert, 20.0);
    // Without a range, TMin takes T as well.
    EXPECT_EQ(form("TMin").Wert, 20.0);
    EXPECT_EQ(form("C2Bed").Wert, 1.0);
    EXPECT_EQ(form("C2Bed").Status, 1); // a special mode of the form stays
    EXPECT_EQ(form("y").Wert, 1.0);     // humidity given, though the form has no LuftF to write
    EXPECT_EQ(form("z").Wert, 0.0);
    // x is rewritten as a mark with a value only, so its text stays.
    EXPECT_STREQ(form("x").Text, "keep");
}

TEST(UmweltTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(umweltDialogs()); }

class UmweltRun : public dialogs::plain::testing::ProgramRun {};

// English template 103: the script checks the T box, types 20, picks solids with 'sand' and
// presses OK, which is button 1.
TEST_F(UmweltRun, SolidsInAnEnglishDialog) {
    install("UMWELT");
    fillTable(formVars({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), 40);
    auto result = run("UMWELT EN", "dialog 103\n" + scriptLine("check", control::kTGiven, "1") +
                                       scriptLine("text", control::kT, "20") + scriptLine("click", control::kSolids) +
                                       scriptLine("text", control::kSolidsText, "sand") + "click 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    // Only the T line and the media line exist, so the third summary slot is left blank.
    EXPECT_EQ(text("C2BT2"), cp("Ambient temperature: T =   20°C"));
    EXPECT_EQ(text("C2BT3"), "Effects of contaminants: solid (sand)");
    EXPECT_EQ(text("MFest"), "sand");
    EXPECT_EQ(text("MFlus"), " ");
    EXPECT_EQ(slot("WH3").Wert, 1.0);
    EXPECT_EQ(slot("C2Bed").Wert, 1.0);
    EXPECT_EQ(slot("m5").Wert, 1.0);
    EXPECT_EQ(slot("m9").Wert, 0.0);
    // Without a range, all three temperature slots get T.
    for (const char* name : {"Tempe", "TMin", "TMax"})
        EXPECT_EQ(slot(name).Wert, 20.0) << name;
}

TEST_F(UmweltRun, RulesKeepTheDialogOpenAndClearingTheLastBoxMeansNothingGiven) {
    install("UMWELT");
    fillTable(formVars({1, 0, 0, 0, 0, 0, 0, 0, 1, 0}), 40);
    // T 120 refused, then the box cleared: climate "nothing given".
    auto result = run("UMWELT DE", "messagebox ok\ndialog 102\n" + scriptLine("text", control::kT, "120") +
                                       "click 1\n" + scriptLine("check", control::kTGiven, "0") + "click 1\n");
    // The first OK is refused because 120 is above 100, so the dialog stays open after the message
    // box. Clearing the only flag then makes the second OK write nothing given.
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_NE(file("ui.log").find("Hinweis"), std::string::npos) << file("ui.log");
    EXPECT_EQ(text("C2BT2"), "klimatische Bedingungen: ********");
    EXPECT_EQ(slot("m4").Wert, 1.0);
    // Mark 0 drops to 0 because the T flag was cleared.
    EXPECT_EQ(slot("C2Bed").Wert, 0.0);
    KALDOR_DLL6_Intern_DelVar();

    fillTable(formVars({1, 0, 0, 0, 0, 0, 0, 0, 1, 0}), 40);
    // Clicking no climate and then cancelling with button 2 leaves every slot as it was.
    result = run("UMWELT FR", "dialog 104\n" + scriptLine("click", control::kNoClimate) + "click 2\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(text("C2BT2"), "old");
    EXPECT_EQ(slot("C2Bed").Wert, 1.0);
}

TEST_F(UmweltRun, SilentModeWithoutADisplay) {
    install("UMWELT");
    fillTable(formVars({0, 0, 0, 1, 0, 0, 0, 0, 1, 0}), 109);
    const NoDisplay noDisplay;
    // No language argument selects the silent mode, and the expected Spanish lines follow the
    // language code the table was filled with.
    const auto result = run("UMWELT", "");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(text("C2BT2"), cp("Ninguna influencia de las condiciones climáticas"));
    EXPECT_EQ(text("C2BT3"), "Ninguna influencia de ambientes especiales");
    // No special media writes WH3 as 0.
    EXPECT_EQ(slot("WH3").Wert, 0.0);
}

TEST_F(UmweltRun, OutsideAHostAndPictures) {
    install("UMWELT");
    // With no table filled, the program still ends with 0.
    EXPECT_EQ(exitCode("UMWELT", ""), 0);
    for (const char* language : {"DE", "EN", "FR", "SW", "ES"}) {
        fillTable(formVars({1, 1, 1, 0, 0, 1, 0, 0, 0, 0}), 40);
        // The template id for each language comes from SprachDialogWaehlen, and the picture's name
        // uses the same id.
        const int id = *dialogs::framework::SprachDialogWaehlen(language);
        const std::string shot = "UMWELT_" + std::to_string(id) + ".png";
        const auto result = run(std::string("UMWELT ") + language,
                                "dialog " + std::to_string(id) + "\n" + captures.captureLine(shot) + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
} // namespace umwelt
