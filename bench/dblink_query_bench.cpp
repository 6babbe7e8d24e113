// Walking a catalogue query through the link library, as a timing-belt design search does.
#include "bench/odbc_run_setup.h"
#include "dblink/dblink.h"
#include "platform/testing/sqlite_data_source.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

int quietBox(void*, const char*, const char*, int) { return DBLINK_ID_OK; }

void BM_DbLinkWalkCatalogueQuery(benchmark::State& state) {
    // A name of its own for each call: the driver manager may keep a data source's entry once it has read it, and
    // would then open the database of an earlier call, removed with its folder.
    static int calls = 0;
    platform::testing::SqliteDataSource source("BENCH_CATALOGUE_" + std::to_string(++calls));
    {
        auto filling = bench_support::connectForFilling(source.name());
        if (!filling) {
            state.SkipWithError(filling.error().c_str());
            return;
        }
        auto& statement = filling.value().statement;
        statement.execute(R"(CREATE TABLE "Scheibe" ("IDNr" INTEGER, "Name" VARCHAR(30), "d2mm" DOUBLE PRECISION))")
            .logIfFailed();
        statement.execute("BEGIN").logIfFailed();
        for (long long i = 0; i < state.range(0); ++i)
            statement
                .execute(R"(INSERT INTO "Scheibe" VALUES (?, ?, ?))",
                         {i, std::string("Scheibe ") + std::to_string(i), 20.0 + static_cast<double>(i)})
                .logIfFailed();
        statement.execute("COMMIT").logIfFailed();
    }
    DBLink_SetMessageBoxHandler(quietBox, nullptr);
    Open_ODBC_DB(source.name().c_str());
    for (auto _ : state) {
        RowValue* row = nullptr;
        int count = 0;
        double sum = 0;
        while (Get_ODBC_Zeile(&row, &count, R"(SELECT "IDNr", "Name", "d2mm" FROM "Scheibe")") == 1 && count > 0)
            sum += *static_cast<double*>(row[2].value);
        benchmark::DoNotOptimize(sum);
    }
    Close_ODBC_DB("");
    DBLink_SetMessageBoxHandler(nullptr, nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DbLinkWalkCatalogueQuery)->Arg(1000);

} // namespace
