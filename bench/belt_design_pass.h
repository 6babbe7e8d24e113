// One V-belt or ribbed design pass over the delivered catalogue, as the design benchmarks run it.
#pragma once

#include "common/message_file.h"
#include "common/message_sink.h"
#include "engines/common/shell/design_context.h"
#include "engines/common/shell/protocol.h"
#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>

namespace bench {

// Runs `design(inputs, 0, solutions, counts, context)` once per iteration on a copy of data/PREIS with the
// protocol and the solutions file written anew; reports solutions and candidates examined per second.
template <typename Inputs, typename Design>
void runBeltDesignPasses(benchmark::State& state, const Inputs& inputs, const char* messageFile,
                         const char* solutionsFile, Design design) {
    struct Silent : common::MessageSink {
        common::MessageAnswer ask(std::string_view, const common::Caption&, common::MessageButtons,
                                  common::MessageIcon) override {
            return common::MessageAnswer::Ok;
        }
    } silent;
    platform::testing::TempDir dir;
    const std::filesystem::path data = std::filesystem::path(SUITE_SOURCE_DIR) / "data";
    std::filesystem::copy(data / "PREIS", dir / "PREIS");
    std::filesystem::create_directories(dir / "RESULTAT");
    common::MessageFile messages;
    common::LoadMessageFile(messages, data / messageFile);
    const common::ScopedInstall<common::MessageSink> quiet(silent);

    long candidates = 0;
    for (auto _ : state) {
        platform::TextModeFile protocol;
        protocol.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate).logIfFailed();
        std::filesystem::remove(dir / "RESULTAT" / solutionsFile);
        engines::DesignContext context;
        context.protocol = &protocol;
        context.messages = &messages;
        context.programDirectory = dir.path();
        int solutions = 0;
        engines::RejectionCounts counts{};
        design(inputs, 0, solutions, counts, context);
        candidates += solutions + std::accumulate(counts.begin(), counts.end(), 0);
        state.counters["solutions"] = solutions;
    }
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
}

} // namespace bench
