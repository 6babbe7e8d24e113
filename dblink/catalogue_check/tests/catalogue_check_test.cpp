// The readability check of an opened catalogue: a sound one passes, a damaged or empty one is named with the
// reason, and the library's boxes of the check are held back.
#include "dblink/catalogue_check/catalogue_check.h"

#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace dblink {
namespace {

// Records every box text, with a null text kept as an empty string, and answers OK, so tests can
// count the boxes the library shows.
int recordBox(void* boxes, const char* text, const char*, int) {
    static_cast<std::vector<std::string>*>(boxes)->push_back(text ? text : "");
    return DBLINK_ID_OK;
}

class CatalogueCheckTest : public ::testing::Test {
protected:
    // Every test starts with the library's boxes routed into boxes.
    void SetUp() override { DBLink_SetMessageBoxHandler(recordBox, &boxes); }
    void TearDown() override {
        // Close_ODBC_DB returns 0 when nothing is open, so tests that closed their own connection
        // are unaffected.
        Close_ODBC_DB(source.name().c_str());
        DBLink_SetMessageBoxHandler(nullptr, nullptr);
    }

    void createTables() {
        // 400 rows give the count something to read.
        std::vector<std::string> statements{"CREATE TABLE \"Scheibe_8M\" (z INTEGER, dw DOUBLE PRECISION)"};
        for (int i = 0; i < 400; ++i)
            statements.push_back("INSERT INTO \"Scheibe_8M\" VALUES (" + std::to_string(i) + ", 1.5)");
        // The SQL "Odd""Name" creates a table named Odd"Name, which the check must quote correctly
        // to count it.
        statements.push_back("CREATE TABLE \"Odd\"\"Name\" (a INTEGER)");
        const auto created = source.execute(statements);
        ASSERT_TRUE(created) << created.error();
    }

    platform::testing::SqliteDataSource source{"SUITE_CATALOGUE"};
    std::vector<std::string> boxes;
};

TEST_F(CatalogueCheckTest, ASoundCatalogueIsReadableAndTheHandlerComesBack) {
    createTables();
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    // Language 30 is the code that yields the English opening in the damaged cases below.
    EXPECT_EQ(unreadableCatalogueReport(source.name(), 30, recordBox, &boxes), std::nullopt);
    // The restored handler gets the library's next box.
    EXPECT_EQ(Insert_DB_Wert("INSERT INTO no_such_table VALUES (1)"), 0);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(CatalogueCheckTest, ACatalogueOfMoreTablesThanOneStatementCountsIsReadable) {
    createTables();
    std::vector<std::string> statements;
    // The 250 extra tables plus the 2 from createTables make 252, counted in three statements of
    // 100, 100 and 52 tables.
    for (int i = 0; i < 250; ++i)
        statements.push_back("CREATE TABLE \"Leistung_" + std::to_string(i) + "\" (n INTEGER)");
    ASSERT_TRUE(source.execute(statements));
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    EXPECT_EQ(catalogueReadFailure(recordBox, &boxes), std::nullopt);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CatalogueCheckTest, ADamagedOrEmptyCatalogueIsNamedWithItsFileInTheProgramsLanguage) {
    createTables();
    // The sound file's bytes are the base for the damaged copies.
    const std::string sound = [&] {
        std::ifstream in(source.databaseFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string noise = platform::testing::noiseBytes(sound.size());
    const std::string named = source.name() + " (" + source.databaseFile().string() + ")";
    struct Case {
        const char* damage;
        std::string bytes;
        int language;
        std::string opening;
    };
    // Cases: noise with English (30), the first third of the file with German (40), and an empty
    // file with French (36). The empty file opens but lists no tables, so no box gives a reason
    // and the fixed text follows.
    const Case cases[] = {
        {"random bytes", noise, 30, "The catalogue " + named + " cannot be read: "},
        {"cut to a third", sound.substr(0, sound.size() / 3), 40,
         "Der Katalog " + named + " kann nicht gelesen werden: "},
        {"no tables", "", 36, "Le catalogue " + named + " ne peut pas \xeatre lu : no tables can be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // The file is overwritten before each open, so every case starts from its own bytes.
        std::ofstream(source.databaseFile(), std::ios::binary | std::ios::trunc) << c.bytes;
        ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
        boxes.clear();
        // No restore handler is passed, so the default is installed afterwards. The check at 404
        // thus sees no boxes, and 405 reinstalls recordBox for the next case.
        const std::optional<std::string> report = unreadableCatalogueReport(source.name(), c.language);
        Close_ODBC_DB(source.name().c_str());
        ASSERT_TRUE(report);
        // rfind at position 0 returns 0 only when the report begins with the expected opening.
        EXPECT_EQ(report->rfind(c.opening, 0), 0u) << *report;
        EXPECT_TRUE(boxes.empty()) << boxes.front(); // held back, then the default handler
        DBLink_SetMessageBoxHandler(recordBox, &boxes);
    }
}

} // namespace
} // namespace dblink
