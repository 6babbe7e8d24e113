// A full ribbed-belt design pass over the delivered catalogue: all five profiles, solutions file written.
#include "engines/common/shell/engine_messages.h"
#include "engines/common/shell/message_file.h"
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>

namespace {

class QuietMessages : public engines::EngineMessages {
public:
    void show(std::string_view, const engines::Caption&, engines::MessageIcon) override {}
};

// Arg: bush kind (0 bored pulleys, 1 taper bushes).
void BM_RibbedDesignAllProfiles(benchmark::State& state) {
    platform::testing::TempDir dir;
    const std::filesystem::path data = std::filesystem::path(SUITE_SOURCE_DIR) / "data";
    std::filesystem::copy(data / "PREIS", dir / "PREIS");
    std::filesystem::create_directories(dir / "RESULTAT");
    engines::MessageFile messages;
    engines::LoadMessageFile(messages, data / "messripp.txt");
    QuietMessages quiet;
    engines::EngineMessages* previous = engines::installEngineMessages(&quiet);

    engines::RibbedInputs inputs;
    inputs.power = 5500;
    inputs.speed1 = 2900;
    inputs.ratio = 2.5;
    inputs.serviceFactor = 1.3;
    inputs.c2Min = 1.1;
    inputs.c2Max = 2.5;
    inputs.ratioMin = 2.2;
    inputs.ratioMax = 2.8;
    inputs.laufz = 25000;
    inputs.standardPulleysOnly = 1;
    inputs.standardLengthsOnly = 1;
    inputs.bushKind = static_cast<int>(state.range(0));
    inputs.profileFlags.fill(1);

    long candidates = 0;
    for (auto _ : state) {
        platform::TextModeFile protocol;
        protocol.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate);
        std::filesystem::remove(dir / "RESULTAT" / "RESRIPP.DAT");
        engines::DesignContext context;
        context.protocol = &protocol;
        context.messages = &messages;
        context.programDirectory = dir.path();
        int solutions = 0;
        engines::RejectionCounts counts{};
        engines::DesignAllRibbedProfiles(inputs, 0, solutions, counts, context);
        candidates += solutions + std::accumulate(counts.begin(), counts.end(), 0);
        state.counters["solutions"] = solutions;
    }
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    engines::installEngineMessages(previous);
}
BENCHMARK(BM_RibbedDesignAllProfiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
