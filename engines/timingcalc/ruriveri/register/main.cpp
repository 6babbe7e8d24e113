// Registers the suite's timing-belt catalogue as the user data source, unless a data source of that name exists.
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "platform/base/program_dir.h"
#include "platform/odbc/data_source.h"

#include <cstdio>

int main() {
    const auto database = platform::programDirectory() / engines::kTimingCatalogueFile;
    const auto status = platform::odbc::ensureSqliteDataSource(engines::kTimingCatalogueDataSource, database);
    if (!status) {
        std::fprintf(stderr, "%s: %s\n", engines::kTimingCatalogueDataSource, status.error().c_str());
        return 1;
    }
    return 0;
}
