// Test support of the timing design module: a catalogue data source, open through the link library, and a
// record of the engine's message boxes.
#pragma once

#include "common/testing/recording_messages.h"
#include "dblink/dblink.h"
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "platform/base/encoding.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engines::testing {

// The catalogue data source, on an empty database (filled by the test) or on the suite's catalogue, open
// through the link library while the object lives.
class CatalogueSession {
public:
    enum class Content { Empty, SuiteCatalogue };

    explicit CatalogueSession(Content content = Content::Empty) : source_(kTimingCatalogueDataSource) {
        if (content == Content::SuiteCatalogue) {
            EXPECT_TRUE(platform::odbc::registerSqliteDataSource(
                source_.name(), std::filesystem::path(SUITE_BUILD_DIR) / kTimingCatalogueFile));
        }
        DBLink_SetMessageBoxHandler(recordLinkBox, &linkBoxes);
    }
    ~CatalogueSession() {
        Close_ODBC_DB("");
        DBLink_SetMessageBoxHandler(nullptr, nullptr);
    }

    // Runs statements on the database through a connection of the test's own, then opens the link.
    void load(const std::vector<std::string>& statements) {
        using namespace platform::odbc;
        auto environment = Environment::create().value();
        auto connection = Connection::open(environment, source_.name());
        ASSERT_TRUE(connection) << connection.error();
        auto statement = Statement::allocate(connection.value()).value();
        for (const auto& sql : statements) {
            const auto status = statement.execute(sql);
            ASSERT_TRUE(status) << sql << ": " << status.error();
        }
    }
    void open() { ASSERT_EQ(Open_ODBC_DB(source_.name().c_str()), 1); }

    const std::filesystem::path& directory() const { return source_.directory().path(); }
    std::vector<std::string> linkBoxes;

private:
    static int recordLinkBox(void* context, const char* text, const char*, int) {
        static_cast<std::vector<std::string>*>(context)->push_back(text);
        return DBLINK_ID_OK;
    }
    platform::testing::SqliteDataSource source_;
};

} // namespace engines::testing
