// A full V-belt design pass over the suite's catalogue: every section selected, solutions file written.
#include "engines/common/shell/engine_messages.h"
#include "engines/common/shell/message_file.h"
#include "engines/vbeltcalc/design/vbelt_design.h"
#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>

namespace {

class SilentMessages : public engines::EngineMessages {
public:
    void show(std::string_view, const engines::Caption&, engines::MessageIcon) override {}
};

void BM_VBeltDesignAllSections(benchmark::State& state) {
    platform::testing::TempDir dir;
    const std::filesystem::path data = std::filesystem::path(SUITE_SOURCE_DIR) / "data";
    std::filesystem::copy(data / "PREIS", dir / "PREIS");
    std::filesystem::create_directories(dir / "RESULTAT");
    engines::MessageFile messages;
    engines::LoadMessageFile(messages, data / "messkeil.txt");
    SilentMessages silent;
    engines::EngineMessages* previous = engines::installEngineMessages(&silent);

    engines::VBeltInputs inputs;
    inputs.power = 15 * 745.7;
    inputs.speed1 = 1450;
    inputs.ratio = 2.5;
    inputs.serviceFactor = 1.3;
    inputs.c2Min = 1.0;
    inputs.c2Max = 2.5;
    inputs.speed2Min = 500;
    inputs.speed2Max = 650;
    inputs.laufz = 25000;
    inputs.standardPulleysOnly = 1;
    inputs.standardLengthsOnly = 1;
    inputs.bushKind = static_cast<int>(state.range(0));
    inputs.sectionFlags.fill(1);

    long candidates = 0;
    for (auto _ : state) {
        platform::TextModeFile protocol;
        protocol.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate);
        std::filesystem::remove(dir / "RESULTAT" / "RESKEIL.DAT");
        engines::DesignContext context;
        context.protocol = &protocol;
        context.messages = &messages;
        context.programDirectory = dir.path();
        int solutions = 0;
        engines::RejectionCounts counts{};
        engines::DesignAllTypes(inputs, 0, solutions, counts, context);
        candidates += solutions + std::accumulate(counts.begin(), counts.end(), 0);
        state.counters["solutions"] = solutions;
    }
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    engines::installEngineMessages(previous);
}
BENCHMARK(BM_VBeltDesignAllSections)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
