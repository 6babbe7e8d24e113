// A catalogue data source with a few rows of every column type, and the boxes the library showed.
#pragma once

#include "dblink/dblink.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dblink::testing {

struct Box {
    std::string text;
    std::string caption; // "<none>" when the box has no caption of its own
    int icon = 0;
};

class DbLinkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements on the data source through a connection of the test's own.
    void runSql(const std::vector<std::string>& statements);

    // Texts of the boxes shown since the last call.
    std::vector<std::string> takeBoxTexts();

    platform::testing::SqliteDataSource source;
    std::vector<Box> boxes;
};

inline const char* kDatabaseError = "Fehler beim Initialisieren der Datenbank";

} // namespace dblink::testing
