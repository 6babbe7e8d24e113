// The V-belt results table: from the start to the shown dialog on a 100-solution file (reading, list lines,
// ERGEBNIS.TXT), and a re-sort of 100 list lines by each column.
#include "engines/common/solutions/solution_file.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/template_file.h"
#include "results/common/result_file.h"
#include "results/common/results_dialog.h"
#include "results/vbtable/vbelt_list.h"
#include "results/vbtable/vbtable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

engines::VBeltSolution benchSolution(int i) {
    engines::VBeltSolution s;
    s.section = 1 + i % 3, s.sectionCode = "SPZ", s.beltPrice = 10 + i % 7, s.pulley1Price = 30, s.pulley2Price = 40;
    s.pulley1Designation = "SPZ 100-2", s.pulley2Designation = "SPZ 200-2", s.z = 1 + i % 5;
    s.lwst = 800 + 25 * (i % 40), s.dw1 = 80 + i % 50, s.dw2 = 160 + i % 90, s.anom = 200 + 7 * (i % 60);
    s.n2a = 700 + i % 50, s.v = 1000 + 97 * i, s.c2Res = 1 + 0.01 * i, s.sa = 100 + 13 * (i % 30), s.b2 = 30;
    return s;
}

// A suite directory with the templates and a 100-solution file.
class BenchSuite {
public:
    BenchSuite() {
        if (!QApplication::instance()) {
            if (!std::getenv("QT_QPA_PLATFORM"))
                setenv("QT_QPA_PLATFORM", "offscreen", 0);
            static int argc = 1;
            static char name[] = "bench";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        std::filesystem::create_directories(dir / "RESULTAT");
        std::filesystem::create_directories(dir / "FORMULAR");
        for (int i = 0; i < 100; ++i)
            (void)engines::AppendSolution(benchSolution(i), dir / "RESULTAT" / "RESKEIL.DAT");
        platform::ui::loadProgramTemplates(vbtable::programDialogs(), SUITE_BUILD_DIR).logIfFailed();
    }
    platform::testing::TempDir dir;
};

BenchSuite& suite() {
    static BenchSuite s;
    return s;
}

class BenchList : public results::ResultsList {
public:
    explicit BenchList(const std::filesystem::path& dir) : dir_(dir) {}
    std::vector<std::string> loadLines(platform::ui::Dialog&) override {
        auto list = vbtable::readSolutionList(dir_, true);
        header_ = vbtable::resultHeader(40, list.wholeNumbers);
        results::writeResultFile(dir_, header_, list.lines).logIfFailed();
        return list.lines;
    }
    std::vector<std::string> resultHeader() const override { return header_; }
    bool pricesEnabled() const override { return true; }
    bool rewriteResultFile(const std::vector<std::string>& lines) override {
        return results::writeResultFile(dir_, header_, lines).ok();
    }
    void transferSolution(int) override {}

private:
    std::filesystem::path dir_;
    std::vector<std::string> header_;
};

void BM_ResultsTableStartToShownDialog(benchmark::State& state) {
    BenchSuite& s = suite();
    for (auto _ : state) {
        platform::ui::ScriptedDriver driver;
        driver.onDialog("ANZEIG_MELDUNG", [](platform::ui::DialogDriver& d) { (void)d.click(platform::ui::IDOK); });
        BenchList list(s.dir.path());
        results::ResultsDialogProcedure procedure(vbtable::dialogLayout(), list);
        platform::ui::Dialog dialog("ANZEIG_MELDUNG", &procedure);
        benchmark::DoNotOptimize(dialog.runModal());
    }
}
BENCHMARK(BM_ResultsTableStartToShownDialog)->Unit(benchmark::kMillisecond);

void BM_ResortHundredLines(benchmark::State& state) {
    std::vector<std::string> lines;
    const vbtable::ListLineOptions options{true, true};
    for (int i = 0; i < 100; ++i)
        lines.push_back(vbtable::listLine(benchSolution(i), i, options));
    const int key = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(results::sortedOrder(lines, vbtable::dialogLayout().sortColumns, key));
}
BENCHMARK(BM_ResortHundredLines)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

} // namespace
