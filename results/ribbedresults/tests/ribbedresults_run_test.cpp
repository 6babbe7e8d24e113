// ribbedresults as a real process on a real exchange table: the dialog in every language with a re-sort and the
// transfer, update mode, an empty list, bad solutions files, no message file, started outside a host. Every run
// must release the exchange.
#include "engines/common/solutions/solution_file.h"
#include "results/common/testing/program_run.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using results::testing::kResultFontLine;

// Three PK solutions whose speeds fall from the first to the third; the first runs above the PK limit.
engines::RibbedSolution solution(int i) {
    engines::RibbedSolution s;
    s.section = 2, s.sectionCode = "PK", s.z = 6 + i, s.lwst = 1200 + 10 * i, s.dw1 = 100, s.dw2 = 200;
    s.anom = 450, s.n2a = 725, s.v = 55 - 20 * i, s.c2Res = 1.45, s.sa = 850, s.T = 300, s.b2 = 21;
    s.beltPrice = 10, s.pulley1Price = 30, s.pulley2Price = 50, s.pulley1Designation = "PK 100-6";
    return s;
}

class RibbedResultsRun : public results::testing::ProgramRun {
protected:
    RibbedResultsRun() : ProgramRun("ribbedresults") {}

    void writeSolutions(int count) const {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(engines::AppendRibbedSolution(solution(i), dir / "RESULTAT" / "RESRIPP.DAT"), 0);
    }

    // The form: prices wanted, the kept choice, and variables for the transfer to fill.
    static void fillForm(int language, double zgew = 0, double keilf = 0) {
        fillTable({{"preis", 1},
                   {"keilf", keilf},
                   {"zgew", zgew},
                   {"lwst", 0, 0},
                   {"rtext", 0, 0},
                   {"atext", 0, 0},
                   {"txtTr", 0, 0},
                   {"bezDu", 0, 0}},
                  language);
    }
};

// Sorted by speed, the first line is the slowest solution, the third of the file: OK transfers it.
TEST_F(RibbedResultsRun, DialogInEveryLanguageSortsAndTransfersTheChosenSolution) {
    writeSolutions(3);
    const struct {
        int language;
        const char* dialog;
        const char* title;
        const char* advice;
    } cases[] = {{40, "ANZEIG_MELDUNG", "Nr. Profil  L\xE4nge", "Zur Vorspannung"},
                 {0, "EN_ANZEIG_MELDUNG", "Nr. Profil  L\xE4nge", "Zur Vorspannung"},
                 {30, "EN_ANZEIG_MELDUNG", "No. Belt", "We suggest"},
                 {31, "EN_ANZEIG_MELDUNG", "Nr. Profil  L\xE4nge", "We suggest"},
                 {36, "FR_ANZEIG_MELDUNG", "No.Section", "Pour la mise"},
                 {109, "ES_ANZEIG_MELDUNG", "No. Perfil", "Para el ajuste"},
                 {112, "SW_ANZEIG_MELDUNG", "Nr. Profil   L\xE4ngd", "F\xF6r att"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fillForm(c.language);
        const platform::ChainRun result =
            run("", std::string("dialog ") + c.dialog + "\nclick 1108\nselect 1000 0\nclick 1\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), std::string("dialog ") + c.dialog + "\n");
        const std::string text = file("FORMULAR/ERGEBNIS.TXT");
        EXPECT_EQ(text.find(std::string(kResultFontLine) + "\r\n" + c.title), 0u) << text;
        EXPECT_NE(text.find("\r\n 3) PK       1220   8  100.0  200.0   450    725   15.0   1.45     850   160.00"
                            "\r\n 2) PK       1210   7"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find('~'), std::string::npos) << text;
        EXPECT_EQ(slot("zgew").Wert, 2);
        EXPECT_EQ(slot("lwst").Wert, 1220);
        EXPECT_EQ(slot("lwst").Status, 2);
        EXPECT_EQ(std::string(slot("rtext").Text).rfind("- ", 0), 0u);
        EXPECT_NE(std::string(slot("rtext").Text).find(" 8 PK 1220"), std::string::npos) << slot("rtext").Text;
        const std::string advice = file("FORMULAR/vorspann.txt");
        EXPECT_NE(advice.find(std::string("\r\n") + c.advice), std::string::npos) << advice;
        KALDOR_DLL6_Intern_DelVar();
    }
}

// Cancel transfers nothing; with a flat driven pulley the result file names its diameter da2.
TEST_F(RibbedResultsRun, CancelTransfersNothing) {
    writeSolutions(2);
    fillForm(40, 0, 1);
    ASSERT_EQ(run("", "dialog ANZEIG_MELDUNG\nclick 2\n").end, platform::ChainEnd::released);
    EXPECT_EQ(file("ui.log"), "dialog ANZEIG_MELDUNG\n");
    EXPECT_EQ(slot("lwst").Status, 0);
    EXPECT_FALSE(fs::exists(dir / "FORMULAR" / "vorspann.txt"));
    EXPECT_NE(file("FORMULAR/ERGEBNIS.TXT").find("db1   da2"), std::string::npos);
}

TEST_F(RibbedResultsRun, UpdateModeTransfersTheKeptChoiceAgain) {
    writeSolutions(2);
    fillForm(40, 1);
    ASSERT_EQ(run("Update").end, platform::ChainEnd::released);
    EXPECT_EQ(file("ui.log"), "");
    EXPECT_EQ(slot("lwst").Wert, 1210);
    EXPECT_NE(file("FORMULAR/ERGEBNIS.TXT").find("\r\n 2) PK"), std::string::npos);
    KALDOR_DLL6_Intern_DelVar();

    // A kept index beyond the list, or no solutions at all: the texts of "no solution", and a box
    // asks for a new design.
    for (bool solutions : {true, false}) {
        SCOPED_TRACE(solutions);
        if (!solutions)
            dir.write("RESULTAT/RESRIPP.DAT", "");
        fillForm(40, 7);
        ASSERT_EQ(run("Update", "messagebox ok\n").end, platform::ChainEnd::released);
        EXPECT_EQ(file("ui.log").rfind("messagebox ZERVOLAN | ", 0), 0u)
            << file("ui.log");
        EXPECT_EQ(slot("lwst").Status, 0);
        EXPECT_EQ(slot("rtext").Status, 0);
        EXPECT_EQ(std::string(slot("atext").Text), "Rippenb\xE4nder");
        EXPECT_EQ(std::string(slot("bezDu").Text), "Scheibe 1:");
        KALDOR_DLL6_Intern_DelVar();
    }
}

// The dialog opens whatever the solutions file holds; OK on an empty list transfers nothing and the exchange is
// released. A garbled file gives an empty list too, after the report of the line that could not be read.
TEST_F(RibbedResultsRun, EmptyOrBadSolutionsFilesGiveAnEmptyList) {
    const char* contents[] = {nullptr, "", "garbage\r\n", "\x01\x02~R~\n~R~R\n"};
    for (const char* content : contents) {
        SCOPED_TRACE(content ? content : "no file");
        if (content)
            dir.write("RESULTAT/RESRIPP.DAT", content);
        fillForm(40);
        const bool garbled = content && *content;
        const platform::ChainRun result =
            run("", std::string(garbled ? "messagebox ok\n" : "") + "dialog ANZEIG_MELDUNG\nclick 1104\nclick 1\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        const std::string unreadable = "messagebox ZERVOLAN | " + (dir / "RESULTAT" / "RESRIPP.DAT").string() +
                                       ", Zeile 1: diese L\xc3\xb6sung kann nicht gelesen werden. -> ok\n";
        EXPECT_EQ(file("ui.log"), (garbled ? unreadable : std::string()) + "dialog ANZEIG_MELDUNG\n");
        EXPECT_EQ(slot("lwst").Status, 0);
        EXPECT_EQ(slot("rtext").Status, 0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(RibbedResultsRun, PriceColumnIsDisabledWithoutPrices) {
    writeSolutions(1);
    fillTable({{"preis", 0}}, 40);
    ASSERT_EQ(run("", "dialog ANZEIG_MELDUNG\nclick 1102\nclick 1\n", platform::testing::ChildFailures::TheTestReadsThem).end,
              platform::ChainEnd::released);
    EXPECT_NE(file("ui.log").find("failure"), std::string::npos) << file("ui.log");
    EXPECT_NE(file("FORMULAR/ERGEBNIS.TXT").find("850   ----"), std::string::npos);
}

// The exchange is released on the early exits too, so the host's wait ends.
TEST_F(RibbedResultsRun, MissingMessageFileIsReportedAndTheExchangeReleased) {
    writeSolutions(1);
    fs::remove(dir / "sw_messr.txt");
    fillForm(112);
    const platform::ChainRun result = run("", "messagebox ok\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(file("ui.log"), "messagebox ZERVOLAN | Meddelandefilen " + (dir / "sw_messr.txt").string() +
                                  " kan inte l\xC3\xA4sas: filen finns inte -> ok\n");
    EXPECT_EQ(slot("lwst").Status, 0);
}

TEST_F(RibbedResultsRun, OutsideAHostEndsAtOnce) {
    writeSolutions(1);
    EXPECT_TRUE(endsOutsideAHost());
    EXPECT_EQ(file("ui.log"), "");
    EXPECT_FALSE(fs::exists(dir / "FORMULAR" / "ERGEBNIS.TXT"));
}

} // namespace
