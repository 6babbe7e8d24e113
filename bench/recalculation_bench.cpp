// Building the calculation list and recalculating after one input changed, on forms of up to 500
// variables shaped as a chain and as a wide tree.
#include "host/model/dependencies.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace host;

enum class Shape { Chain, Tree };

// A form of `count` variables: V0 an input, each other Vk an output of one earlier variable (the one
// before it in a chain, its parent in a binary tree).
struct BenchForm {
    RecordStore store;
    FormTables tables;
    FormelTokens tokens;
    std::unique_ptr<CalculationContext> context;

    BenchForm(int count, Shape shape) {
        KaldorKlasseNeuErzeug(store, tables);
        context = std::make_unique<CalculationContext>(store, tables, tokens);
        context->settings.inputCheck = false;
        for (int k = 0; k < count; ++k) {
            NewVariable v;
            v.Kurz = "V" + std::to_string(k);
            const int used = shape == Shape::Chain ? k - 1 : (k - 1) / 2;
            if (k > 0)
                v.Formel = "V" + std::to_string(used) + "*1.5+1";
            const ObjNr nr = InsertVariableObjekt(store, tables.Variable, v);
            store.setInt(tables.Variable, nr, "VarTyp", k == 0 ? 0 : 2);
            store.setInt(tables.Variable, nr, "Anzahl", 1);
            store.InsertObjekt(tables.VarWert, {1.0, 0, nr, 2});
        }
    }
};

// Swallows the message that forms of more than 500 variables bring up at every build.
class QuietMessages : public common::MessageSink {
public:
    QuietMessages() : install_(*this) {}
    common::MessageAnswer ask(std::string_view, const common::Caption&, common::MessageButtons,
                              common::MessageIcon) override {
        return common::MessageAnswer::Ok;
    }

private:
    common::ScopedInstall<common::MessageSink> install_;
};

void buildZuordnung(benchmark::State& state, Shape shape) {
    QuietMessages quiet;
    BenchForm form(static_cast<int>(state.range(0)), shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildZuordnung(*form.context));
    state.SetComplexityN(state.range(0));
}

void recalculate(benchmark::State& state, Shape shape) {
    BenchForm form(static_cast<int>(state.range(0)), shape);
    BuildZuordnung(*form.context);
    const ObjNr input = form.store.NextObjekt(form.tables.Variable, 0);
    const ObjNr value = form.store.FindObjekt(form.tables.VarWert, 0, "VarObj", input);
    double next = 1.0;
    for (auto _ : state) {
        form.store.setDouble(form.tables.VarWert, value, "Wert", next += 1.0);
        benchmark::DoNotOptimize(FormularBerechnen(*form.context));
    }
    state.SetComplexityN(state.range(0));
}

void BM_BuildZuordnungChain(benchmark::State& state) { buildZuordnung(state, Shape::Chain); }
void BM_BuildZuordnungTree(benchmark::State& state) { buildZuordnung(state, Shape::Tree); }
void BM_FormularBerechnenChain(benchmark::State& state) { recalculate(state, Shape::Chain); }
void BM_FormularBerechnenTree(benchmark::State& state) { recalculate(state, Shape::Tree); }

BENCHMARK(BM_BuildZuordnungChain)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Complexity(benchmark::oN);
BENCHMARK(BM_BuildZuordnungTree)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Complexity(benchmark::oN);
BENCHMARK(BM_FormularBerechnenChain)->RangeMultiplier(2)->Range(63, 500)->Complexity(benchmark::oN);
BENCHMARK(BM_FormularBerechnenTree)->RangeMultiplier(2)->Range(63, 500)->Complexity(benchmark::oN);

} // namespace
