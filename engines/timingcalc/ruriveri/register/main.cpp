// Registers the suite's timing-belt catalogue as the user data source, unless a complete entry of that name exists,
// and checks that it connects.
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "platform/base/program_dir.h"
#include "platform/odbc/data_source.h"

#include <cstdio>

int main() {
    const char* name = engines::kTimingCatalogueDataSource;
    const auto database = platform::programDirectory() / engines::kTimingCatalogueFile;
    if (const auto status = platform::odbc::ensureConnectableSqliteDataSource(name, database); !status) {
        std::fprintf(stderr, "%s\n", status.error().c_str());
        return 1;
    }
    return 0;
}
