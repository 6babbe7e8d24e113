// vbtable as a real process on a real exchange table: update mode, dialog mode answered by a script, no
// solutions file, no message file, started outside a host. Every run must release the exchange.
#include "engines/common/solutions/solution_file.h"
#include "platform/process/folder_lock.h"
#include "platform/testing/capture_folder.h"
#include "results/common/testing/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFontLine = results::testing::kResultFontLine;

engines::VBeltSolution solution(double lengthMm) {
    engines::VBeltSolution s;
    s.section = 1, s.sectionCode = "SPZ", s.beltPrice = 12.5, s.pulley1Price = 30, s.pulley2Price = 50;
    s.pulley1Designation = "SPZ 100-2", s.pulley2Designation = "SPZ 200-2";
    s.z = 2, s.lwst = lengthMm, s.dw1 = 100, s.dw2 = 200, s.anom = 500, s.n2a = 725, s.v = 1494, s.c2Res = 1.5;
    s.sa = 1390, s.b2 = 28;
    return s;
}

class VBTableRun : public results::testing::ProgramRun {
protected:
    VBTableRun() : ProgramRun("vbtable") {}

    void writeSolutions(int count) const {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(engines::AppendSolution(solution(2000 - 10 * i), dir / "RESULTAT" / "RESKEIL.DAT"), 0);
    }

    static void fillTable(int language) { ProgramRun::fillTable({{"preis", 1}, {"zgew", 0}}, language); }
};

TEST_F(VBTableRun, DialogInEveryLanguageSortsAndReleasesTheExchange) {
    writeSolutions(3);
    const struct {
        int language;
        const char* dialog;
        const char* title;
    } cases[] = {{40, "ANZEIG_MELDUNG", "Nr. Profil"},      {0, "ANZEIG_MELDUNG", "Nr. Profil"},
                 {30, "USA_ANZEIG_MELDUNG", "No. Section"}, {31, "USA_ANZEIG_MELDUNG", "No. Section"},
                 {36, "FR_ANZEIG_MELDUNG", "No. Section"},  {109, "ES_ANZEIG_MELDUNG", "No. Section"},
                 {112, "SE_ANZEIG_MELDUNG", "Nr. Profil"},  {7, "USA_ANZEIG_MELDUNG", "Nr. Profil"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fillTable(c.language);
        const platform::ChainRun result =
            run("", std::string("dialog ") + c.dialog + "\nclick 1104\nselect 1000 2\nclick 1\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), std::string("dialog ") + c.dialog + "\n");
        const std::string text = file("FORMULAR/ERGEBNIS.TXT");
        EXPECT_EQ(text.find(std::string(kFontLine) + "\r\n"), 0u) << text;
        EXPECT_NE(text.find(c.title), std::string::npos) << text;
        // sorted by length: the third solution, the shortest belt, comes first
        EXPECT_NE(text.find("\r\n 3) SPZ      1980"), std::string::npos) << text;
        EXPECT_LT(text.find(" 3) SPZ"), text.find(" 1) SPZ")) << text;
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(VBTableRun, UpdateModeShowsNothingAndWritesTheResultFile) {
    writeSolutions(2);
    for (const char* command : {"Update", "x"}) {
        fillTable(40);
        const platform::ChainRun result = run(command);
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), "");
        EXPECT_NE(file("FORMULAR/ERGEBNIS.TXT").find(" 2) SPZ"), std::string::npos);
        KALDOR_DLL6_Intern_DelVar();
    }
    // Without a list the kept solution is gone too: a box asks for a new design.
    fs::remove(dir / "RESULTAT" / "RESKEIL.DAT");
    fillTable(40);
    ASSERT_EQ(run("Update", "messagebox ok\n").end, platform::ChainEnd::released);
    EXPECT_EQ(file("ui.log").rfind("messagebox ZERVOLAN | ", 0), 0u) << file("ui.log");
}

// Update mode with the index the form keeps: a valid one transfers that solution again, without a window; one
// outside the list transfers nothing and writes the texts of "no solution", and a box asks for a new design.
TEST_F(VBTableRun, UpdateModeTransfersTheSolutionTheFormKeeps) {
    writeSolutions(3);
    const struct {
        double zgew;
        double lwst; // of the solution transferred; 0: none
    } cases[] = {{1, 1990}, {-1, 0}, {3, 0}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zgew);
        KALDOR_Init_DLL6(nullptr);
        int index = 0;
        for (const char* name : {"lwst", "rtext", "txtL", "atext", "txtTr"})
            KALDOR_DLL6_Intern_SetVar(index++, name, 0, 0, "old");
        KALDOR_DLL6_Intern_SetVar(index++, "zgew", 2, c.zgew, nullptr);
        KALDOR_Set_DLL6_MaxAnzVar(index);
        KALDOR_Set_DLL6_Benutzt(0);
        KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, 30, nullptr);
        fs::remove(dir / "FORMULAR" / "vorspann.txt");

        const platform::ChainRun result = run("Update", c.lwst > 0 ? "" : "messagebox ok\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        int count = 0;
        const DLL6Variable* table = KALDOR_Init_DLL6(&count);
        EXPECT_EQ(file("ui.log").rfind("messagebox ZERVOLAN | ", 0), c.lwst > 0 ? std::string::npos : 0u)
            << file("ui.log");
        if (c.lwst > 0) {
            EXPECT_EQ(table[0].Status, 2);
            EXPECT_EQ(table[0].Wert, c.lwst);
            EXPECT_EQ(std::string(table[1].Text).rfind("- 2 pce(s) ", 0), 0u) << table[1].Text;
            EXPECT_EQ(table[5].Wert, 1);
            EXPECT_TRUE(fs::exists(dir / "FORMULAR" / "vorspann.txt"));
        } else {
            EXPECT_EQ(table[0].Status, 0);
            EXPECT_EQ(std::string(table[1].Text), "old");
            EXPECT_NE(std::string(table[2].Text), "old");
            EXPECT_NE(std::string(table[3].Text), "old");
            EXPECT_NE(std::string(table[4].Text), "old");
            EXPECT_FALSE(fs::exists(dir / "FORMULAR" / "vorspann.txt"));
        }
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }
}

// Links planted at the table's files in the shared form folder lead nowhere: the files are written in the form
// folder, the files the links pointed at stay as they were.
TEST_F(VBTableRun, PlantedLinksAtItsFilesAreReplacedNotWrittenThrough) {
    writeSolutions(3);
    fs::create_directories(dir / "outside");
    for (const char* name : {"vorspann.txt", "ERGEBNIS.TXT"}) {
        std::ofstream(dir / "outside" / name) << "not the suite's";
        fs::remove(dir / "FORMULAR" / name);
        fs::create_symlink(dir / "outside" / name, dir / "FORMULAR" / name);
    }
    KALDOR_Init_DLL6(nullptr);
    int index = 0;
    for (const char* name : {"lwst", "rtext", "txtL", "atext", "txtTr"})
        KALDOR_DLL6_Intern_SetVar(index++, name, 0, 0, "old");
    KALDOR_DLL6_Intern_SetVar(index++, "zgew", 2, 1, nullptr);
    KALDOR_Set_DLL6_MaxAnzVar(index);
    KALDOR_Set_DLL6_Benutzt(0);
    KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, 30, nullptr);
    const platform::ChainRun result = run("Update");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    for (const char* name : {"vorspann.txt", "ERGEBNIS.TXT"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::is_symlink(dir / "FORMULAR" / name));
        EXPECT_EQ(file(std::string("outside/") + name), "not the suite's");
    }
    EXPECT_EQ(file("FORMULAR/vorspann.txt").rfind("{", 0), 0u);
    EXPECT_NE(file("FORMULAR/ERGEBNIS.TXT").find(" 3) SPZ"), std::string::npos);
    KALDOR_DLL6_Done();
    KALDOR_DLL6_Intern_DelVar();
}

// A table started by a form on its own owns the result folder as a road does: while another calculation holds
// it, the user is asked again until the folder is free or they give up, and nothing is read or written meanwhile.
TEST_F(VBTableRun, AnotherCalculationsResultFolderIsNotReadUntilItIsFree) {
    writeSolutions(2);
    platform::FolderLock held;
    ASSERT_EQ(held.tryLock(dir / "RESULTAT").value(), platform::FolderLock::Attempt::Taken);
    const std::string question = "messagebox ZERVOLAN | Another calculation is using the result folder " +
                                 (dir / "RESULTAT").string() +
                                 ".\n\nOK: try again when it has finished\nCancel: do not read its solutions";
    const platform::testing::CaptureFolder pictures;
    for (const char* command : {"Update", ""}) {
        SCOPED_TRACE(command);
        fillTable(30);
        const platform::ChainRun result =
            run(command, "messagebox ok\ncapture " + (pictures.path() / "vbtable-result-folder-busy.png").string() +
                             "\nmessagebox cancel\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), question + " -> ok\n" + question + " -> cancel\n");
        EXPECT_FALSE(fs::exists(dir / "FORMULAR" / "ERGEBNIS.TXT"));
        KALDOR_DLL6_Intern_DelVar();
    }
}

// A missing file is the Part's message 87; an empty one is named as such, since no input of the form is its cause.
TEST_F(VBTableRun, MissingSolutionsFileShowsMessage87AndAnEmptyOneIsNamed) {
    const std::string empty = "The solutions file " + (dir / "RESULTAT" / "RESKEIL.DAT").string() +
                              " is empty: it holds no solution.";
    const std::pair<bool, std::string> cases[] = {{false, "No solution found. Please check the inputs."},
                                                  {true, empty}};
    for (const auto& [makeEmpty, message] : cases) {
        if (makeEmpty)
            dir.write("RESULTAT/RESKEIL.DAT", "");
        fillTable(30);
        const platform::ChainRun result = run("", "messagebox ok\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), "messagebox ZERVOLAN | " + message + " -> ok\n");
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(VBTableRun, BadSolutionsFilesGiveAShorterListOrNone) {
    // The dialog opens with an empty list, after the report of the line that could not be read.
    for (const char* content : {"garbage\r\n", "\x01\x02\x03\n~R~R\n\n"}) {
        dir.write("RESULTAT/RESKEIL.DAT", content);
        fillTable(31);
        const platform::ChainRun result = run("", "messagebox ok\ndialog USA_ANZEIG_MELDUNG\nclick 1\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), "messagebox ZERVOLAN | " + (dir / "RESULTAT" / "RESKEIL.DAT").string() +
                                      ", line 1: this solution cannot be read. -> ok\ndialog USA_ANZEIG_MELDUNG\n");
        EXPECT_EQ(file("FORMULAR/ERGEBNIS.TXT"), std::string(kFontLine) + "\r\n");
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(VBTableRun, UnwritableResultFileIsReportedOnceAndTheListShown) {
    writeSolutions(2);
    fs::remove_all(dir / "FORMULAR");
    fillTable(40);
    const platform::ChainRun result =
        run("", "messagebox ok\ndialog ANZEIG_MELDUNG\nclick 1104\nclick 1105\nselect 1000 1\nclick 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    const std::string log = file("ui.log");
    // One box in the run's language naming the file and the reason, then the dialog.
    EXPECT_EQ(log.find("messagebox Fehler | Die Ergebnisliste FORMULAR\\ERGEBNIS.TXT kann nicht geschrieben "
                       "werden:\n"),
              0u)
        << log;
    EXPECT_EQ(log.rfind("messagebox "), 0u) << log;
    EXPECT_NE(log.find("No such file or directory"), std::string::npos) << log;
    EXPECT_NE(log.find("\ndialog ANZEIG_MELDUNG\n"), std::string::npos) << log;
}

// A message file that cannot be read is named with its full path and why, in the run's language, under the
// suite's caption.
TEST_F(VBTableRun, MissingMessageFileIsReported) {
    writeSolutions(1);
    fs::remove(dir / "fr_messk.txt");
    fs::remove(dir / "en_messk.txt");
    fs::create_directory(dir / "en_messk.txt");
    const struct {
        int language;
        std::string box;
    } cases[] = {
        {36, "Le fichier des messages " + (dir / "fr_messk.txt").string() + " ne peut pas \xC3\xAAtre lu : "
             "le fichier n'existe pas"},
        {30, "The message file " + (dir / "en_messk.txt").string() + " cannot be read: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fillTable(c.language);
        const platform::ChainRun result = run("", "messagebox ok\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        const std::string log = file("ui.log");
        EXPECT_EQ(log.find("messagebox ZERVOLAN | " + c.box), 0u) << log;
        EXPECT_EQ(log.find("Datei"), std::string::npos) << log;
        EXPECT_NE(log.find(" -> ok\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("\n"), log.size() - 1) << "one box: " << log;
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(VBTableRun, OutsideAHostEndsAtOnce) {
    writeSolutions(1);
    EXPECT_TRUE(endsOutsideAHost());
    EXPECT_EQ(file("ui.log"), "");
    EXPECT_FALSE(fs::exists(dir / "FORMULAR" / "ERGEBNIS.TXT"));
}

} // namespace
