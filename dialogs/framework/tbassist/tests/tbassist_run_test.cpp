// tbassist as a process on a real exchange table filled as a timing-belt form fills it, driven by script through
// all its pages into the real design engine and its real results table, on the suite's catalogue database.
#include "dialog_ids/TB_CENTRE.h"
#include "dialog_ids/TB_FACTOR.h"
#include "dialog_ids/TB_FREE_FACTOR.h"
#include "dialog_ids/TB_PROFILE.h"
#include "dialog_ids/TB_SHAFTS.h"
#include "dialogs/framework/common/timing/drive_data.h"
#include "dialogs/framework/tbassist/pages.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "engines/common/solutions/solution_file.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/ui/testing/script_lines.h"

#include <cmath>

namespace tbassist {
namespace {

namespace fs = std::filesystem;
namespace centre = dialog_ids::tb_centre;
namespace factor = dialog_ids::tb_factor;
namespace free_factor = dialog_ids::tb_free_factor;
namespace power = dialog_ids::tb_power;
namespace profiles = dialog_ids::tb_profile;
namespace shaft_ids = dialog_ids::tb_shafts;
using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;

class TbassistRun : public dialogs::plain::testing::ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue.databaseFile(),
                      fs::copy_options::overwrite_existing);
        for (const char* program : {"tbassist", "timingcalc", "tbtable"})
            install(program);
    }

    // A timing-belt form: what the assistant writes and the engine and the results table read. c0, a and
    // the shaft values hold old values that the start must reset. The engine takes its service factor from
    // the form's c2 and its torque from M1, which the assistant fills as it fills c0 and M.
    static std::vector<Var> timingForm() {
        std::vector<Var> vars{{"P", 0, 0},         {"M", 0, 0},         {"antri", 0, 0}, {"arbei", 0, 0},
                              {"TypRN", 0, 2, ""}, {"TypR1", 0, 2, ""}, {"i", 0, 0},     {"n1", 0, 0},
                              {"n2", 0, 0},        {"dw1e", 0, 0},      {"dw1gm", 0, 0}, {"dw2e", 0, 0},
                              {"dw2gm", 0, 0},     {"z1fix", 0, 0},     {"z2fix", 0, 0}, {"iplus", 3},
                              {"imin", 3},         {"c0", 2.5},         {"a", 999},      {"w1val", 40},
                              {"w2val", 40},       {"w1tab", 3},        {"w2tab", 3},    {"taper", 0},
                              {"BEARB", 0, 2},     {"laufz", 25000},    {"Tc2pl", 1.5},  {"Tc2mi", 0.2},
                              {"ssjn", 1},         {"lrsjn", 1},        {"STATU", 0, 0}, {"zgew", 0, 0},
                              {"lwst", 0, 0},      {"v", 0, 0},         {"c2", 1.4},     {"M1", 0, 0},
                              {"riemt", 0}};
        for (int k = 1; k < kProfileSlots; ++k)
            vars.push_back({"R" + std::to_string(k), 0});
        return vars;
    }

    std::string capture(const std::string& name) const { return captures.captureLine("tbassist_" + name + ".png"); }

    platform::testing::SqliteDataSource catalogue{kCatalogueDataSource};
};

// Through every page: 4 kW, the first machines, 8M and HTD 8M, 1450 to 725 1/min with the driven speed's
// range 700 to 760, a free factor and then 1.9 from the table, 400 mm, an exact driving shaft of 28 mm.
TEST_F(TbassistRun, PagesFillTheFormAndEndInTheEngineAndItsResultsTable) {
    const struct {
        int language;
        const char* suffix; // of the captures
        int power, profiles, speeds, factor, free, centre, shafts;
        const char* results;
        const char* exactWord;
        const char* driver;
    } cases[] = {
        {40, "de", 106, 110, 102, 116, 122, 113, 119, "ANZEIG_MELDUNG", "genau", "Drehstrommotor"},
        {30, "en", 107, 112, 103, 120, 118, 115, 123, "EN_ANZEIG_MELDUNG", "as required", nullptr},
        {36, "fr", 108, 111, 104, 117, 121, 114, 124, "FR_ANZEIG_MELDUNG", "exact", nullptr},
        {112, "sw", 131, 126, 137, 135, 134, 130, 127, "SW_ANZEIG_MELDUNG", "exakt", nullptr},
        {109, "es", 138, 129, 136, 132, 133, 125, 128, "ES_ANZEIG_MELDUNG", "exacto", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fs::remove(dir / "ui.log");
        fs::remove(dir / "RESULTAT" / "RESZAHN.DAT");
        fillTable(timingForm(), c.language);
        auto page = [&](int id, const char* name) {
            return "dialog " + std::to_string(id) + "\n" + capture(std::string(c.suffix) + "_" + name);
        };
        const std::string next = scriptLine("click", kNext);
        const std::string script =
            page(c.power, "power") + scriptLine("select", power::kDrivingMachines, "1") +
            scriptLine("select", power::kDrivenMachines, "1") + scriptLine("text", power::kPower, "4") + next +
            page(c.profiles, "profiles") + scriptLine("check", profiles::kFirstProfileBox + 13, "1") +
            scriptLine("check", profiles::kFirstProfileBox + 27, "1") + next + page(c.speeds, "speeds") +
            scriptLine("text", speeds_control::kN1, "1450") + scriptLine("text", speeds_control::kN2, "725") +
            scriptLine("click", speeds_control::kRange) + scriptLine("text", speeds_control::kN2MinEdit, "700") +
            scriptLine("text", speeds_control::kN2MaxEdit, "760") + next + page(c.factor, "factor") +
            scriptLine("click", factor::kFreeInput) + scriptLine("click", factor::kFirstFactor + 9) +
            page(c.free, "free") + scriptLine("text", free_factor::kFactor, "1.65") + "click 1\n" +
            page(c.centre, "centre") + scriptLine("click", centre::kNoCentreDistance) +
            scriptLine("text", centre::kCentreDistance, "400") + next + page(c.shafts, "shafts") +
            scriptLine("click", shaft_ids::kShaft1Modes + 1) + scriptLine("text", shaft_ids::kShaft1, "28") +
            "click 1\n" + "dialog " + c.results + "\n" + capture(std::string(c.suffix) + "_results") + "click 1\n";

        const platform::ChainRun result = run("tbassist", script);

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_EQ(file("ui.log").find("messagebox"), std::string::npos) << file("ui.log");

        // Page 2: the power set, the torque derived from it; the first machine of each list.
        EXPECT_EQ(slot("P").Status, 2);
        EXPECT_EQ(slot("P").Wert, 4.0);
        EXPECT_EQ(slot("M").Status, 2);
        EXPECT_NEAR(slot("M").Wert, round4(4 * 1000 / (1450 * 0.104719755)), 1e-12);
        EXPECT_EQ(slot("M1").Status, 2);
        EXPECT_EQ(slot("M1").Wert, slot("M").Wert);
        EXPECT_EQ(slot("antri").Status, 2);
        EXPECT_EQ(slot("antri").Wert, 1.0);
        if (c.driver) {
            EXPECT_EQ(text("antri"), c.driver);
        }
        EXPECT_EQ(slot("arbei").Status, 2);
        EXPECT_FALSE(text("arbei").empty());
        // Page 3: slot 13 (8M) and slot 27 (HTD 8M) of the run of 36, the others cleared.
        for (int k = 0; k < kProfileSlots; ++k) {
            const DLL6Variable& flag = k == 0 ? slot("riemt") : slot("R" + std::to_string(k));
            EXPECT_EQ(flag.Status, 2) << k;
            EXPECT_EQ(flag.Wert, k == 13 || k == 27 ? 1.0 : 0.0) << k;
        }
        EXPECT_EQ(text("TypRN"), "8M,HTD 8M ");
        EXPECT_EQ(text("TypR1"), "");
        // Page 4: the speeds and the ratio; the range of n2 reaches the engine as the percentages of i that
        // the page shows (two decimals): 1450 / 700 / 2 is 3.57 % above i, 1450 / 760 / 2 4.61 % below.
        EXPECT_EQ(slot("n1").Wert, 1450);
        EXPECT_EQ(slot("n2").Wert, 725);
        EXPECT_EQ(slot("i").Wert, 2);
        EXPECT_EQ(slot("i").Status, 2);
        EXPECT_NEAR(slot("iplus").Wert, 3.57, 1e-12);
        EXPECT_NEAR(slot("imin").Wert, 4.61, 1e-12);
        EXPECT_EQ(slot("dw1gm").Status, 2);
        EXPECT_EQ(slot("dw1gm").Wert, 0);
        EXPECT_EQ(text("dw1gm"), "");
        EXPECT_EQ(slot("dw1e").Status, 0);
        EXPECT_EQ(slot("z2fix").Status, 0);
        // Pages 5 to 7.
        EXPECT_EQ(slot("c0").Status, 2);
        EXPECT_EQ(slot("c0").Wert, 1.9);
        EXPECT_EQ(slot("c2").Wert, 1.9);
        EXPECT_EQ(slot("a").Status, 2);
        EXPECT_EQ(slot("a").Wert, 400);
        EXPECT_EQ(slot("w1val").Wert, 28);
        EXPECT_EQ(slot("w1tab").Wert, 3);
        EXPECT_EQ(text("w1tab"), c.exactWord);
        EXPECT_EQ(slot("w2tab").Wert, 0);
        EXPECT_EQ(slot("w2val").Wert, 0);

        // The engine's solutions match the drive: the chosen profiles, the ratio within its tolerances, the
        // driving speed and the centre distance asked for, the load factor chosen on the pages reached.
        auto solutions = engines::readTimingSolutions(dir / "RESULTAT" / "RESZAHN.DAT");
        ASSERT_TRUE(solutions) << solutions.error() << file("error.txt") << file("RESULTAT/error.txt");
        ASSERT_FALSE(solutions->empty());
        for (const engines::TimingSolution& s : *solutions) {
            SCOPED_TRACE(s.sectionDesignation);
            EXPECT_TRUE(s.profile == 73 || s.profile == 42) << s.profile;
            EXPECT_GE(s.ieff, 2 * (1 - 0.0461) - 1e-3);
            EXPECT_LE(s.ieff, 2 * (1 + 0.0357) + 1e-3);
            EXPECT_NEAR(s.neff1, 1450, 1);
            EXPECT_NEAR(s.anom, 400, 40);
            EXPECT_GE(s.c2v, 1.9);
        }
        // The results table took over the exchange, transferred a solution and released it.
        EXPECT_EQ(slot("STATU").Wert, 1);
        EXPECT_GT(slot("lwst").Wert, 0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
} // namespace tbassist

namespace tbassist {
namespace {

// Cancel on the first page releases the exchange: only the start's resets reach the form. When the engine
// cannot be started after Finish, the drive is written and the exchange released with the message, so that the
// form does not wait for ever.
TEST_F(TbassistRun, CancelAndAFailedEngineStartReleaseTheExchange) {
    fs::remove(dir / "timingcalc");
    const struct {
        std::string script;
        const char* log;
        double power; // P afterwards
    } cases[] = {
        {"dialog 106\nclick 2\n", "dialog 106\n", 0},
        {"dialog 106\n" + scriptLine("text", power::kPower, "4") + scriptLine("click", kNext) + "dialog 110\n" +
             scriptLine("check", profiles::kFirstProfileBox + 4, "1") + scriptLine("click", kNext) + "dialog 102\n" +
             scriptLine("text", speeds_control::kN1, "1450") + scriptLine("text", speeds_control::kN2, "725") +
             "click 1\nmessagebox ok\n",
         "dialog 106\ndialog 110\ndialog 102\n"
         "messagebox Fehler | Assistent: Fehler bei Start von Programm timingcalc.exe -> ok\n",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        fs::remove(dir / "ui.log");
        fillTable(timingForm(), 40);

        const platform::ChainRun result = run("tbassist", c.script);

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        // The release may come before the box's log line.
        for (int i = 0; i < 500 && file("ui.log") != c.log; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(file("ui.log"), c.log);
        EXPECT_EQ(slot("c0").Status, 2);
        EXPECT_EQ(slot("c0").Wert, 1.4);
        for (const char* name : {"a", "w1val", "w2val", "w1tab", "w2tab"}) {
            EXPECT_EQ(slot(name).Status, 0) << name;
            EXPECT_EQ(slot(name).Wert, 0) << name;
        }
        EXPECT_EQ(slot("P").Wert, c.power);
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
} // namespace tbassist
