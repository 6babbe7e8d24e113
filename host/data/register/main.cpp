// Registers the suite's calculation archive as the user data source KALDOR-BERECHNUNG, unless a complete entry of
// that name exists (a team's shared server stays as it is), and checks that it connects.
#include "host/data/host_archive.h"
#include "platform/base/program_dir.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/data_source.h"

#include <cstdio>

int main() {
    const char* name = host::kArchiveDataSource;
    const auto database = platform::programDirectory() / "WSTDBS" / "KaldorBerechnung.mdb";
    if (const auto status = platform::odbc::ensureSqliteDataSource(name, database); !status) {
        std::fprintf(stderr, "%s: %s\n", name, status.error().c_str());
        return 1;
    }
    auto environment = platform::odbc::Environment::create();
    if (!environment) {
        std::fprintf(stderr, "%s: %s\n", name, environment.error().c_str());
        return 1;
    }
    if (const auto connection = platform::odbc::Connection::open(*environment, name); !connection) {
        std::fprintf(stderr, "%s\n", connection.error().c_str());
        return 1;
    }
    return 0;
}
