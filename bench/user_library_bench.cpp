// A user-library call on a form of 500 variables: the hand-over, the load, the call and the read-back.
#include "host/data/user_libraries.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// The test library is built with the benchmarks and the tests, beside the tests.
std::filesystem::path testLibraryDirectory() {
    return std::filesystem::path(SUITE_BUILD_DIR).parent_path() / "tests";
}

void BM_UserLibraryCall500Variables(benchmark::State& state) {
    if (!std::filesystem::exists(testLibraryDirectory() / "libcalc.so")) {
        state.SkipWithError("the test library libcalc.so is not built");
        return;
    }
    host::FormDocument document;
    document.createFormKlassen();
    document.settings.DllOrdner = testLibraryDirectory().string();
    host::CurrentFormDocument current(document);
    host::FormBuilder form(document.store, document.tables);
    for (int i = 0; i < 500; ++i) {
        const host::ObjNr variable = form.variable(
            {.Name = "Var" + std::to_string(i), .Kurz = "v" + std::to_string(i), .wert = static_cast<double>(i)});
        if (i % 2 == 0)
            form.place(variable, {.x = 10, .y = 10 * i});
    }
    for (auto _ : state) {
        if (host::CallUserDllSpec("/calc/ <AddOne>") != 1) {
            state.SkipWithError("the library call failed");
            return;
        }
    }
}
BENCHMARK(BM_UserLibraryCall500Variables)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
