// vprofile as a process on a real exchange table, and its templates.
#include "dialogs/plain/vprofile/vprofile.h"

#include "dialogs/plain/common/profile_dialog.h"
#include "dialogs/plain/common/profile_sections.h"
#include "dialogs/plain/common/testing/program_run.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

namespace {

using dialogs::plain::testing::Var;
using platform::ui::testing::scriptLine;

// The section group of the run RTGn, and the chooser's OK.
const dialogs::plain::SectionGroup& group(int run) {
    // run counts from 1, so RTG1 is entry 0 of the section table.
    return dialogs::plain::KeilriemenProfilTabelle()[static_cast<size_t>(run - 1)];
}
const std::string ok = scriptLine("click", dialogs::plain::kProfileOk);

class ProfileRun : public dialogs::plain::testing::ProgramRun {
protected:
    // BEARB gets the given status and einhe the unit text; amin alone has status 0. For each of
    // the 12 groups an RTGn row is followed by sizes[g]-1 f rows, so group 1 takes four rows, RTG1
    // and three f rows.
    static std::vector<Var> form(const char* unit, int bearbStatus) {
        std::vector<Var> vars{{"BEARB", 0, static_cast<char>(bearbStatus)},
                              {"einhe", 0, 2, unit},
                              {"d1val", 4.0, 2},
                              {"d2val", 8.0, 2},
                              {"a", 20.0, 2},
                              {"lVal", 100.0, 2},
                              {"amin", 10.0, 0},
                              {"amax", 30.0, 2},
                              {"TypRN", 0, 2, "alt"},
                              {"TypR1", 0, 2, "alt"}};
        const int sizes[] = {4, 3, 11, 10, 7, 7, 11, 5, 7, 5, 6, 3};
        for (int g = 0; g < 12; ++g) {
            vars.push_back({"RTG" + std::to_string(g + 1), 0});
            for (int k = 1; k < sizes[g]; ++k)
                vars.push_back({"f" + std::to_string(g) + "_" + std::to_string(k), 0});
        }
        return vars;
    }
};

TEST(ProfileTemplates, EveryLanguageOpens) {
    platform::ui::testing::expectTemplatesServeProgram(vprofile::profileDialogs());
}

// An inch form with the first box of group 1 checked is converted by 25.4 on OK: d1val 4 becomes
// 101.6, amax 30 becomes 762 and lVal 100 becomes 2540. amin, with status 0, stays 10.
TEST_F(ProfileRun, EuropeanSectionsTurnInchLengthsIntoMillimetres) {
    install("vprofile");
    fillTable(form("inch", 1), 40);
    const platform::ChainRun result =
        run("vprofile", "dialog KEILRIEMEN_EINGABE\n" + scriptLine("check", group(1).boxId(0), "1") + ok);
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(text("einhe"), "mm");
    EXPECT_NEAR(slot("d1val").Wert, 101.6, 1e-9);
    EXPECT_NEAR(slot("amax").Wert, 762.0, 1e-9);
    EXPECT_NEAR(slot("lVal").Wert, 2540.0, 1e-9); // the given belt length, under the name the engine reads
    EXPECT_DOUBLE_EQ(slot("amin").Wert, 10.0);    // status 0: not converted
    EXPECT_EQ(slot("RTG1").Wert, 1.0);
    EXPECT_EQ(text("TypRN"), "SPZ.");
    EXPECT_EQ(text("TypR1"), "");
}

TEST_F(ProfileRun, UsSectionsTurnMillimetresIntoInch) {
    install("vprofile");
    fillTable(form("mm", 1), 30);
    const platform::ChainRun result =
        run("vprofile", "dialog EN_KEILRIEMEN_EINGABE\n" + scriptLine("check", group(2).boxId(0), "1") + ok);
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(text("einhe"), "inch");
    EXPECT_NEAR(slot("d1val").Wert, 4.0 / 25.4, 1e-12);
    EXPECT_EQ(text("TypRN"), "3V.");
}

// Three cases press OK with nothing checked. The case with language 36 checks one box of group 1
// and one of group 2 and gets the mixed-section message. Every case then clicks control 2 and
// leaves TypRN, einhe and RTG1 as they were filled.
TEST_F(ProfileRun, RefusalsKeepTheDialogOpenAndCancelWritesNothing) {
    struct Case {
        double language;
        const char* prefix;
        std::string checks;
        const char* message;
    };
    install("vprofile");
    for (const Case& c :
         {Case{40, "", "", "Mindestens 1 Keilriemenprofil mu\xC3\x9F gew\xC3\xA4hlt werden!"},
          Case{109, "ES_", "", "Debe elegirse como m\xC3\xADnimo un perfil de correa!"},
          Case{112, "SE_", "", "Please choose one belt section!"},
          Case{36, "FR_", scriptLine("check", group(1).boxId(0), "1") + scriptLine("check", group(2).boxId(0), "1"),
               "You can\xC2\xB4t choose a European und a US belt section at one time!"}}) {
        SCOPED_TRACE(c.prefix);
        std::filesystem::remove(dir / "ui.log");
        fillTable(form("mm", 1), c.language);
        const std::string script = std::string("dialog ") + c.prefix + "KEILRIEMEN_EINGABE\n" +
                                   captures.captureLine(std::string("vprofile_") + c.prefix + "KEILRIEMEN.png") +
                                   c.checks + ok + "click 2\nmessagebox ok\n";
        const platform::ChainRun result = run("vprofile", script);
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_NE(file("ui.log").find(std::string("| ") + c.message + " -> "), std::string::npos) << file("ui.log");
        EXPECT_EQ(text("TypRN"), "alt");
        EXPECT_EQ(text("einhe"), "mm");
        EXPECT_EQ(slot("RTG1").Wert, 0.0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

// An empty script outside a host still ends with 1, and no dialog line reaches the log.
TEST_F(ProfileRun, OutsideAHostItEndsWithOneAndShowsNothing) {
    install("vprofile");
    EXPECT_EQ(exitCode("vprofile", ""), 1);
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

// Statuses 0, 1 and 2 of BEARB serve as the mode. Each run opens the banded tab, captures it and
// closes with control 2.
TEST_F(ProfileRun, BandedTabOfEveryModeIsCaptured) {
    install("vprofile");
    for (int mode : {0, 1, 2}) {
        fillTable(form("mm", mode), 40);
        const platform::ChainRun result = run(
            "vprofile", "dialog KEILRIEMEN_EINGABE\n" + scriptLine("click", dialogs::plain::kBandedTab) +
                            captures.captureLine("vprofile_banded_mode" + std::to_string(mode) + ".png") + "click 2\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        KALDOR_DLL6_Intern_DelVar();
    }
}

} // namespace
