// A login's password check, which a user waits for after OK: a password that is none of the three costs three
// hash verifications. The delivered hashes' limits, and others beside them to choose limits a user does not feel.
#include "host/shell/program/login.h"
#include "host/shell/program/password_store.h"
#include "platform/passwords/password_hash.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoginPasswordCheckWrongPassword(benchmark::State& state) {
    const host::PasswordStore delivered;
    for (auto _ : state)
        benchmark::DoNotOptimize(host::checkLoginPassword(delivered, "Wrong1"));
}
BENCHMARK(BM_LoginPasswordCheckWrongPassword)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three verifications at passes x MiB (Argon2id).
void BM_ThreeVerificationsAtLimits(benchmark::State& state) {
    const platform::HashLimits limits{static_cast<unsigned long long>(state.range(0)),
                                      static_cast<std::size_t>(state.range(1)) << 20};
    const auto hash = platform::hashPassword("Sample", limits);
    if (!hash) {
        state.SkipWithError(hash.error().c_str());
        return;
    }
    for (auto _ : state)
        for (int k = 0; k < 3; ++k)
            benchmark::DoNotOptimize(platform::verifyPassword(*hash, "Wrong1"));
}
// 2 x 64 MiB are libsodium's interactive limits, 2 x 19 MiB the login's.
BENCHMARK(BM_ThreeVerificationsAtLimits)
    ->Args({2, 19})
    ->Args({2, 32})
    ->Args({2, 64})
    ->Args({3, 12})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
