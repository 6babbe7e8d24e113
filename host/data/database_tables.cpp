// The database tables until the host's data sources are installed.
#include "host/data/database_tables.h"

#include "common/message_sink.h"

namespace {

// Used until the host installs its own implementation; both lookups return nothing.
class UnavailableDatabaseTables final : public host::DatabaseTables {
public:
    // Tells the user on each call and then returns nothing, so callers act as they would for a
    // source that is not connected.
    std::optional<std::vector<std::string>> ListDbTables(int) override {
        common::showMessage("Database tables are not available here.", std::nullopt,
                            common::MessageIcon::Information);
        return std::nullopt;
    }
    // Returns nothing without a message.
    std::optional<std::vector<std::string>> ListDbColumns(int, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace

template <>
host::DatabaseTables& common::defaultImplementation<host::DatabaseTables>() {
    // A function-local static, built on first use and shared by every caller.
    static UnavailableDatabaseTables tables;
    return tables;
}
