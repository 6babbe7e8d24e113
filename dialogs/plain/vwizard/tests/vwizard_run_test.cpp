// The assistant as a process on a real exchange table: driven page by page to the start of the real engine,
// whose results table (a stand-in) ends the exchange.
#include "dialogs/plain/vwizard/vwizard.h"

#include "dialog_ids/C2_EINGABE.h"
#include "dialog_ids/FREI_EINGABE.h"
#include "dialogs/plain/common/factor_grid.h"
#include "dialogs/plain/common/profile_sections.h"
#include "dialogs/plain/common/testing/assistant_run.h"
#include "engines/common/solutions/solution_file.h"
#include "platform/ui/testing/script_lines.h"

#include <cmath>

namespace {

namespace ac = dialogs::plain::assistant_control;
namespace free_input = dialog_ids::frei_eingabe;
namespace grid = dialog_ids::c2_eingabe;
using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;

// The section group of the run RTGn on the section page.
const dialogs::plain::SectionGroup& group(int run) {
    // run is 1-based and indexes the section table at run - 1, so group(1) is the first entry.
    return dialogs::plain::KeilriemenProfilTabelle()[static_cast<size_t>(run - 1)];
}

class WizardRun : public dialogs::plain::testing::AssistantRun {
protected:
    // A V-belt form's table: what the assistant writes, what the engine reads, the runs of section flags.
    static std::vector<Var> vbeltForm() {
        // imin and iplus of 3 give the 3 percent bands, and Tc2mi and Tc2pl of 0.1 give the c2
        // band. einhe starts as inch and taper as 2, so the section page's switch is visible. M1
        // appears twice, first and last.
        std::vector<Var> vars{{"P", 0, 0},
                              {"M1", 0, 0},
                              {"antri", 0, 0},
                              {"arbei", 0, 0},
                              {"n1", 0, 0},
                              {"n1a", 0, 0},
                              {"n2", 0, 0},
                              {"i", 0, 0},
                              {"iemin", 0, 0},
                              {"iemax", 0, 0},
                              {"n2min", 0, 0},
                              {"n2max", 0, 0},
                              {"imin", 3},
                              {"iplus", 3},
                              {"taper", 2},
                              {"c2w", 0, 0},
                              {"c2", 0, 0},
                              {"c2min", 0, 0},
                              {"c2max", 0, 0},
                              {"Tc2mi", 0.1},
                              {"Tc2pl", 0.1},
                              {"a", 0, 0},
                              {"amin", 0, 0},
                              {"amax", 0, 0},
                              {"w1val", 0, 0},
                              {"w2val", 0, 0},
                              {"w1tab", 0, 0},
                              {"w2tab", 0, 0},
                              {"einhe", 0, 2, "inch"},
                              {"BEARB", 0, 1},
                              {"TypRN", 0, 2, ""},
                              {"TypR1", 0, 2, ""},
                              {"laufz", 25000},
                              {"STATU", 0, 0},
                              {"M1", 0, 0}};
        // Group g gets RTG(g + 1) followed by sizes[g] - 1 flags f{g}_{k} numbered from 1. With
        // size 4, group 1 gives RTG1, f0_1, f0_2 and f0_3.
        const int sizes[] = {4, 3, 11, 10, 7, 7, 11, 5, 7, 5, 6, 3};
        for (int g = 0; g < 12; ++g) {
            vars.push_back({"RTG" + std::to_string(g + 1), 0});
            for (int k = 1; k < sizes[g]; ++k)
                vars.push_back({"f" + std::to_string(g) + "_" + std::to_string(k), 0});
        }
        return vars;
    }

    // Builds one script that passes through every page. The assistant's own pages are named "IDD_"
    // + idd + "KEILASSI_nn", while shared pages are named prefix + name. With capture set, each
    // page first takes a screenshot named after the prefix and the page.
    std::string pagesScript(const std::string& prefix, const std::string& idd, bool capture) const {
        auto shot = [&](const std::string& name) {
            return capture ? captures.captureLine("vwizard_" + name + ".png") : std::string();
        };
        // Page 1 selects item 1 and item 2 (the first entries after the placeholders) and enters
        // 10 hp. Page 2 enters 1450 and 725. The section page checks the first two boxes of group
        // 1. The grid page clicks free input and the button at row 2, column 2. FREI_EINGABE is
        // closed with button 2, and page 5 enters 500 to 600.
        return "dialog IDD_" + idd + "KEILASSI_00\n" + shot(prefix + "page1") +
               scriptLine("select", ac::kDrivingMachine, "1") + scriptLine("select", ac::kDrivenMachine, "2") +
               scriptLine("text", ac::kEditHp, "10") + scriptLine("click", ac::kNext) + "dialog IDD_" + idd +
               "KEILASSI_01\n" + shot(prefix + "page2") + scriptLine("text", ac::kEditN1, "1450") +
               scriptLine("text", ac::kEditN2, "725") + scriptLine("click", ac::kNext) + "dialog " + prefix +
               "KEILRIEMEN_EINGABE\n" + shot(prefix + "page3") + scriptLine("check", group(1).boxId(0), "1") +
               scriptLine("check", group(1).boxId(1), "1") + scriptLine("click", ac::kNext) + "dialog " + prefix +
               "C2_EINGABE\n" + shot(prefix + "page4") + scriptLine("click", grid::kWizardFreeInput) +
               scriptLine("click", dialogs::plain::wizardGridMember().buttonId(2, 2)) + "dialog " + prefix +
               "FREI_EINGABE\n" + shot(prefix + "free") +
               "click 2\n"
               "dialog IDD_" +
               idd + "KEILASSI_02\n" + shot(prefix + "page5") + scriptLine("text", ac::kEditAmin, "500") +
               scriptLine("text", ac::kEditAmax, "600") + "click 1\n";
    }
};

TEST_F(WizardRun, PagesFillTheTableAndEndInTheEngineAndItsResultsTable) {
    struct Case {
        int language;
        const char* prefix;
        const char* idd;
        const char* driver;
    };
    // Each case pairs a language with its page-name prefixes and the driving machine name its list
    // should give for item 1.
    for (const Case& c : {Case{40, "", "", "Drehstrommotor"}, Case{30, "EN_", "EN_", "AC_motor"},
                          Case{36, "FR_", "FR_", "Moteur_triphas\xE9"}, Case{109, "ES_", "ES_", "Motor_trif\xE1sico"},
                          Case{112, "SW_", "SW_", "Trefasmotor"}}) {
        SCOPED_TRACE(c.language);
        install("vwizard");
        install("vbeltcalc");
        // The engine peer is installed as vbtable, so started.log is expected to name only that
        // program.
        install("engine_peer", SUITE_TEST_BIN_DIR, "vbtable");
        // Logs from an earlier case are removed so each case's checks see only its own run.
        std::filesystem::remove(dir / "started.log");
        std::filesystem::remove(dir / "ui.log");
        fillTable(vbeltForm(), c.language);

        const platform::ChainRun result =
            run("vwizard", pagesScript(c.prefix, c.idd, true));

        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_EQ(file("started.log"), "vbtable\n") << file("ui.log");

        // Page 1: 10 hp, no torque entered; the machines with their codes.
        EXPECT_EQ(slot("P").Status, 2);
        EXPECT_DOUBLE_EQ(slot("P").Wert, 10.0);
        EXPECT_EQ(slot("antri").Status, 2);
        EXPECT_EQ(slot("antri").Wert, 1.0);
        EXPECT_EQ(text("antri"), c.driver);
        EXPECT_EQ(slot("arbei").Wert, 1.0);
        // Page 2: speeds, ratio and the torque of 10 hp at 1450 rpm, in lbf ft, in both M1 slots.
        const double torque = 10 * vwizard::kKwPerHp / (1450 * vwizard::kAngular) / vwizard::kNmPerLbfFt;
        EXPECT_NEAR(slot("M1", 0).Wert, torque, 1e-9);
        EXPECT_NEAR(slot("M1", 1).Wert, torque, 1e-9);
        EXPECT_NEAR(torque, 36.22, 0.01);
        EXPECT_DOUBLE_EQ(slot("n1").Wert, 1450);
        EXPECT_DOUBLE_EQ(slot("n1a").Wert, 1450);
        EXPECT_DOUBLE_EQ(slot("n2").Wert, 725);
        EXPECT_DOUBLE_EQ(slot("i").Wert, 2.0);
        // 2 - 2 * 0.03 = 1.94 and 2 + 0.06 = 2.06; n2 725 minus or plus 21.75 gives 703.25 and
        // 746.75.
        EXPECT_NEAR(slot("iemin").Wert, 1.94, 1e-12);
        EXPECT_NEAR(slot("iemax").Wert, 2.06, 1e-12);
        EXPECT_NEAR(slot("n2min").Wert, 703.25, 1e-9);
        EXPECT_NEAR(slot("n2max").Wert, 746.75, 1e-9);
        // Page 3: SPZ and SPA of the first group; European sections make the unit mm and taper 2 becomes 1.
        EXPECT_EQ(slot("RTG1").Wert, 1.0);
        EXPECT_EQ(slot("f0_1").Wert, 1.0);
        EXPECT_EQ(slot("f0_2").Wert, 0.0);
        EXPECT_EQ(text("TypRN"), "SPZ,SPA.");
        EXPECT_EQ(text("TypR1"), "");
        EXPECT_EQ(text("einhe"), "mm");
        EXPECT_EQ(slot("taper").Wert, 1.0);
        // Page 4: row 2, column 2 of the 24-button grid.
        EXPECT_DOUBLE_EQ(slot("c2w").Wert, 1.2);
        EXPECT_DOUBLE_EQ(slot("c2").Wert, 1.2);
        // 1.2 minus Tc2mi and plus Tc2pl, each 0.1.
        EXPECT_NEAR(slot("c2min").Wert, 1.1, 1e-12);
        EXPECT_NEAR(slot("c2max").Wert, 1.3, 1e-12);
        // Page 5: centre distance range, no shafts.
        EXPECT_DOUBLE_EQ(slot("a").Wert, 550);
        EXPECT_DOUBLE_EQ(slot("amin").Wert, 500);
        EXPECT_DOUBLE_EQ(slot("amax").Wert, 600);
        EXPECT_EQ(slot("w1val").Status, 0);
        EXPECT_EQ(slot("w1tab").Wert, 0.0);
        EXPECT_EQ(slot("w1tab").Status, 2);
        // The engine designed drives for these data and handed them to its results table.
        auto solutions = engines::readVBeltSolutions(dir / "RESULTAT" / "RESKEIL.DAT");
        ASSERT_TRUE(solutions) << solutions.error();
        ASSERT_FALSE(solutions->empty());
        // Every solution must use one of the two chosen sections and stay inside the ratio band
        // and the centre-distance range the pages wrote.
        for (const engines::VBeltSolution& s : *solutions) {
            SCOPED_TRACE(s.sectionCode + " " + s.pulley1Designation + " " + s.pulley2Designation);
            EXPECT_TRUE(s.sectionCode.find("SPZ") != std::string::npos ||
                        s.sectionCode.find("SPA") != std::string::npos);
            EXPECT_GE(s.ieff, 1.94 - 1e-9);
            EXPECT_LE(s.ieff, 2.06 + 1e-9);
            EXPECT_GE(s.anom, 500 - 1e-9);
            EXPECT_LE(s.anom, 600 + 1e-9);
        }
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(WizardRun, EveryOtherEndReleasesTheExchange) {
    // Runs the shared end-of-run checks with this program's form and start page, a short script
    // that closes on the section page, the language-36 and default message files with the texts
    // expected when each is missing, and the full script.
    expectEveryOtherEndReleasesTheExchange(
        {"vwizard", "vbeltcalc", vbeltForm(), "IDD_KEILASSI_00",
         "dialog IDD_KEILASSI_00\n" + scriptLine("text", ac::kEditHp, "5") + scriptLine("click", ac::kNext) +
             "dialog IDD_KEILASSI_01\n" + scriptLine("text", ac::kEditN1, "1000") +
             scriptLine("text", ac::kEditN2, "500") + scriptLine("click", ac::kNext) +
             "dialog KEILRIEMEN_EINGABE\nclose\n",
         {36, "fr_messk.txt"},
         "Le fichier des messages " + (dir / "fr_messk.txt").string() +
             " ne peut pas \xC3\xAAtre lu : le fichier n'existe pas",
         "messkeil.txt",
         "Die Meldungsdatei " + (dir / "messkeil.txt").string() + " kann nicht gelesen werden: die Datei fehlt",
         pagesScript("", "", false)});
}

TEST_F(WizardRun, OutsideAHostItEndsWithOneAndShowsNothing) { expectItEndsOutsideAHost("vwizard"); }

// Goes forward to page 5, back twice to the section page, and forward again, then uses free input.
// After 0.95 the free-input dialog is still open for a second entry, and 1.25 is kept, so c2max is
// 1.25 + 0.1 = 1.35. Only the first box of group 1 was checked, so TypRN is "SPZ.".
TEST_F(WizardRun, BackFromPageFiveAndFourAndForwardAgain) {
    install("vwizard");
    install("vbeltcalc");
    install("engine_peer", SUITE_TEST_BIN_DIR, "vbtable");
    fillTable(vbeltForm(), 40);
    const std::string script =
        "dialog IDD_KEILASSI_00\n" + scriptLine("text", ac::kEditHp, "10") + scriptLine("click", ac::kNext) +
        "dialog IDD_KEILASSI_01\n" + scriptLine("text", ac::kEditN1, "1450") + scriptLine("text", ac::kEditN2, "725") +
        scriptLine("click", ac::kNext) + "dialog KEILRIEMEN_EINGABE\n" + scriptLine("check", group(1).boxId(0), "1") +
        scriptLine("click", ac::kNext) + "dialog C2_EINGABE\n" +
        scriptLine("click", dialogs::plain::wizardGridMember().buttonId(4, 6)) + "dialog IDD_KEILASSI_02\n" +
        scriptLine("click", ac::kBack) + "dialog C2_EINGABE\n" + scriptLine("click", ac::kBack) +
        "dialog KEILRIEMEN_EINGABE\n" + scriptLine("click", ac::kNext) + "dialog C2_EINGABE\n" +
        scriptLine("click", grid::kWizardFreeInput) + "dialog FREI_EINGABE\n" +
        scriptLine("text", free_input::kWizardFreeEdit, "0.95") + "click 1\n" +
        scriptLine("text", free_input::kWizardFreeEdit, "1.25") + "click 1\n" + "dialog IDD_KEILASSI_02\n" +
        scriptLine("text", ac::kEditAmin, "500") + scriptLine("text", ac::kEditAmax, "600") +
        "click 1\n";
    const platform::ChainRun result = run("vwizard", script);
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_DOUBLE_EQ(slot("c2w").Wert, 1.25);
    EXPECT_NEAR(slot("c2max").Wert, 1.35, 1e-12);
    EXPECT_EQ(text("TypRN"), "SPZ.");
}

} // namespace
