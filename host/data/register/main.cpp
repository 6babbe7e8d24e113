// Registers the suite's calculation archive as the user data source KALDOR-BERECHNUNG, unless a complete entry of
// that name exists (a team's shared server stays as it is), and checks that it connects.
#include "common/suite_folders.h"
#include "host/data/host_archive.h"
#include "platform/base/program_dir.h"
#include "platform/odbc/data_source.h"

#include <cstdio>

int main() {
    const char* name = host::kArchiveDataSource;
    const auto database = platform::programDirectory() / common::kDatabaseFolder / "KaldorBerechnung.mdb";
    if (const auto status = platform::odbc::ensureConnectableSqliteDataSource(name, database); !status) {
        std::fprintf(stderr, "%s\n", status.error().c_str());
        return 1;
    }
    return 0;
}
