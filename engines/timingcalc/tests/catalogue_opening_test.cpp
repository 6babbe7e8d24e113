// The catalogue opened on its own thread: the outcome of a sound, a missing and a damaged catalogue, and the
// library's boxes handed to the program's handler in order on the program's thread, after the opening.
#include "engines/timingcalc/catalogue_opening.h"

#include "engines/timingcalc/ruriveri/catalogue_query.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engines {
namespace {

struct ShownBox {
    std::string text;
    std::thread::id thread;
};

// The one value of the test table, read through the library's connection; nullopt when it cannot be read.
std::optional<int32_t> storedTeeth() {
    void* value = nullptr;
    if (Get_DB_Wert("SELECT z FROM \"Scheibe_8M\"", &value) != 1 || !value)
        return std::nullopt;
    const int32_t teeth = *static_cast<int32_t*>(value);
    std::free(value);
    return teeth;
}

int recordBox(void* boxes, const char* text, const char*, int) {
    static_cast<std::vector<ShownBox>*>(boxes)->push_back({text ? text : "", std::this_thread::get_id()});
    return DBLINK_ID_OK;
}

class CatalogueOpeningTest : public ::testing::Test {
protected:
    void TearDown() override {
        Close_ODBC_DB(source.name().c_str());
        DBLink_SetMessageBoxHandler(nullptr, nullptr);
    }

    void createTable() {
        const auto created =
            source.execute({"CREATE TABLE \"Scheibe_8M\" (z INTEGER)", "INSERT INTO \"Scheibe_8M\" VALUES (22)"});
        ASSERT_TRUE(created) << created.error();
    }

    platform::testing::SqliteDataSource source{"SUITE_TIMING_CATALOGUE"};
    std::vector<ShownBox> boxes;
};

TEST_F(CatalogueOpeningTest, ASoundCatalogueIsOpenAndReadAheadAfterTheFinish) {
    createTable();
    const std::string readAhead = "SELECT * FROM \"Scheibe_8M\"";
    const std::string missing = "SELECT * FROM \"Scheibe_T5\"";
    CatalogueOpening opening(source.name(), 30, {readAhead, missing}, recordBox, &boxes);
    const CatalogueOpening::Outcome outcome = opening.finish();
    EXPECT_TRUE(outcome.opened);
    EXPECT_FALSE(outcome.unreadable);
    EXPECT_TRUE(boxes.empty());

    // Until the read-ahead ends, what it read is answered from memory (what it read depends on when the finish
    // came); a failed query is asked again, and after the end every query is asked.
    catalogueQueryCounts() = {};
    std::vector<double> teeth;
    {
        const CatalogueQueryMemo pass;
        EXPECT_TRUE(ForEachCatalogueRow(readAhead, [&](const CatalogueRow& row) { teeth.push_back(*row.number(1)); }));
        EXPECT_FALSE(ForEachCatalogueRow(missing, [](const CatalogueRow&) {}));
    }
    EXPECT_EQ(teeth, std::vector<double>{22});
    const long asked = catalogueQueryCounts().queries;
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, 2);
    opening.endReadAhead();
    EXPECT_TRUE(ForEachCatalogueRow(readAhead, [](const CatalogueRow&) {}));
    EXPECT_EQ(catalogueQueryCounts().queries, asked + 1);

    EXPECT_EQ(storedTeeth(), 22);
    // The file is read through a memory map.
    RowValue* row = nullptr;
    int count = 0;
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, "PRAGMA mmap_size"), 1);
    ASSERT_EQ(count, 1);
    ASSERT_EQ(row[0].sqlType, SQL_INTEGER);
    EXPECT_GT(*static_cast<const int32_t*>(row[0].value), 0);
    Get_ODBC_Zeile(&row, &count, nullptr);
    // The program's handler is back for the library's next box.
    EXPECT_EQ(Insert_DB_Wert("INSERT INTO no_such_table VALUES (1)"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().thread, std::this_thread::get_id());
}

TEST_F(CatalogueOpeningTest, AFailedOrDamagedOpeningShowsItsBoxesOnTheProgramsThreadAtTheFinish) {
    struct Case {
        const char* what;
        std::string dataSource;
        std::string bytes; // the database file's bytes; empty: the file left as it is
        bool unreadable;
    };
    const Case cases[] = {{"no such data source", "SUITE_NO_SUCH_CATALOGUE", "", false},
                          {"random bytes", source.name(), platform::testing::noiseBytes(8192), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bytes.empty())
            std::ofstream(source.databaseFile(), std::ios::binary | std::ios::trunc) << c.bytes;
        boxes.clear();
        CatalogueOpening opening(c.dataSource, 40, {"SELECT * FROM \"Scheibe_8M\""}, recordBox, &boxes);
        EXPECT_TRUE(boxes.empty()); // held until the finish
        const CatalogueOpening::Outcome outcome = opening.finish();
        EXPECT_FALSE(outcome.opened);
        EXPECT_EQ(outcome.unreadable.has_value(), c.unreadable);
        if (outcome.unreadable)
            EXPECT_EQ(outcome.unreadable->rfind("Der Katalog " + source.name() + " (", 0), 0u) << *outcome.unreadable;
        else
            EXPECT_FALSE(boxes.empty()); // the library said why it could not connect
        for (const ShownBox& box : boxes)
            EXPECT_EQ(box.thread, std::this_thread::get_id()) << box.text;
    }
}

TEST_F(CatalogueOpeningTest, AnOpeningNeverFinishedIsClosedAndTheHandlerPutBack) {
    createTable();
    { CatalogueOpening opening(source.name(), 30, {"SELECT * FROM \"Scheibe_8M\""}, recordBox, &boxes); }
    EXPECT_EQ(storedTeeth(), std::nullopt); // nothing open to ask
    // The program's handler is back.
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    EXPECT_EQ(Insert_DB_Wert("INSERT INTO no_such_table VALUES (1)"), 0);
    EXPECT_EQ(boxes.size(), 1u);
}

} // namespace
} // namespace engines
