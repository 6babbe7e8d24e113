// The calculation archive as users wait for it: saving a calculation of 500 values, and searching an archive of
// 10,000 calculations by customer and date range, on SQLite and on a PostgreSQL server.
#include "host/data/archive_search.h"
#include "host/data/archive_store.h"
#include "host/data/tests/archive_database.h"
#include "platform/odbc/transaction.h"

#include <benchmark/benchmark.h>

namespace {

using namespace host;
using host::testing::ArchiveBackend;

// Argument 0 selects SQLite and any other value selects PostgreSQL. When PostgreSQL's binaries are
// not found, or the archive cannot be made, the run is marked skipped; in the first case null is
// returned, and callers return at once on null.
std::unique_ptr<host::testing::ArchiveDatabase> archiveFor(benchmark::State& state) {
    const auto backend = state.range(0) == 0 ? ArchiveBackend::Sqlite : ArchiveBackend::Postgres;
    if (backend == ArchiveBackend::Postgres && !platform::testing::postgresBinDirectory()) {
        state.SkipWithError("PostgreSQL is not installed");
        return nullptr;
    }
    auto database = host::testing::makeArchive(backend);
    if (!database)
        state.SkipWithError("the archive could not be made");
    return database;
}

// Every field follows from the number. For 14: clerk "mi" (14 % 7 == 0), date "15.3.2014"
// (1+14%28, 1+14%12, 2000+14%20) and "Customer 14". So "mi" is every seventh record, and the years
// run from 2000 to 2019.
ArchiveRecord recordOf(long number) {
    ArchiveRecord record;
    record.archiveId = number;
    record.bearbeiter = number % 7 == 0 ? "mi" : "anna";
    record.produkt = "V-belt drive";
    record.aktuellDatum = std::to_string(1 + number % 28) + "." + std::to_string(1 + number % 12) + "." +
                          std::to_string(2000 + number % 20);
    record.texts[0] = "Customer " + std::to_string(number % 500);
    return record;
}

void BM_ArchiveSaveCalculation(benchmark::State& state) {
    auto database = archiveFor(state);
    if (!database)
        return;
    ArchiveStore store(database->connection());
    // The 500 values are built once, outside the timed loop.
    std::vector<ArchiveValue> values;
    for (int k = 0; k < 500; ++k)
        values.push_back({"V" + std::to_string(k), std::to_string(k * 1.5), k * 1.5, 0, 2});
    long number = 0;
    // A fresh number per iteration gives each new record its own archive ID.
    for (auto _ : state) {
        auto saved = store.write(recordOf(++number), values, ArchiveSave::New);
        if (!saved)
            state.SkipWithError(saved.error().c_str());
    }
}
// Arg 0 and Arg 1 run the same benchmark on both backends.
BENCHMARK(BM_ArchiveSaveCalculation)->Arg(0)->Arg(1)->ArgName("postgres")->Unit(benchmark::kMillisecond);

void BM_ArchiveSearch(benchmark::State& state) {
    auto database = archiveFor(state);
    if (!database)
        return;
    ArchiveStore store(database->connection());
    {
        // The archive is filled in one transaction; the saves themselves are the other benchmark.
        auto transaction = platform::odbc::Transaction::begin(database->connection());
        auto statement = platform::odbc::Statement::allocate(database->connection());
        if (!transaction || !statement) {
            state.SkipWithError("the archive could not be filled");
            return;
        }
        // The rows go in by direct INSERT, with the day number computed by `archiveDayNumber`, so
        // no values rows are written and the fill uses a single statement.
        for (long number = 1; number <= 10000; ++number) {
            const ArchiveRecord record = recordOf(number);
            if (!statement.value().execute(
                    "INSERT INTO \"BerechnungInfo\" (\"bi_IDNr\",\"bi_Bearbeiter\",\"bi_Produkt\","
                    "\"bi_AktuellDatum\",\"bi_AktuellTag\",\"bi_Gedruckt\",\"bi_Text_1\") VALUES (?,?,?,?,?,?,?)",
                    {static_cast<long long>(number), record.bearbeiter, record.produkt, record.aktuellDatum,
                     static_cast<long long>(archiveDayNumber(record.aktuellDatum)), 0LL, record.texts[0]})) {
                state.SkipWithError("the archive could not be filled");
                return;
            }
        }
        // Without the commit the rows would not persist for the searches below.
        if (!transaction.value().commit()) {
            state.SkipWithError("the archive could not be filled");
            return;
        }
    }
    // Both queries are built once, so each iteration times only the two `list` calls.
    const ArchiveQuery byCustomer = freeSearchQuery({{ArchiveField::Text1, ArchiveOperator::Equal, "customer 12*"}});
    ArchiveSearchGroups range;
    range.user = "mi";
    range.dateFrom = "1.1.2005";
    range.dateTo = "31.12.2010";
    // `groupSearchQuery` returns a variant; the optional alternative is taken and dereferenced, so
    // this user-and-date range must yield a query.
    const ArchiveQuery byDates = *std::get<std::optional<ArchiveQuery>>(groupSearchQuery(range));
    for (auto _ : state) {
        auto customers = store.list(byCustomer);
        auto dates = store.list(byDates);
        if (!customers || !dates)
            state.SkipWithError("a search failed");
        // Keeps the results alive so the searches are not optimised away.
        benchmark::DoNotOptimize(customers);
        benchmark::DoNotOptimize(dates);
    }
}
BENCHMARK(BM_ArchiveSearch)->Arg(0)->Arg(1)->ArgName("postgres")->Unit(benchmark::kMillisecond);

} // namespace
