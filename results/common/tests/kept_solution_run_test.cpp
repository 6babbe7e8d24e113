// The three results tables in update mode as real processes on a real exchange table: a kept solution that the
// new list holds is transferred without a word; one it no longer holds leaves the form not designed, and a box in
// the run's language says why and asks for a new design.
#include "engines/common/solutions/solution_file.h"
#include "results/common/testing/program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Writes two solutions into the table's solutions file under RESULTAT.
void writeVBeltSolutions(const fs::path& folder) {
    for (int i = 0; i < 2; ++i) {
        engines::VBeltSolution s;
        s.section = 1, s.sectionCode = "SPZ", s.beltPrice = 12.5, s.pulley1Price = 30, s.pulley2Price = 50;
        s.z = 2, s.lwst = 2000 - 10 * i, s.dw1 = 100, s.dw2 = 200, s.anom = 500, s.n2a = 725, s.v = 1494;
        s.c2Res = 1.5, s.sa = 1390, s.b2 = 28;
        ASSERT_EQ(engines::AppendSolution(s, folder / "RESKEIL.DAT"), 0);
    }
}

void writeRibbedSolutions(const fs::path& folder) {
    for (int i = 0; i < 2; ++i) {
        engines::RibbedSolution s;
        s.section = 2, s.sectionCode = "PK", s.z = 6, s.lwst = 1200 + 10 * i, s.dw1 = 100, s.dw2 = 200;
        s.anom = 450, s.n2a = 725, s.v = 15, s.c2Res = 1.45, s.sa = 850, s.T = 300, s.b2 = 21;
        ASSERT_EQ(engines::AppendRibbedSolution(s, folder / "RESRIPP.DAT"), 0);
    }
}

void writeTimingSolutions(const fs::path& folder) {
    for (int i = 0; i < 2; ++i) {
        engines::TimingSolution s;
        s.profile = 1, s.group = 3, s.sectionDesignation = "T10", s.lwst = 1010 + 10 * i, s.bst = 25;
        s.anom = 300, s.z1 = 20, s.dw1 = 63.66, s.z2 = 40, s.dw2 = 127.32, s.neff1 = 1450, s.neff2 = 725;
        s.v = 9.5, s.ieff = 2, s.c2v = 1.4, s.st1 = 2, s.st2 = 2;
        ASSERT_EQ(engines::AppendTimingSolution(s, folder / "RESZAHN.DAT"), 0);
    }
}

struct TableCase {
    const char* program;
    std::function<void(const fs::path&)> writeSolutions;
    int language;
    const char* box; // UTF-8, as the run's log writes it
};

void PrintTo(const TableCase& table, std::ostream* out) { *out << table.program; }

class KeptSolutionRun : public results::testing::ProgramRun, public ::testing::WithParamInterface<TableCase> {
protected:
    KeptSolutionRun() : ProgramRun(GetParam().program) {}
};

TEST_P(KeptSolutionRun, ASolutionTheListNoLongerHoldsLeavesTheFormNotDesigned) {
    const TableCase& table = GetParam();
    table.writeSolutions(dir / "RESULTAT");
    const struct {
        double zgew;
        bool held;
    } cases[] = {{1, true}, {2, false}, {16, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zgew);
        // The form designed before: its status says so.
        fillTable({{"preis", 0}, {"zgew", c.zgew}, {"lwst", 0, 0}, {"STATU", 1}}, table.language);
        const platform::ChainRun result = run("Update", c.held ? "" : "messagebox ok\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
        EXPECT_EQ(file("ui.log"), c.held ? "" : std::string("messagebox ZERVOLAN | ") + table.box + " -> ok\n");
        EXPECT_EQ(slot("STATU").Status, 2);
        EXPECT_EQ(slot("STATU").Wert, c.held ? 1 : 0);
        EXPECT_EQ(slot("lwst").Status, c.held ? 2 : 0);
        KALDOR_DLL6_Intern_DelVar();
    }
}

// The engine found solutions, but the table finds no list to take the kept one from: the form shows no drive of
// these inputs either.
TEST_P(KeptSolutionRun, AnUpdateWithoutAListLeavesTheFormNotDesigned) {
    const TableCase& table = GetParam();
    fillTable({{"preis", 0}, {"zgew", 1}, {"lwst", 0, 0}, {"STATU", 1}}, table.language);
    const platform::ChainRun result = run("Update", "messagebox ok\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(file("ui.log"), std::string("messagebox ZERVOLAN | ") + table.box + " -> ok\n");
    EXPECT_EQ(slot("STATU").Status, 2);
    EXPECT_EQ(slot("STATU").Wert, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTable, KeptSolutionRun,
    ::testing::Values(TableCase{"vbtable", writeVBeltSolutions, 40,
                                "Die gew\xC3\xA4hlte L\xC3\xB6sung ist nicht unter den neuen L\xC3\xB6sungen.\n"
                                "F\xC3\xBCr diese Eingaben nicht ausgelegt. Bitte neu auslegen."},
                      TableCase{"ribbedresults", writeRibbedSolutions, 30,
                                "The chosen solution is not among the solutions found now.\n"
                                "Not designed for these inputs. Please design again."},
                      TableCase{"tbtable", writeTimingSolutions, 36,
                                "La solution choisie n'est plus parmi les solutions.\n"
                                "Non calcul\xC3\xA9 pour ces donn\xC3\xA9"
                                "es. Veuillez recalculer."}),
    [](const ::testing::TestParamInfo<TableCase>& tableCase) { return std::string(tableCase.param.program); });

} // namespace
