// Entry point of the suite's benchmarks; each benchmark registers itself in its own file.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
