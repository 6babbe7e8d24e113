// tbtable as a real process on a real exchange table: the dialog in every language with a re-sort and the
// transfer, update mode, no solutions file, no message file, started outside a host. Every run must release
// the exchange.
#include "engines/common/solutions/solution_file.h"
#include "results/common/testing/program_run.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFontLine = results::testing::kResultFontLine;

// Three solutions whose speeds fall from the first to the third.
engines::TimingSolution solution(int i) {
    engines::TimingSolution s;
    s.profile = 1, s.group = 3, s.sectionDesignation = "T10", s.beltPrice = 10, s.pulley1Price = 20;
    s.pulley2Price = 30, s.lwst = 1010 + 10 * i, s.bst = 25, s.anom = 300, s.z1 = 20, s.dw1 = 63.66, s.z2 = 40;
    s.dw2 = 127.32, s.neff1 = 1450, s.neff2 = 725, s.v = 9.5 - 2 * i, s.ieff = 2, s.c2v = 1.4, s.st1 = 2, s.st2 = 2;
    return s;
}

class TBTableRun : public results::testing::ProgramRun {
protected:
    TBTableRun() : ProgramRun("tbtable") {}

    void writeSolutions(int count) const {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(engines::AppendTimingSolution(solution(i), dir / "RESULTAT" / "RESZAHN.DAT"), 0);
    }

    static void fillTable(int language, double zgew = 0) {
        ProgramRun::fillTable({{"preis", 1}, {"zgew", zgew}, {"lwst", 0, 0}, {"STATU", 0, 0}}, language);
    }
};

// Sorted by speed, the first line is the slowest solution, the third of the file: OK transfers it.
TEST_F(TBTableRun, DialogInEveryLanguageSortsAndTransfersTheChosenSolution) {
    writeSolutions(3);
    const struct {
        int language;
        const char* dialog;
        const char* title;
    } cases[] = {{40, "ANZEIG_MELDUNG", "Nr Profil"},        {0, "ANZEIG_MELDUNG", "Nr Profil"},
                 {30, "EN_ANZEIG_MELDUNG", "No Section"},    {31, "ANZEIG_MELDUNG", "Nr Profil"},
                 {36, "FR_ANZEIG_MELDUNG", "N\xBA Section"}, {109, "ES_ANZEIG_MELDUNG", "N\xBA Perfil"},
                 {112, "SW_ANZEIG_MELDUNG", "Nr Profil"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fillTable(c.language);
        const platform::ChainRun result =
            run("", std::string("dialog ") + c.dialog + "\nclick 1128\nselect 1000 0\nclick 1\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), std::string("dialog ") + c.dialog + "\n");
        const std::string text = file("FORMULAR/ERGEBNIS.TXT");
        EXPECT_EQ(text.find(std::string(kFontLine) + "\r\n" + c.title), 0u) << text;
        EXPECT_NE(text.find("\r\n 3 T10       1030  25.00   300.00  20   63.66  40  127.32   725    5.5  2.0 1.4"
                            "    60.00\r\n 2 T10"),
                  std::string::npos)
            << text;
        EXPECT_EQ(value(1), 2);    // zgew: the third of the file
        EXPECT_EQ(value(2), 1030); // lwst
        EXPECT_EQ(value(3), 1);    // STATU
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(TBTableRun, UpdateModeTransfersTheKeptChoiceAgain) {
    writeSolutions(2);
    fillTable(40, 1);
    ASSERT_EQ(run("Update").end, platform::ChainEnd::released);
    EXPECT_EQ(file("ui.log"), "");
    EXPECT_EQ(value(2), 1020);
    EXPECT_EQ(value(3), 1);
    // The first write of the list uses the smaller font; a re-sort writes kFontLine.
    EXPECT_EQ(file("FORMULAR/ERGEBNIS.TXT").rfind("{-10, 0, 0, 0, 400, 0, 0, 0, 0, 3, 2, 1, 49, Courier New, 1}\r\n", 0), 0u);
    EXPECT_NE(file("FORMULAR/ERGEBNIS.TXT").find("\r\n 2 T10"), std::string::npos);
    KALDOR_DLL6_Intern_DelVar();

    // A kept index beyond the list, or no solutions at all: no drive is written, the exchange is released and
    // a box asks for a new design.
    for (bool solutions : {true, false}) {
        if (!solutions)
            fs::remove(dir / "RESULTAT" / "RESZAHN.DAT");
        fillTable(40, 7);
        ASSERT_EQ(run("Update", "messagebox ok\n").end, platform::ChainEnd::released);
        EXPECT_EQ(file("ui.log").rfind("messagebox ZERVOLAN | ", 0), 0u)
            << file("ui.log");
        EXPECT_EQ(value(2), 0);
        EXPECT_EQ(value(3), 0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(TBTableRun, BadSolutionsFilesShowNothingOrAShorterList) {
    // A garbled file is named with its line before the empty list opens.
    const std::string unreadable = "messagebox ZERVOLAN | " + (dir / "RESULTAT" / "RESZAHN.DAT").string() +
                                   ", Zeile 1: diese L\xc3\xb6sung kann nicht gelesen werden. -> ok\n";
    const struct {
        const char* content;
        std::string script;
        std::string log;
    } cases[] = {
        {nullptr, "", ""}, // no file: no dialog, no message
        {"", "", ""},      // empty file: the same
        {"garbage\r\n", "messagebox ok\ndialog ANZEIG_MELDUNG\nclick 1\n", unreadable + "dialog ANZEIG_MELDUNG\n"},
        {"\x01\x02~R~\n~R~R\n", "messagebox ok\ndialog ANZEIG_MELDUNG\nclick 1\n",
         unreadable + "dialog ANZEIG_MELDUNG\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        if (c.content)
            dir.write("RESULTAT/RESZAHN.DAT", c.content);
        fillTable(40);
        const platform::ChainRun result = run("", c.script);
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), c.log);
        EXPECT_EQ(value(3), 0); // nothing transferred
        KALDOR_DLL6_Intern_DelVar();
    }
}

// The exchange is released on the early exits too, so the host's wait ends.
TEST_F(TBTableRun, MissingMessageFileIsReportedAndTheExchangeReleased) {
    writeSolutions(1);
    fs::remove(dir / "fr_messz.txt");
    fillTable(36);
    const platform::ChainRun result = run("", "messagebox ok\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(file("ui.log"), "messagebox ZERVOLAN | Le fichier des messages " + (dir / "fr_messz.txt").string() +
                                  " ne peut pas \xC3\xAAtre lu : le fichier n'existe pas -> ok\n");
}

TEST_F(TBTableRun, OutsideAHostEndsAtOnce) {
    writeSolutions(1);
    EXPECT_TRUE(endsOutsideAHost());
    EXPECT_EQ(file("ui.log"), "");
    EXPECT_FALSE(fs::exists(dir / "FORMULAR" / "ERGEBNIS.TXT"));
}

} // namespace
