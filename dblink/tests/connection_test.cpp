/*
 * Checks opening and closing, and the one box a failed open shows with the SQLSTATE as its
 * caption. Also checks the boxes of message 1 that a new open or a close shows, one for each thing
 * the program still held. Statements that change data must succeed quietly, and a failing one must
 * show the driver's diagnostic. A last test covers Get_Env_Path. Every fixture test starts with no
 * connection open.
 */
#include "dblink_fixture.h"

#include "platform/odbc/data_source.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace dblink::testing {
namespace {

using ConnectionTest = DbLinkTest;

TEST_F(ConnectionTest, OpenAndCloseWithoutBoxes) {
    // Close answers 0 when nothing is open and 1 when a connection is closed. The argument, empty
    // or null, makes no difference here.
    EXPECT_EQ(Close_ODBC_DB(""), 0) << "nothing open yet";
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    EXPECT_EQ(Close_ODBC_DB(nullptr), 1);
    EXPECT_EQ(Close_ODBC_DB(""), 0) << "a second close";

    // The user name and password may both be null.
    ASSERT_EQ(Open_ODBC_DB_UP(source.name().c_str(), nullptr, nullptr), 1);
    EXPECT_EQ(Close_ODBC_DB(""), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ConnectionTest, FailedOpenShowsOneBoxCaptionedWithTheState) {
    const auto missingFile = source.directory() / "gone.sqlite";
    // A registered data source points at a file that is absent. Opening it must fail, and the last
    // check shows the file was not created.
    ASSERT_TRUE(platform::odbc::registerSqliteDataSource("GONE", missingFile));
    struct Case {
        const char* dataSource;
        const char* state;
    };
    // IM002 is the state the driver manager reports for a data source name it does not know.
    for (const Case& c : {Case{"NO_SUCH_SOURCE", "IM002"}, Case{"GONE", "S1000"}}) {
        SCOPED_TRACE(c.dataSource);
        EXPECT_EQ(Open_ODBC_DB(c.dataSource), 0);
        // Each failed open shows exactly one box and leaves nothing open, so the following close
        // answers 0 and shows no box.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.state);
        EXPECT_FALSE(boxes[0].text.empty());
        boxes.clear();
        EXPECT_EQ(Close_ODBC_DB(""), 0);
        EXPECT_TRUE(boxes.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(missingFile)) << "a missing database must not be created";
}

TEST_F(ConnectionTest, OpeningAgainReportsWhatWasStillHeld) {
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    char** names = nullptr;
    int count = 0;
    ASSERT_EQ(Get_ODBC_Tabellen(&names, &count), 1);
    ColumnDesc* columns = nullptr;
    ASSERT_EQ(Get_ODBC_Spalten(&columns, &count, "Riemen"), 1);

    // Opening while already open resets the library state. The held table list counts once and the
    // column cache twice, as resetOdbcState counts them, which gives three boxes.
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    EXPECT_EQ(takeBoxTexts(), std::vector<std::string>(3, kDatabaseError)) << "table list once, column cache twice";
    void* value = nullptr;
    ASSERT_EQ(Get_DB_Wert(R"(SELECT COUNT(*) FROM "Riemen")", &value), 1) << "the new connection works";
    std::free(value);
}

TEST_F(ConnectionTest, ClosingInTheMiddleOfAQueryReportsItAndTheNextQueryStartsAfresh) {
    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    RowValue* row = nullptr;
    int count = 0;
    const char* query = R"(SELECT "IDNr" FROM "Riemen" ORDER BY "IDNr")";
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    EXPECT_EQ(*static_cast<int32_t*>(row[0].value), 2);

    // The query was stopped after two of its three rows. That counts five in resetOdbcState, so
    // the close shows five boxes.
    EXPECT_EQ(Close_ODBC_DB(""), 1);
    EXPECT_EQ(takeBoxTexts(), std::vector<std::string>(5, kDatabaseError));

    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    // After reopening, the same SQL starts a new query from its first row instead of going on with
    // the old one.
    ASSERT_EQ(Get_ODBC_Zeile(&row, &count, query), 1);
    EXPECT_EQ(*static_cast<int32_t*>(row[0].value), 1);
}

TEST_F(ConnectionTest, StatementsRunAndFailuresShowTheDiagnostic) {
    // Without an open connection the statement fails with 0 and shows no box.
    EXPECT_EQ(Insert_DB_Wert(R"(INSERT INTO "Riemen" ("IDNr") VALUES (4))"), 0) << "not open";
    EXPECT_TRUE(boxes.empty());

    ASSERT_EQ(Open_ODBC_DB(source.name().c_str()), 1);
    // The inserted text holds non-ASCII bytes of system text. Reading it back further down checks
    // that it comes out as the same bytes.
    EXPECT_EQ(Insert_DB_Wert(R"(INSERT INTO "Riemen" ("IDNr", "Profil") VALUES (4, 'Gr)"
                             "\xf6\xdf"
                             R"(e'))"),
              1);
    EXPECT_EQ(Update_DB_Wert(R"(UPDATE "Riemen" SET "Breite" = 12 WHERE "IDNr" = 4)"), 1);
    EXPECT_EQ(Delete_DB_Wert(R"(DELETE FROM "Riemen" WHERE "IDNr" = 99)"), 1) << "no row touched is no failure";
    EXPECT_TRUE(boxes.empty());

    void* value = nullptr;
    ASSERT_EQ(Get_DB_Wert(R"(SELECT "Profil" FROM "Riemen" WHERE "IDNr" = 4)", &value), 1);
    EXPECT_STREQ(static_cast<char*>(value), "Gr\xf6\xdf"
                                            "e")
        << "system text in and out";
    std::free(value);

    // A failing statement shows exactly one box, with the driver's message as its text and the
    // five-character SQLSTATE as its caption.
    EXPECT_EQ(Delete_DB_Wert(R"(DELETE FROM "Missing")"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption.size(), 5u) << "the SQLSTATE";
    EXPECT_NE(boxes[0].text.find("no such table"), std::string::npos) << boxes[0].text;
    boxes.clear();
    EXPECT_EQ(Delete_DB_Wert(R"(DELETE FROM "Riemen" WHERE "IDNr" = 4)"), 1) << "the connection stays usable";
}

// Runs without the fixture. Names match without regard to case. When the call answers 0, the
// buffer keeps what it held before.
TEST(EnvironmentPath, CopiesOnlyValuesThatAreSetAndFit) {
    ::setenv("DbLink_Test_Path", "/opt/catalogue", 1);
    char buffer[DBLINK_ENV_PATH_BUFFER_SIZE] = "untouched";
    EXPECT_EQ(Get_Env_Path(buffer, "DBLINK_TEST_PATH"), 1) << "names compare without regard to case";
    EXPECT_STREQ(buffer, "/opt/catalogue");

    std::strcpy(buffer, "untouched");
    EXPECT_EQ(Get_Env_Path(buffer, "DBLINK_TEST_UNSET"), 0);
    EXPECT_EQ(Get_Env_Path(buffer, "DBLINK_TEST"), 0) << "a prefix of a name is not the name";
    ::setenv("DBLINK_TEST_LONG", std::string(DBLINK_ENV_PATH_BUFFER_SIZE, 'x').c_str(), 1);
    EXPECT_EQ(Get_Env_Path(buffer, "DBLINK_TEST_LONG"), 0) << "a value that does not fit";
    EXPECT_STREQ(buffer, "untouched");
    ::unsetenv("DbLink_Test_Path");
    ::unsetenv("DBLINK_TEST_LONG");
}

} // namespace
} // namespace dblink::testing
